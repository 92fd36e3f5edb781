// The shared-world screens and the account screens, where things go wrong.
#include "standin/services/archives/shared_worlds.h"

#include <fmt/core.h>

#include "host/def_mgr.h"
#include "standin/data_files.h"
#include "standin/profile.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/shared_worlds/rating.h"
#include "ui/mobile/menu/shared_worlds/share_lists.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

TEST(AccountNumber, IsDigitsOnlyAndWithinRange) {
  // The largest signed 32-bit number is still accepted; one more, in the list below, must be
  // refused and not wrap around. Zero is refused as well, so a parsed number is at least 1.
  EXPECT_EQ(ParseUin("2147483647"), 2147483647);
  for (const char* text : {"", "0", "-5", "+5", " 5", "5 ", "1e3", "0x10", "1.5", "2147483648", "五"}) {
    EXPECT_EQ(ParseUin(text), std::nullopt) << text;
  }
}

// Starts the lobby for each test and offers the steps that the shared-world and account tests have
// in common. Tests change the service's records through server() and then raise a list event, upon
// which the rows are read again.
class LobbyPages : public GameTest {
 protected:
  LobbyPages() { play("start lobby"); }

  // Plays the script once the earlier toasts have gone, and expects it to raise this one.
  void expectToast(const std::string& script, int text) {
    play(
        fmt::format("wait 3\n{}\nwait 0.4\nexpect GameTipsFrame1Tips1 text {}", script, Str(StringId{text})));
  }

  void addWorlds(int count, Uin author) {
    for (int i = 0; i < count; ++i) play(fmt::format("call Standin_AddWorld 世界 0 1 0 {} 1", author));
  }

  void openBrowser() { play("tap LobbyFrameArchiveFrameDownBtn\nwait 1"); }

  void fillSwitchForm(std::string_view number, std::string_view password) {
    // Leaves the form filled in but not sent, so that each test chooses how to go on.
    play(fmt::format(R"(tap LobbyFrameAccountBtn
                        tap AccountLoginFrameLoginTitleBtn
                        type AccountLoginFrameLoginContentVornEdit {}
                        type AccountLoginFrameLoginContentPasswordEdit {})",
                     number, password));
  }

  // A reference to the running service, so changes made through it are what the screens see next.
  standin::SharedWorldService& server() { return service<standin::SharedWorldService>(); }
};

TEST_F(LobbyPages, RatingIsColouredAsItIsRounded) {
  const struct {
    double point;
    std::string text;
    // The colour follows the rounded text: 2.96 shows as 3.0 and takes the colour of the next
    // step, though the value itself is below 3. In the same way 4.97 gets the colour of 5.0.
    Color color;
  } cases[] = {{0, "0.0", {0, 200, 0}},
               {2.94, "2.9", {0, 200, 0}},
               {2.96, "3.0", {0, 175, 255}},
               {4, "4.0", {255, 255, 0}},
               {4.97, "5.0", {255, 150, 30}}};
  // The cast gives access to the label's colour, which is checked below.
  auto* font = static_cast<standin::Widget*>(Ui("ShareBtn1SlidingFrameContentGrade"));
  for (const auto& [point, text, color] : cases) {
    SetArchiveGradeUI(font, point);
    EXPECT_EQ(font->GetText(), text);
    EXPECT_EQ(font->label.color, color) << text;
  }
}

TEST_F(LobbyPages, RatingStartsAtThreeAndStaysOpenUntilItIsAccepted) {
  AccountManager->requestDownWorld(500002);
  // The world is downloaded and entered first, because the grade button is used from inside it.
  play("wait 6\ntap ArchiveBtn1SlidingFrameContent\ntap LobbyFrameArchiveFrameStartBtn\nwait 2");
  // The grade button both opens and closes the frame. Five is chosen before closing, and the frame
  // nevertheless opens at three again, so an unsent choice is not kept.
  play(R"(tap ArchiveGradeBtn
          tap ArchiveGradeFrameGrade5
          tap ArchiveGradeBtn
          expect ArchiveGradeFrame hidden
          tap ArchiveGradeBtn
          tap ArchiveGradeFrameCloseBtn
          tap ArchiveGradeBtn
          expect ArchiveGradeFrameGrade3Checked shown
          expect ArchiveGradeFrameGrade4Checked hidden)");
  // Both refusals leave the frame open, which is why the next confirmation needs no tap to reopen
  // it. Once the grade is accepted, frame and button disappear for this world.
  expectToast("answer requestAddCreditWorld 1\ntap ArchiveGradeFrameConfirmBtn", 30);
  expectToast("answer requestAddCreditWorld 2\ntap ArchiveGradeFrameConfirmBtn", 37);
  play(R"(tap ArchiveGradeFrameGrade4
          tap ArchiveGradeFrameConfirmBtn
          expect-call requestAddCreditWorld 200001 500002 4
          expect ArchiveGradeFrame hidden
          expect ArchiveGradeBtn hidden)");
  EXPECT_TRUE(AccountManager->isGradeOW(500002));
}

