/*
 * Drives accounts, their worlds, buddies, transfers and sharing through the global managers and
 * scripted taps, then reads the result back through the same managers. The restart tests run the
 * game twice on one profile folder, so what the second run shows must have come from that folder.
 * They end with a bare restart() to move the game off the folder while its TempFolder still
 * exists. The other tests stay in one run and use script waits to let loading or a transfer
 * proceed between requests and checks.
 */
#include "standin/services/account/accounts.h"

#include <fmt/core.h>

#include "host/account_data.h"
#include "host/buddy_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "standin/services/archives/archives.h"
#include "standin/services/archives/snapshots.h"
#include "standin/toolkit/toolkit.h"
#include "support/game_test.h"

namespace vorn::standin {
namespace {

// Relies on a new account handing out world ids in sequence, so the first world added is kFirst
// and the next kSecond.
constexpr WorldId kFirst = kFirstWorldId, kSecond = kFirstWorldId + 1;

class AccountsTest : public GameTest {
 protected:
  // The lookup result is dereferenced unchecked, so the id must be in the current account's list.
  // The restart test asserts the world count before calling this for that reason.
  static const WorldDesc& world(WorldId id) { return *AccountManager->findWorldDesc(id); }
  static int worldCount() { return AccountManager->getMyWorldList()->getNumWorld(); }
};

TEST_F(AccountsTest, TheAccountAndItsWorldsSurviveARestart) {
  const TempFolder profile;
  const Icon picture{.columns = 2, .cells = {{1, 2, 3}, {250, 251, 252}}};
  restart({.profileFolder = profile.path()});
  play("start world creative");
  AccountManager->requestModifyRole("小熊🐻", 8);
  AccountManager->getAccountData()->notifyServerConsumeVornCoin(20);
  ClientMgr->setGameData("volume", 30);
  // A fixed picture stands in for the camera, so the snapshot found after the restart can be
  // compared for equality. The lambda holds a reference, so picture has to outlive its use.
  service<SnapshotService>().setCamera([&] { return picture; });
  Snapshot->saveCurSnapshot(kLastCapture);

  restart({.profileFolder = profile.path()});
  play(R"(
    tap LoginScreenFrame
    wait 1
    expect SelectRoleFrame hidden
    expect LobbyFrame shown)");
  EXPECT_EQ(AccountManager->getNickName(), "小熊🐻");
  EXPECT_EQ(AccountManager->getRoleModel(), 8);
  EXPECT_EQ(AccountManager->getAccountData()->getVornCoin(), 30);
  EXPECT_EQ(ClientMgr->getGameData("volume"), 30);
  ASSERT_EQ(worldCount(), 1);
  EXPECT_EQ(world(kFirst).worldtype, WorldType::Creative);
  EXPECT_NE(world(kFirst).logintime, 0);
  EXPECT_EQ(*machine().toolkit().icon(Snapshot->getSnapshotTexture(kFirst)), picture);
  restart();
}

TEST_F(AccountsTest, BuddiesAndTheirTalkSurviveARestart) {
  constexpr Uin kBuddy = 300009;
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play(fmt::format("start lobby\ncall Standin_AddBuddy {0} 阿青\ncall Standin_BuddySays {0} 明天见", kBuddy));
  BuddyManager->requestBuddyChg(kBuddy, true);

  restart({.profileFolder = profile.path()});
  play("start lobby");
  const BuddyEntry* buddy = BuddyManager->findBuddy(kBuddy);
  // An assertion that stops the test, because the lines below dereference the pointer. The chat
  // count is asserted likewise before chat[0] is read.
  ASSERT_NE(buddy, nullptr);
  EXPECT_EQ(buddy->name, "阿青");
  EXPECT_EQ(buddy->model, 1);
  EXPECT_FALSE(buddy->online);
  ASSERT_EQ(buddy->getNumChatInfo(), 1);
  EXPECT_TRUE(buddy->chat[0].frombuddy);
  EXPECT_EQ(buddy->chat[0].content, "明天见");
  // The buddy is expected in the last place of the close list, hence count - 1; other entries may
  // come before it.
  EXPECT_EQ(BuddyManager->getCloseBuddy(BuddyManager->getNumCloseBuddy() - 1), buddy);
  restart();
}

TEST_F(AccountsTest, QuittingBeforeTheRoleIsChosenLeadsBackToTheChoice) {
  const TempFolder profile;
  // The second pass is the real check: the first leaves an account without a role in the folder,
  // and the next start must ask again for account 100001 instead of moving on to another number.
  for (int run = 0; run < 2; ++run) {
    restart({.profileFolder = profile.path()});
    play("tap LoginScreenFrame\nwait 1\nexpect InputRoleNameFrame shown\nexpect-call setAccount 100001");
  }
  restart();
}

TEST_F(AccountsTest, EachAccountHasItsOwnWorldsAndNickname) {
  play("start lobby\ncall Standin_AddWorld 家园");
  const Uin first = AccountManager->getUin();
  const std::string nickname = AccountManager->getNickName();

  machine().openAccount(service<AccountService>().unusedUin());
  EXPECT_EQ(worldCount(), 0);
  EXPECT_FALSE(AccountManager->getNoviceGuideState("selectrole"));
  // The nickname belongs to the first account, so the second is refused it. Further down the first
  // account may keep its own name while changing only its model.
  EXPECT_FALSE(AccountManager->requestModifyRole(nickname, 2));

  machine().openAccount(first);
  EXPECT_EQ(worldCount(), 1);
  EXPECT_TRUE(AccountManager->requestModifyRole(nickname, 2));
}

TEST_F(AccountsTest, WhileAWorldLoadsNoOtherStartsAndItCannotBeDeleted) {
  play("start lobby\ncall Standin_AddWorld 甲\ncall Standin_AddWorld 乙");
  ASSERT_TRUE(AccountManager->requestEnterWorld(kFirst));
  EXPECT_FALSE(AccountManager->requestEnterWorld(kSecond));
  EXPECT_FALSE(AccountManager->requestCreateWorld(WorldType::Survival, "丙", Terrain::Huge, "", 2));
  EXPECT_FALSE(AccountManager->requestDeleteWorld(kFirst));
  play("wait 2");
  // The world requested first is the one that opens, and a count of two shows that the refused
  // calls neither created nor deleted anything.
  EXPECT_EQ(machine().world()->id, kFirst);
  EXPECT_EQ(worldCount(), 2);
}

TEST_F(AccountsTest, DownloadsTakeTurnsAndWaitForTheNetwork) {
  play(R"(
    start lobby
    call Standin_AddWorld 甲 0 1 3
    call Standin_AddWorld 乙 0 1 3)");
  ASSERT_TRUE(AccountManager->requestDownWorld(kFirst, DownloadKind::OwnWorld));
  ASSERT_TRUE(AccountManager->requestDownWorld(kSecond, DownloadKind::OwnWorld));
  // One second online brings the first download to 20 and ten seconds offline add nothing. At that
  // rate 100 takes five seconds, so the later wait of 6 is enough for the second download.
  play("wait 1\ncall Standin_SetNetwork 0\nwait 10");
  EXPECT_EQ(AccountManager->checkLoadWorld(kFirst), 20);
  EXPECT_EQ(world(kSecond).openpushtype, Transfer::Waiting);

  // Pausing gives up the turn: the waiting download runs to its end while this one stays paused.
  AccountManager->pauseDownloadWorld(kFirst);
  play("call Standin_SetNetwork 1\nwait 6");
  EXPECT_EQ(world(kFirst).openpushtype, Transfer::DownloadPaused);
  EXPECT_EQ(world(kSecond).openpushtype, Transfer::Idle);
}

TEST_F(AccountsTest, AnAbandonedUploadLeavesWhatWasSharedBefore) {
  play("start lobby\ncall Standin_AddWorld 甲");
  ASSERT_TRUE(AccountManager->requestOpenOWorld(kFirst, Sharing::Everybody));
  EXPECT_TRUE(ClientMgr->isSharingOWorld());
  AccountManager->requestAbortOpenWorld(kFirst);
  EXPECT_EQ(world(kFirst).open, Sharing::None);

  AccountManager->requestOpenOWorld(kFirst, Sharing::Everybody);
  // Long enough for the upload to finish, so Everybody is now the state that the next abandoned
  // upload must fall back to; the first one fell back to None.
  play("wait 6");
  EXPECT_FALSE(ClientMgr->isSharingOWorld());
  AccountManager->requestOpenOWorld(kFirst, Sharing::Everybody);
  AccountManager->requestAbortOpenWorld(kFirst);
  EXPECT_EQ(world(kFirst).open, Sharing::Everybody);
}

}  // namespace
}  // namespace vorn::standin