TEST_F(LobbyPages, ListHoldsOpenWorldsOnlyAndEndsInAButtonWhenLong) {
  openBrowser();
  // In the long list the search button sits right behind the last row, 140 below the top of row
  // 150.
  EXPECT_EQ(Ui("ShareListBoxSearchBtn")->GetRealTop(), Ui("ShareBtn150")->GetRealTop() + 140);

  // Fifteen worlds are just enough for the button. Closing the first to others leaves 14 rows: the
  // button goes, the next world moves up to row 1, and row 15 is hidden with an empty key.
  server().watched().resize(15);
  play("event GE_WORLDLIST_CHANGE\nexpect ShareListBoxSearchBtn shown");
  server().watched()[0].open = Sharing::OwnerOnly;
  play(R"(event GE_WORLDLIST_CHANGE
          expect ShareListBoxSearchBtn hidden
          expect ShareBtn1SlidingFrameContentName text 孤岛求生
          expect ShareBtn15 hidden)");
  EXPECT_EQ(KeyOfRow(Ui("ShareBtn15")), ShareKey{});
}

// Whatever length the host gives its list, the rows end with its records, and the list is read no further
// than a rowful of missing records.
TEST_F(LobbyPages, ListLengthFromTheHostIsNoMoreThanItsRecords) {
  openBrowser();
  server().watched().resize(3);
  // Forgets the reads made while opening, so that the limit below applies to the one refresh.
  machine().calls().clear();
  play(R"(answer getWarchOwNum 2147483647
          event GE_WORLDLIST_CHANGE
          expect ShareBtn3 shown
          expect ShareBtn4 hidden)");
  EXPECT_LE(callsOf("getWarchOwDesc").size(), 3u + SHARE_LIST_MAX_NUM);
}

TEST_F(LobbyPages, StrangersTextsAreDrawnWhateverTheyHold) {
  WorldDesc& world = server().catalogue().front();
  // Combines a colour code cut short, bytes that are not valid UTF-8 and a text of 20000 letters,
  // in all three fields that a stranger can fill.
  world.worldname = world.memo = world.realNickName = "#c12#n\xff\xfe#cff0000" + std::string(20000, 'W');
  openBrowser();
  // Must live until the script has run, since the picture is written into it. Taking the picture
  // makes the texts really get drawn.
  TempFolder folder;
  play(fmt::format("tap ShareBtn1SlidingFrameContent\nshot {}/a.png\ntap ShareBtn1SlidingFrameContentDownBtn",
                   folder.path()));
  EXPECT_EQ(callsOf("requestDownWorld"), std::vector<std::string>{"500001 2"});
}

TEST_F(LobbyPages, EachListReportsItsOwnFailure) {
  const std::pair<std::string, int> cases[] = {{"tap ShareListBoxSearchBtn", 23},
                                               {"tap LobbyFrameMoreGameAttentionBtn", 24},
                                               {"tap LobbyFrameMoreGameMyShareBtn", 188},
                                               {"type LobbyFrameMoreGameSearchEdit 200001\nkey Enter", 189}};
  for (const auto& [request, text] : cases) {
    openBrowser();
    // The list of followed players has a failure event of its own; the other three share one and
    // are told apart by the request that went before.
    const char* failure = text == 24 ? "GIE_ATTENTION_OWWATCH_RESULT" : "GIE_OWWATCH_RESULT";
    expectToast(fmt::format("{}\nevent {}", request, failure), text);
    // Goes back to the player's own list, so that the next round can open the browser from the
    // same place.
    play("expect LoadLoopFrame hidden\ntap LobbyFrameMoreGameSoloBtn");
  }
}

TEST_F(LobbyPages, BadAccountNumbersSendNothing) {
  openBrowser();
  // The number has eleven digits and is out of range, so no search is sent. The login form refuses
  // "1e5" before it even asks for confirmation.
  expectToast("type LobbyFrameMoreGameSearchEdit 99999999999\nkey Enter", 175);
  play("expect-no-call requestWatchOWList");
  fillSwitchForm("1e5", "secret");
  expectToast("tap AccountLoginFrameLoginBtn", 3104);
  play("expect MessageBoxFrame hidden");
}

TEST_F(LobbyPages, DownloadsStopAtTheirLimits) {
  addWorlds(5, 0);
  server().catalogue()[1].ownerCltVer = "9.0.0";
  openBrowser();
  // Three cases in turn. Five worlds of the player's own block another copy of one; a world whose
  // owner has version 9.0.0 is not requested; and with 100 players followed the download still
  // goes through, but its author is not added to them.
  play(R"(tap LobbyFrameMoreGameMyShareBtn
          wait 1
          tap ShareBtn1SlidingFrameContentDownBtn
          expect-no-call requestDownWorld
          tap MessageBoxFrameCenterBtn
          tap LobbyFrameMoreGameBackListBtn
          wait 1
          tap ShareBtn2SlidingFrameContentDownBtn
          expect-no-call requestDownWorld
          answer getAttentionOwNum 100
          tap ShareBtn1SlidingFrameContentDownBtn
          expect-call requestDownWorld 500001
          expect-no-call addAttentionIds)");
  expectToast("answer requestDownWorld false\ntap ShareBtn3SlidingFrameContentDownBtn", 29);
  expectToast("answer getAttentionOwNum 100\ntap ShareBtn3Attention", 25);

  // Together with the copy of 500001 fetched above these make 20 worlds by others, which is the
  // limit. The box's left button then leads to the player's own list to make room.
  addWorlds(19, 200001);
  play(R"(call Standin_SetNetwork 0
          tap ShareBtn3SlidingFrameContentDownBtn
          tap MessageBoxFrameLeftBtn
          expect LobbyFrameArchiveFrame shown
          expect LobbyFrameMoreGame hidden)");
}

TEST_F(LobbyPages, ButtonsThatNeedACopyDoNothingWithoutOne) {
  openBrowser();
  // The caption decides what the button does. These three belong to a world that has a copy, so
  // without one the tap must neither act nor change the caption.
  for (const char* caption : {"继续", "取消", "进入"}) {
    Ui("ShareBtn1SlidingFrameContentDownBtnName")->SetText(caption);
    play(R"(tap ShareBtn1SlidingFrameContentDownBtn
            expect-no-call continueDownloadWorld
            expect-no-call requestDownWorld
            expect MessageBoxFrame hidden
            expect LobbyFrame shown)");
    play(fmt::format("expect ShareBtn1SlidingFrameContentDownBtnName text {}", caption));
  }
}

TEST_F(LobbyPages, RowsStayAsTheyWereUnderABoxAboutALimit) {
  // A repaint would write the row's name again.
  const auto tapDownload = [this](bool repainted) {
    // Plants a name that a repaint would overwrite, so its survival shows that the rows were left
    // alone.
    Ui("ShareBtn1SlidingFrameContentName")->SetText("旧的");
    play("tap ShareBtn1SlidingFrameContentDownBtn\nexpect-no-call requestDownWorld");
    EXPECT_EQ(Ui("ShareBtn1SlidingFrameContentName")->GetText() == "旧的", !repainted);
    // Clears the box away, or it would take the next tap.
    Hide("MessageBoxFrame");
  };
  addWorlds(5, 0);
  openBrowser();
  play("tap LobbyFrameMoreGameMyShareBtn\nwait 1");
  // Five own worlds are the limit for copies of one's own, so the tap ends in a box and the row is
  // untouched.
  tapDownload(false);
  play("tap LobbyFrameMoreGameBackListBtn\nwait 1\ncall Standin_SetNetwork 0");
  tapDownload(true);
  // The network is still at 0, which made the last tap repaint. With 20 worlds by others the limit
  // is met first, so the rows stay as they are.
  addWorlds(20, 200001);
  tapDownload(false);
}

TEST_F(LobbyPages, LaterOfTwoCopiesCountsAndAnOlderOneIsOutdated) {
  // The copies get the ids 1001, 1002 and 1003, the first two of the same world. Row 1 must act on
  // 1002, even after an event about 1001. Raising the share version of the second world makes 1003
  // out of date, so row 2 offers a download again.
  for (const WorldId world : {500001, 500001, 500002}) AccountManager->requestDownWorld(world);
  AccountManager->pauseDownloadWorld(1002);
  ++server().catalogue()[1].shareVersion;
  openBrowser();
  play(R"(event GE_WORLD_CHANGE worldchange.owid=1001
          tap ShareBtn1SlidingFrameContentDownBtn
          expect-call continueDownloadWorld 1002
          expect ShareBtn2SlidingFrameContentDownBtnName text 下载
          tap ShareBtn2SlidingFrameContent
          expect ArchiveInfoFrameShareVersion text 可更新)");
}

TEST_F(LobbyPages, RowsCatchUpWithWhatHappenedWhileTheyWereAway) {
  openBrowser();
  // The download ends while another screen is open, and the copy is deleted while the player's own
  // list is. Neither change happens in view of the browser's rows, so their captions have to be
  // refreshed on return.
  play(R"(tap ShareBtn1SlidingFrameContentDownBtn
          tap LobbyFrameHomeChestBtn
          wait 6
          tap HomeChestFrameBackBtn
          expect ShareBtn1SlidingFrameContentDownBtnName text 进入
          tap LobbyFrameMoreGameSoloBtn
          tap ArchiveBtn1Delete
          tap MessageBoxFrameLeftBtn
          call Standin_SetNetwork 0
          tap LobbyFrameArchiveFrameDownBtn
          expect ShareBtn1SlidingFrameContentDownBtnName text 下载)");
}

TEST_F(LobbyPages, DownloadQuestionIsAboutTheWorldThatWasNamed) {
  openBrowser();
  // With the network at 2 the tap opens a question instead of downloading at once, which leaves
  // time to change the list beneath it.
  play("call Standin_SetNetwork 2\ntap ShareBtn2SlidingFrameContentDownBtn");
  // World 500002 moves from row 2 to row 1, and the confirmation must still fetch it.
  std::erase_if(server().watched(), [](const WorldDesc& world) { return world.worldid == 500001; });
  play("event GE_WORLDLIST_CHANGE\ntap MessageBoxFrameLeftBtn\nexpect-call requestDownWorld 500002");

  play("tap ShareBtn2SlidingFrameContentDownBtn");
  // Index 1 is row 2, the world now being asked about. With its record gone the confirmation sends
  // nothing.
  server().watched().erase(server().watched().begin() + 1);
  play("event GE_WORLDLIST_CHANGE\ntap MessageBoxFrameLeftBtn\nexpect-no-call requestDownWorld");
}

TEST_F(LobbyPages, ShareIsOfTheWorldThatWasNamedOrOfNone) {
  addWorlds(3, 0);
  // Row 2 is world 1002. Deleting 1001 moves it to row 1, so both the request and the index must
  // follow the world and not the row first tapped.
  play("tap ArchiveBtn2Update");
  AccountManager->requestDeleteWorld(1001);
  play(R"(type ShareArchiveInfoFrameMapNameEdit ""
          tap ShareArchiveInfoFrameShareBtn
          expect-call requestOpenOWorld 1002 1 2 "")");
  EXPECT_EQ(archives.ShareingMapIndex, 1);

  play("wait 6\ncall Standin_SetNetwork 2\ntap ArchiveBtn1Update\ntap ShareArchiveInfoFrameShareBtn");
  // Deletes the world while the question about it is still open.
  AccountManager->requestDeleteWorld(1002);
  play("tap MessageBoxFrameLeftBtn\nexpect-no-call requestOpenOWorld");

  // Shown with no world to share, the form closes itself. The last tap must reach the row beneath,
  // which shows that nothing was left lying over it.
  Show("ShareArchiveInfoFrame");
  play("expect ShareArchiveInfoFrame hidden\ntap ArchiveBtn1SlidingFrameContent");
}

TEST_F(LobbyPages, FirstVisitsGetTheirHints) {
  AccountManager->setNoviceGuideState("moregame", false);
  openBrowser();
  // Opening and closing the role panel must not bring the dismissed hint back. The second guide
  // state is cleared after that, so that the two hints do not mix.
  play("wait 1\ntap LobbyNovice\ntap LobbyFrameHeadBtn\ntap LobbyFrameHeadBtn\nexpect LobbyNovice hidden");
  AccountManager->setNoviceGuideState("createworld", false);
  play("tap LobbyFrameHeadBtn\nexpect LobbyFrameRoleInfoArrow shown\nexpect LobbyNovice shown");
}

TEST_F(LobbyPages, SwitchClosesAQuestionAboutTheOldAccountsWorld) {
  addWorlds(1, 200001);
  play("call Standin_AddAccount 另一个我 5 secret");
  fillSwitchForm("100002", "secret");
  // The switch takes a moment, long enough to open a question about a world of the account being
  // left. Once the switch is through, the box must be gone, or it would ask about a world that is
  // no longer in the list.
  play(R"(tap AccountLoginFrameLoginBtn
          tap MessageBoxFrameLeftBtn
          tap AccountLoginFrameCloseBtn
          tap ArchiveBtn1Delete
          expect MessageBoxFrame shown
          wait 1
          expect MessageBoxFrame hidden
          expect LobbyFrameAccountBtnName text 切换帐号)");
}

TEST_F(LobbyPages, RefusalsHaveATextAlsoForAnUnknownCode) {
  fillSwitchForm("100001", "a-guest-has-none");
  expectToast("tap AccountLoginFrameLoginBtn\ntap MessageBoxFrameLeftBtn", 3116);
  // Code 6 has no text of its own and falls back to text 37, as does 8 from bindAccount below.
  expectToast("event GIE_SETACCOUNT_RESULT setAccount.result=6", 37);
  play("tap AccountLoginFrameActivateBtn\ntap ActivateAccountFramePasswordEdit\nkey Enter");
  // The password field is still empty here, which has its own text. The window stays open after
  // each refusal, so the player can try again.
  expectToast("tap ActivateAccountFrameActivateBtn", 3110);
  expectToast("answer bindAccount 8\ntap ActivateAccountFrameActivateBtn", 37);
  play("expect ActivateAccountFrame shown");
}

TEST_F(LobbyPages, PasswordOutlivesARestartOnlyAsAHash) {
  // Holds the profile across the two restarts, so the second start reads what the first one saved.
  TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start lobby");
  ASSERT_EQ(AccountManager->bindAccount("open-sesame"), BindResult::Bound);
  // The call is recorded with an empty argument, so the password does not reach the record either.
  EXPECT_EQ(callsOf("bindAccount"), std::vector<std::string>{""});

  restart({.profileFolder = profile.path()});
  // Looked up before anything is typed again, so the file is just what the first run left behind.
  EXPECT_FALSE(Contains(standin::ReadFile(machine().profile().path()), "sesame"));
  play("start lobby");
  fillSwitchForm("100001", "open-sesame");
  expectToast("tap AccountLoginFrameLoginBtn\ntap MessageBoxFrameLeftBtn", 3114);
  EXPECT_EQ(callsOf("setAccountPasswd"), std::vector<std::string>{"100001"});
  // Starts without the folder, so that nothing uses it any more when it is removed at the end of
  // the test.
  restart();
}

TEST_F(LobbyPages, AchievementShareHasTwoDecimalsAndIsZeroWithoutAny) {
  // Three of 200 make 1.50%. With none defined the result has to be zero and not a division by
  // zero.
  for (const auto& [defined, text] : {std::pair{200, "1.50%"}, {0, "0.00%"}}) {
    const std::string answers =
        fmt::format("answer getAchievementFinishNum 3\nanswer getAchievementSize {}\n", defined);
    // The answers are given twice because the role panel and the account window each work out the
    // percentage for themselves.
    play(answers + "tap LobbyFrameHeadBtn\ntap LobbyFrameHeadBtn\n" + answers);
    Show("AccountInfoFrame");
    EXPECT_EQ(Ui("LobbyFrameRoleInfoAchiPercent")->GetText(), text);
    EXPECT_EQ(Ui("AccountInfoFrameSundryAchievementBtnPercent")->GetText(), text);
    Hide("AccountInfoFrame");
  }
}

TEST_F(LobbyPages, AccountInfoShowsTheChosenHead) {
  Hide("LobbyFrameArchiveFrame");
  Show("AccountInfoFrame");
  play(R"(tap AccountInfoFrameHeadInfoBtn
          expect AccountInfoFrameSundry hidden
          expect Head10 hidden
          tap Head1
          tap Head9
          expect Head1BottomHightlightBkg hidden
          expect AccountInfoFrameHeadInfoSeriesRich text 动物朋友
          tap AccountInfoFrameCloseBtn
          expect LobbyFrameArchiveFrame shown)");
  // Nine heads fill three rows: 403 covers the first two and each further row adds 212, which
  // gives 615.
  EXPECT_EQ(Ui("HeadBoxPlane")->GetHeight(), 615);
}

TEST_F(LobbyPages, HeadBoxIsNoLongerThanItsHeadsWhateverTheHostCounts) {
  Hide("LobbyFrameArchiveFrame");
  Show("AccountInfoFrame");
  // The count is far above the heads that exist, and the box must stop at those, with a height of
  // 1675.
  play("answer getHeadIconNum 2147483647\ntap AccountInfoFrameHeadInfoBtn");
  EXPECT_EQ(Ui("HeadBoxPlane")->GetHeight(), 403 + 212 * 6);  // eight rows of three
}

}  // namespace
}  // namespace vorn::mobile
