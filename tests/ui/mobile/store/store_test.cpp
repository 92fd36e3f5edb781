/*
 * Checks the store and the daily sign-in, above all that a payment is credited once and to the
 * right account. ChargeRoad tests start on the coin page without coins: a pack is tapped, the
 * channel's result comes as GIE_PAY_RESULT, the game reports the trade to the server, and only the
 * server's answer brings the coins; a refused report leaves a retry box. Store tests go through
 * the stash, skins, roles, sign-in and gift screens, and one long random run balances coins
 * against goods.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/platform.h"
#include "standin/data_files.h"
#include "standin/profile.h"
#include "support/game_test.h"
#include "ui/mobile/common/charge.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/store/role_page.h"
#include "ui/mobile/store/sign_in.h"
#include "ui/mobile/store/skin_offer.h"

namespace vorn::mobile {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ItemId kCrystal = 12961, kBadge = 12962, kBasket = 12978;

// Asked for anew at each use, since a test may restart the game or open another account halfway.
AccountData& Account() { return *AccountManager->getAccountData(); }

// On the coin page with no coins, paying by SMS. The first three packs hold 30 (once), 20 and 60 coins.
class ChargeRoad : public GameTest {
 protected:
  ChargeRoad() {
    play("start lobby\ncall Standin_SetChannel 1 false\ncall Standin_SetCoins 0");
    play("tap LobbyFrameCollectBtn\ntap StoreFrameVornCoinBtn");
  }

  // Sends a channel result for product 15 whatever is being bought, so the trade number alone
  // tells whose result it is.
  void result(int paid, std::string_view trade) {
    play(fmt::format("event GIE_PAY_RESULT paydata.result={} paydata.productId=15 paydata.tradeId={}", paid,
                     trade));
  }

  // Each report reads coins, pack, trade and a 1: "60 15 T1 1" is the 60-coin pack paid in trade
  // T1. Reports of earlier steps drop out of the list, so a test that buys twice sees the latest
  // alone.
  std::vector<std::string> reports() { return callsOf("notifyServerCharge"); }
};

TEST_F(ChargeRoad, ThePayTypeFollowsChannelAndPrice) {
  const struct {
    std::string_view channel;
    int pack;
    // Each payment reads name, price, pack and pay type, where 0 is SMS. On channel 1 with true,
    // the pack for 98 goes straight to type 1 and the pack for 30 lets the player choose.
    std::vector<std::string> payments;  // none: the chooser opens
  } cases[] = {
      {"1 false", 16, {"一箱翡洛币 30 16 0"}},
      {"3 true", 17, {"一车翡洛币 98 17 0"}},
      {"1 true", 17, {"一车翡洛币 98 17 1"}},
      {"1 true", 16, {}},
  };
  for (const auto& c : cases) {
    play(fmt::format("wait 2\ncall Standin_SetChannel {}", c.channel));
    const VornCoinDef* pack = DefMgr->getVornCoinDef(c.pack);
    ChargeVornCoins(pack->Name, pack->Cost, pack->ID);
    EXPECT_EQ(callsOf("pay"), c.payments);
    EXPECT_EQ(IsShown("ChoosePayTypeFrame"), c.payments.empty());
  }
  play("tap ChoosePayTypeFrameCancelBtn");
  result(1, "stray");
  EXPECT_THAT(reports(), IsEmpty());
}

// Four packs are listed. The first can be bought once, so after it the 20-coin pack for 2元 moves
// up into its row and the list is one shorter.
TEST_F(ChargeRoad, ListsWhatCanBePaidForAndIsWithinItsLimit) {
  play("expect VornCoinItem4Cost text 30元\nexpect VornCoinItem5 hidden");
  play("tap VornCoinItem1\nwait 2\nexpect VornCoinItem1Cost text 2元\nexpect VornCoinItem4 hidden");
  play("expect StoreFrameMyVornCoinFont text 30");
}

TEST_F(ChargeRoad, APackThatSoldOutSinceTheListWasDrawnIsNotCharged) {
  // Uses up the pack's limit behind the page, which still shows it, so the tap itself has to check
  // again and redraw the list.
  Account().addAlreadyBuyNum(DefMgr->getVornCoinDef(1)->PurchaseLimitID, 1);
  play("tap VornCoinItem1\nexpect-no-call pay\nexpect VornCoinItem1Cost text 2元");
}

TEST_F(ChargeRoad, APaymentThatFailsOrNeverStartsLeavesNothingToReport) {
  // Two payments are refused when they start and the third fails after a second. The purchase at
  // the end shows that none of them is still taken for running.
  for (const std::string_view fate : {"answer pay -2", "answer pay -1", "call Standin_NextPayment 0 1"}) {
    play(fmt::format("{}\ntap VornCoinItem3\nwait 2", fate));
    if (fate != "answer pay -2") result(1, fmt::format("stray{}", fate.back()));
    EXPECT_THAT(reports(), IsEmpty()) << fate;
  }
  play("tap VornCoinItem2\nwait 2");
  EXPECT_EQ(CoinsHeld(), 20);
}

TEST_F(ChargeRoad, APaymentWhoseResultNeverComesBarsNoLaterOne) {
  // An answer of 0 means that the channel took the payment up, but here no result follows. The
  // second purchase gets T1, as the first never had a trade number.
  play("answer pay 0\ntap VornCoinItem3\ntap VornCoinItem2\nwait 2");
  EXPECT_THAT(reports(), ElementsAre("20 2 T1 1"));
  EXPECT_EQ(CoinsHeld(), 20);
}

TEST_F(ChargeRoad, AStrayResultLeavesTheRunningPaymentItsOwn) {
  play("call Standin_NextPayment 1 30\ntap VornCoinItem3");
  result(1, "X1");
  play("expect MessageBoxFrame hidden\nwait 31\nexpect MessageBoxFrame hidden");
  EXPECT_THAT(reports(), ElementsAre("60 15 T1 1"));
  EXPECT_EQ(CoinsHeld(), 60);
}

TEST_F(ChargeRoad, AnEchoOfACreditedTradeLeavesTheRunningPaymentItsOwn) {
  play("tap VornCoinItem3\nwait 2\ncall Standin_NextPayment 1 30\ntap VornCoinItem2");
  result(1, "T1");
  play("expect MessageBoxFrame hidden\nwait 31\nexpect MessageBoxFrame hidden");
  EXPECT_THAT(reports(), ElementsAre("20 2 T2 1"));
  EXPECT_EQ(CoinsHeld(), 60 + 20);
}

// Wherever a result of another trade comes, it asks nothing, and the purchase is credited by its own result.
TEST_F(ChargeRoad, AnotherTradesResultAsksNothingAndThePurchaseGoesOn) {
  play("tap VornCoinItem2\nwait 2\ncall Standin_SetChannel 1 true");  // T1 is credited
  // T1 is a trade already credited and X1 one never seen. The coins go 80, 140, 200, 260 through
  // the first four cases and stay there for the last two, whose payment gets no result of its own.
  const struct {
    std::string_view purchase;
    std::string_view trade;
    bool ownResultComes;
  } cases[] = {
      {"tap VornCoinItem3", "T1", true},  // while the chooser asks how to pay
      {"tap VornCoinItem3", "X1", true},
      {"call Standin_NextPayment 1 30\ntap VornCoinItem3\ntap ChoosePayTypeFrameSMSPayBtn", "T1", true},
      {"call Standin_NextPayment 1 30\ntap VornCoinItem3\ntap ChoosePayTypeFrameSMSPayBtn", "X1", true},
      // A payment that the channel took up and never answered.
      {"tap VornCoinItem3\nanswer pay 0\ntap ChoosePayTypeFrameSMSPayBtn", "T1", false},
      {"tap VornCoinItem3\nanswer pay 0\ntap ChoosePayTypeFrameSMSPayBtn", "X1", false},
  };
  int coins = 20;
  for (const auto& c : cases) {
    play(c.purchase);
    result(1, c.trade);
    play("expect MessageBoxFrame hidden");
    if (IsShown("ChoosePayTypeFrame")) play("tap ChoosePayTypeFrameSMSPayBtn");
    play("wait 31\nexpect MessageBoxFrame hidden");
    if (c.ownResultComes) coins += 60;
    EXPECT_EQ(CoinsHeld(), coins) << c.purchase << " " << c.trade;
  }
}

TEST_F(ChargeRoad, ALatePaymentKeepsItsAmountThroughOtherPurchasesAndTheStoreClosing) {
  play("call Standin_NextPayment 1 60\ntap VornCoinItem3\ntap VornCoinItem3\nexpect-no-call pay");
  play("answer isPaying false\ntap VornCoinItem2\ntap StoreFrameBackBtn\nwait 61");
  // The later tap has changed the amount that the game reports to 20, yet the trade is for pack 15
  // and the server credits its 60.
  EXPECT_THAT(reports(), ElementsAre("20 15 T1 1"));
  EXPECT_EQ(CoinsHeld(), 60);
}

TEST_F(ChargeRoad, AnEchoOfACreditedTradeCreditsNothingMore) {
  play("tap VornCoinItem3\nwait 2\ncall Standin_NextPayment 0 1\ntap VornCoinItem3\nwait 2");
  result(1, "T1");
  EXPECT_THAT(reports(), IsEmpty());
  play("call Standin_NextPayment 1 30\ntap VornCoinItem2");
  result(1, "T1");
  EXPECT_THAT(reports(), IsEmpty());
  EXPECT_EQ(CoinsHeld(), 60);
}

TEST_F(ChargeRoad, ARefusedReportIsOfferedAgainUntilItIsCreditedOnce) {
  // The first tap on the box is made without a network, so the report is refused again and the box
  // stays.
  play("tap VornCoinItem3\ncall Standin_SetNetwork 0\nwait 2\ntap MessageBoxFrameCenterBtn");
  EXPECT_THAT(reports(), ElementsAre("60 15 T1 1"));
  play("expect MessageBoxFrame shown\ncall Standin_SetNetwork 1\ntap MessageBoxFrameCenterBtn");
  EXPECT_THAT(reports(), ElementsAre("60 15 T1 1"));
  play("expect MessageBoxFrame hidden");
  result(1, "T1");
  EXPECT_THAT(reports(), IsEmpty());
  EXPECT_EQ(CoinsHeld(), 60);
}

TEST_F(ChargeRoad, AResultUnderTheRetryBoxLeavesThePaidChargeToReport) {
  // Neither a failed nor a paid result of another trade may take the place of the charge in the
  // box. The first pass leaves T1 to report and the second T2, hence paid + 1.
  for (const int paid : {0, 1}) {
    play("tap VornCoinItem3\ncall Standin_SetNetwork 0\nwait 2\ncall Standin_SetNetwork 1");
    result(paid, "other");
    EXPECT_THAT(reports(), IsEmpty());
    play("expect MessageBoxFrame shown\ntap MessageBoxFrameCenterBtn\nexpect MessageBoxFrame hidden");
    EXPECT_THAT(reports(), ElementsAre(fmt::format("60 15 T{} 1", paid + 1)));
  }
  EXPECT_EQ(CoinsHeld(), 60 + 60);
}

TEST_F(ChargeRoad, TheRetryBoxLetsGoOnceTheServerSaysThatItHasNothingToCredit) {
  play("answer pay 0\ntap VornCoinItem3\ncall Standin_SetNetwork 0");
  // With a purchase still open and no network, the game can't learn whether X1 was paid, so the
  // box opens. Once the server answers that it wasn't, asking again would not help, and the box
  // has to close.
  result(1, "X1");
  play("expect MessageBoxFrame shown\ncall Standin_SetNetwork 1\ntap MessageBoxFrameCenterBtn");
  play("expect MessageBoxFrame hidden\ntap VornCoinItem2\nwait 2\nexpect MessageBoxFrame hidden");
  EXPECT_EQ(CoinsHeld(), 20);
}

// Logging in another account closes what shows the old one, but the paid charge still waits to be reported,
// and later purchases are still credited.
TEST_F(ChargeRoad, TheRetryBoxStandsWhenAnotherAccountIsLoggedInUnderIt) {
  play("call Standin_AddAccount 另一个我 5 other-secret\ncall Standin_NextPayment 1 3\ntap VornCoinItem3");
  play("tap StoreFrameBackBtn\ntap LobbyFrameAccountBtn\ntap AccountLoginFrameLoginTitleBtn");
  play(
      "type AccountLoginFrameLoginContentVornEdit 100002\ntype AccountLoginFrameLoginContentPasswordEdit "
      "other-secret");
  // With this lag the login is still under way when the payment ends after 3 seconds, so the retry
  // box is up before the account changes.
  play("call Standin_SetLag 3\ntap AccountLoginFrameLoginBtn\ntap MessageBoxFrameLeftBtn");
  play("answer notifyServerCharge -1\nwait 3.1\nexpect MessageBoxFrameDesc text 付款已经完成");
  play("wait 3\nexpect LobbyFrameHeadInfoRoleName text 另一个我\nexpect MessageBoxFrame shown");
  play("call Standin_SetLag 0\ntap MessageBoxFrameCenterBtn\nexpect MessageBoxFrame hidden");
  EXPECT_THAT(reports(), ElementsAre("60 15 T1 1"));
  const int coins = CoinsHeld();
  play("tap LobbyFrameCollectBtn\ntap StoreFrameVornCoinBtn\ntap VornCoinItem2\nwait 2");
  EXPECT_EQ(CoinsHeld(), coins + 20);
}

// The player hears that coins are credited only once that is on disk, whatever keeps the profile from being
// written.
TEST_F(ChargeRoad, ACreditThatCantBeSavedIsOfferedAgainUntilItIs) {
  namespace fs = std::filesystem;
  // block makes saving fail and unblock lets it succeed again: the first case takes away the right
  // to write the file, the second puts a folder where its draft is to be written.
  const struct {
    std::string_view why;
    void (*block)(const std::string& folder);
    void (*unblock)(const std::string& folder);
  } cases[] = {
      {"read-only",
       [](const std::string& folder) {
         fs::permissions(folder + "/profile.json", fs::perms::owner_write, fs::perm_options::remove);
       },
       [](const std::string& folder) {
         fs::permissions(folder + "/profile.json", fs::perms::owner_write, fs::perm_options::add);
       }},
      {"no draft", [](const std::string& folder) { fs::create_directory(folder + "/profile.json.new"); },
       [](const std::string& folder) { fs::remove(folder + "/profile.json.new"); }},
  };
  for (const auto& c : cases) {
    const TempFolder profile;
    restart({.profileFolder = profile.path()});
    play("start lobby\ncall Standin_SetChannel 1 false\ncall Standin_SetCoins 0\ntap LobbyFrameCollectBtn");
    play("tap StoreFrameVornCoinBtn\nwait 1\ntap VornCoinItem3");
    // Blocked only after the purchase has begun, so that the save that fails is the credit's.
    c.block(profile.path());
    machine().advance(1.1);
    EXPECT_FALSE(machine().log().takeErrors().empty()) << c.why;
    EXPECT_TRUE(IsShown("MessageBoxFrame")) << c.why;
    EXPECT_FALSE(toasted("充值成功")) << c.why;
    EXPECT_EQ(CoinsHeld(), 0) << c.why;

    c.unblock(profile.path());
    play("tap MessageBoxFrameCenterBtn\nexpect MessageBoxFrame hidden");
    EXPECT_THAT(standin::ReadFile(profile.path() + "/profile.json"),
                testing::HasSubstr(R"("creditedTrades":["T1"])"))
        << c.why;
    play("wait 3");  // after the toasts of the failed saves
    EXPECT_TRUE(toasted("充值成功")) << c.why;
    EXPECT_EQ(CoinsHeld(), 60) << c.why;
    restart();
  }
}

TEST_F(ChargeRoad, AChargeIsCreditedToTheAccountThatPaid) {
  const Uin payer = AccountManager->getUin(), other = payer + 1;
  play("call Standin_AddAccount 别人 1 secret");
  play("call Standin_NextPayment 1 30\ntap VornCoinItem3\ntap StoreFrameBackBtn");
  // The payment outlasts the account's stay: T1 has to reach the payer, while the account now open
  // keeps its 50 coins and gets only the 20 of T2.
  machine().openAccount(other);
  play("wait 31");
  EXPECT_THAT(reports(), ElementsAre("60 15 T1 1"));
  play("tap LobbyFrameCollectBtn\ntap VornCoinItem2\nwait 2");
  EXPECT_THAT(reports(), ElementsAre("20 2 T2 1"));
  EXPECT_EQ(CoinsHeld(), 50 + 20);

  play("tap StoreFrameBackBtn");
  machine().openAccount(payer);
  play("tap LobbyFrameCollectBtn\nexpect StoreFrameMyVornCoinFont text 60");
}

TEST_F(ChargeRoad, APaymentTheServerCouldNotBeToldOfIsCreditedOnceAtTheNextStart) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start lobby\ncall Standin_SetChannel 1 false\ncall Standin_SetCoins 0\ntap LobbyFrameCollectBtn");
  play("tap StoreFrameVornCoinBtn\ntap VornCoinItem3\ncall Standin_SetNetwork 0\nwait 2");
  play("expect MessageBoxFrame shown\ncall Standin_SetNetwork 1\nwait 1");
  // The first start reports the trade kept in the profile and credits 60; the second shows that it
  // isn't credited again.
  for (int start = 0; start < 2; ++start) {
    restart({.profileFolder = profile.path()});
    play("start lobby\nwait 1");
    EXPECT_EQ(CoinsHeld(), 60) << start;
  }

  // An older version kept a paid trade without its payer.
  const std::string path = machine().profile().path();
  // Leaves the profile before the file is edited, so that the running game can't write over the
  // change.
  restart();
  auto document = nlohmann::json::parse(standin::ReadFile(path));
  // nlohmann::json turns a braced list of pairs that begin with a string into an object, here T7
  // mapped to pack 2, which is worth 20 coins.
  document["device"]["paidTrades"] = {{"T7", 2}};
  profile.write("profile.json", document.dump());
  restart({.profileFolder = profile.path()});
  play("start lobby\nwait 1");
  EXPECT_EQ(CoinsHeld(), 60 + 20);
  restart();
}

TEST_F(ChargeRoad, TheServerCreditsOnlyWhatTheChannelSaysWasPaidAndOnlyOnce) {
  play("tap VornCoinItem3\nwait 2\ncall Standin_NextPayment 0 1\ntap VornCoinItem3\nwait 2");
  play("answer notifyServerCharge 1\ntap VornCoinItem2\nwait 2\nexpect MessageBoxFrame shown");
  // T1 is credited, T2 failed, T3 is paid and not yet reported, T4 never was.
  const struct {
    std::string_view trade;
    int answer;
  } cases[] = {{"T1", kChargeCreditedBefore}, {"T2", kChargeNotPaid}, {"T3", kServerOk},
               {"T3", kChargeCreditedBefore}, {"T4", kChargeNotPaid}, {"", kChargeNotPaid}};
  for (const auto& c : cases) {
    // The amount of 9999 and pack 15 are the same for every trade, yet T3 brings 20, so the server
    // goes by what it knows of the trade.
    EXPECT_EQ(Account().notifyServerCharge(9999, "15", c.trade, 1), c.answer) << c.trade;
  }
  EXPECT_EQ(CoinsHeld(), 60 + 20);
}

class Store : public GameTest {
 protected:
  void openInWorld(std::string_view tab, std::string_view mode = "") {
    play(fmt::format("start world {}\ntap GongNengFrameStoreGNBtn\ntap StoreFrame{}Btn", mode, tab));
  }

  void tapIfShown(const std::string& frame) {
    if (IsShown(frame)) play("tap " + frame);
  }
};

TEST_F(Store, OnlyWhatMayLeaveTheStashIsOfferedForExtraction) {
  // Of the 2 in the stash, one leaves if it may. A guest can't take the badge but can take the
  // basket, the crystal stays even in a single-player world, and in creative mode the basket stays
  // too.
  const struct {
    std::string_view mode;
    MultiPlayer role;
    ItemId item;
    int extracted;
  } cases[] = {
      {"", MultiPlayer::Single, kBadge, 1},          {"", MultiPlayer::Guest, kBadge, 0},
      {"", MultiPlayer::Guest, kBasket, 1},          {"", MultiPlayer::Single, kCrystal, 0},
      {"creative", MultiPlayer::Single, kBasket, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    restart();
    openInWorld("Ride", c.mode);
    play(fmt::format("call Standin_SetStash {} 2\ncall Standin_SetMultiPlayer {}", c.item,
                     static_cast<int>(c.role)));
    play("tap StoreFrameStashBtn\ntap StashItem1\ntap ExtractPropFrameConfirmBtn");
    EXPECT_EQ(GetItemNum2Id(c.item), c.extracted);
    EXPECT_EQ(StashCount(c.item), 2 - c.extracted);
  }
}

TEST_F(Store, AnItemStaysInTheStashWhenThePackIsFullOrTheServerIsGone) {
  openInWorld("Ride");
  play(fmt::format("call Standin_SetStash {} 1\ntap StoreFrameStashBtn\ntap StashItem1", kBasket));
  play("call Standin_SetNetwork 0\nwait 5\ntap ExtractPropFrameConfirmBtn\nwait 0.1");
  play("expect GameTipsFrame1Tips1Text1 text 服务器没有响应\ncall Standin_SetNetwork 1\nwait 5");
  play(
      "give 11200 2304\ntap ExtractPropFrameConfirmBtn\nwait 0.1\nexpect GameTipsFrame1Tips1Text text "
      "背包已满");
  EXPECT_EQ(StashCount(kBasket), 1);
}

// A record holds an item of its own, so the host's count of them is no longer than the items.
TEST_F(Store, TheStashListsWhatItHoldsWhateverCountTheHostGives) {
  openInWorld("Ride");
  play(fmt::format(R"(call Standin_SetStash {} 1
                      answer getBagSize 2147483647
                      tap StoreFrameStashBtn
                      expect StashItem1 shown)",
                   kBasket));
}

TEST_F(Store, OutsideAWorldThePlayerHasNoStars) {
  play("start lobby\ntap LobbyFrameCollectBtn\ntap StoreFramePropBtn\ntap PropItem3\ntap BuyItemFrameBuyBtn");
  play("wait 0.1\nexpect GameTipsFrame1Tips1Text text 星星不足");
  EXPECT_EQ(StashCount(kBasket), 0);
}

TEST_F(Store, NoRechargeIsOfferedForASkinWhoseOfferEndedOnThePage) {
  openInWorld("Skin");
  play(R"(tap StoreFrameSkinRightBtn
          tap StoreFrameSkinRightBtn
          call Standin_SkipDays 30
          tap StoreFrameSkinBuyDay2Btn
          expect StoreMsgboxFrame hidden)");
}

TEST_F(Store, UnlockItemsAreDrawnOnlyForRolesWithAStepLeft) {
  play("start lobby\ncall Standin_SetCoins 9999");
  const auto master = [](int model) {
    while (Account().notifyServerUnlockRole(model, TalentLevel(model) + 1) == kServerOk) {
    }
  };
  master(2);
  master(6);
  // With 2 and 6 at the top, role 8 is the only one left, which makes the random draw certain.
  EXPECT_EQ(hooks.RandomGetUnlockRoleItem(), DefMgr->getRoleDef(8, 0)->ULConsumeID);
  master(8);
  EXPECT_EQ(hooks.RandomGetUnlockRoleItem(), std::nullopt);
}

TEST_F(Store, PurchasesAndClaimsSurviveARestart) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start lobby\ntap GongNengFrameActivityGNBtn\ntap LoginReward1GetBtn\ntap GameRewardFrameGetBtn");
  play(
      "tap ActivityFrameCloseBtn\ntap LobbyFrameCollectBtn\ntap StoreFrameRoleLeftBtn\ntap "
      "StoreFrameRoleBuyBtn");
  play("tap UnlockRoleShowFrameConfirmBtn\ntap StoreFrameRoleUseBtn\ntap StoreFrameSkinBtn");
  play("tap StoreFrameSkinBuyDay1Btn\ntap BuyRoleSkinShowFrameConfirmBtn\ntap StoreFrameMyVornCoin");
  play("tap VornCoinItem1\ntap ChoosePayTypeFrameSMSPayBtn\nwait 2");

  restart({.profileFolder = profile.path()});
  play("start lobby\nexpect GongNengFrameActivityGNBtnRedTag hidden");
  EXPECT_NE(Account().notifyServerSignReward(), kServerOk);
  EXPECT_EQ(AccountManager->getRoleModel(), 1);
  EXPECT_EQ(TalentLevel(2), 0);
  EXPECT_GT(Account().getSkinTime(1), 0);
  play("tap LobbyFrameCollectBtn\ntap StoreFrameMyVornCoin\nexpect VornCoinItem1Cost text 2元");
  play("tap VornCoinItem1\ntap ChoosePayTypeFrameSMSPayBtn\nwait 2");
  // 30 from the pack that can be bought once and 20 from the one that took its row, so all the
  // coins held before were spent.
  EXPECT_EQ(CoinsHeld(), 50);
  restart();
}

// What the account owns, in the coins that it costs. The run starts with no item, and buys none for a role.
int WorthOfGoods(EpochSeconds start) {
  constexpr int kCoinsPerCrystal = 4, kCoinsPerSkinWeek = 30;
  int worth = StashCount(kCrystal) * kCoinsPerCrystal;
  const EpochSeconds expiry = Account().getSkinTime(1);
  // Whole weeks from the start of the run: two bought make 60. Rounding down drops the little time
  // that passes before a purchase.
  if (expiry > 0) worth += static_cast<int>((expiry - start) / (7 * kSecondsPerDay)) * kCoinsPerSkinWeek;
  // Only these roles are counted; another one bought in the run would take coins without adding
  // worth.
  for (const int model : {1, 8, 7, 6}) {
    const RoleDef& unlock = *DefMgr->getRoleDef(model, 0);
    if (TalentLevel(model) != kRoleLocked) worth += unlock.ULConsumeValue * std::max(unlock.Ratio, 1);
  }
  return worth;
}

// After every step, the coins held plus the worth of what was bought have to equal the coins paid
// for, so a coin lost, doubled or taken without goods shows at once. The network fails at random
// all the while.
TEST_F(Store, CoinsPaidAndGoodsReceivedAgreeThroughALongRunWithRefusals) {
  play("start lobby\ncall Standin_SetChannel 1 false\ncall Standin_SetCoins 0\ntap LobbyFrameCollectBtn");
  // The fixed seed replays the same run, and the plain remainder keeps it the same on each
  // library, which a standard distribution would not promise. An extra roll anywhere changes all
  // that follows.
  std::mt19937 random(11);
  const auto roll = [&](unsigned sides) { return static_cast<int>(random() % sides); };
  const EpochSeconds start = Platform->now();
  int coinsPaidFor = 0, retries = 0;

  for (int step = 0; step < 400 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    play(fmt::format("call Standin_SetNetwork {}", roll(5) == 0 ? 0 : 1));
    switch (roll(4)) {
      case 0: {
        const bool paid = roll(3) > 0;
        play(fmt::format("tap StoreFrameVornCoinBtn\ncall Standin_NextPayment {} 1", paid ? 1 : 0));
        const bool large = roll(2) == 0;
        // Read before the tap, because the network is switched again below; a purchase begun
        // offline is refused and pays for nothing.
        const bool online = ClientMgr->getNetworkState() != NetworkState::None;
        if (paid && online) coinsPaidFor += large ? 60 : 20;
        // The second tap must not count: online it meets a running payment, offline it is refused
        // like the first.
        play(fmt::format("tap VornCoinItem{}\ntap VornCoinItem{}", large ? 3 : 2, online ? 4 : 2));
        play(fmt::format("call Standin_SetNetwork {}\nwait 1.1", roll(2)));
        for (; IsShown("MessageBoxFrame"); ++retries)
          play(fmt::format("call Standin_SetNetwork {}\ntap MessageBoxFrameCenterBtn", roll(2)));
        play("event GIE_PAY_RESULT paydata.result=1 paydata.tradeId=stray");
        break;
      }
      case 1:
        play("tap StoreFramePropBtn\ntap PropItem1");
        for (int taps = roll(3); taps > 0; --taps) tapIfShown("BuyItemFrameBuyBtn");
        tapIfShown("BuyItemFrameCancelBtn");
        break;
      case 2:
        play("tap StoreFrameSkinBtn\ntap StoreFrameSkinBuyDay1Btn");
        tapIfShown("StoreMsgboxFrameLeftBtn");
        tapIfShown("BuyRoleSkinShowFrameConfirmBtn");
        break;
      default:
        play("tap StoreFrameRoleBtn");
        tapIfShown(roll(2) == 0 ? "StoreFrameRoleLeftBtn" : "StoreFrameRoleRightBtn");
        tapIfShown("StoreFrameRoleBuyBtn");
        tapIfShown("StoreMsgboxFrameRightBtn");
        tapIfShown("UnlockRoleShowFrameConfirmBtn");
    }
    ASSERT_EQ(CoinsHeld() + WorthOfGoods(start), coinsPaidFor);
    ASSERT_EQ(Ui("StoreFrameMyVornCoinFont")->GetText(), std::to_string(CoinsHeld()));
  }
  // Without these, a run that seldom met a refusal or bought little would pass while proving
  // nothing.
  EXPECT_GT(retries, 10);
  EXPECT_GT(WorthOfGoods(start), 1000);
}

TEST(SkinOffer, RunsFromItsBeginningToItsEnd) {
  // A beginning and end of 0 mean no limit. Otherwise the offer counts from its first second, and
  // at 175 of 100 to 200 a quarter is left. An end that isn't after the beginning makes an offer
  // that has ended, even at 20, before either time.
  const struct {
    EpochSeconds begin, end, now;
    bool listed, ended;
    double share;
  } cases[] = {
      {0, 0, 150, true, false, 0},        {100, 200, 99, false, false, 1}, {100, 200, 100, true, false, 1},
      {100, 200, 175, true, false, 0.25}, {100, 200, 201, false, true, 0}, {100, 100, 100, false, true, 0},
      {100, 50, 20, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const RoleSkinDef skin{.LimitBeginTime = c.begin, .LimitEndTime = c.end};
    EXPECT_EQ(IsListed(skin, false, c.now), c.listed);
    EXPECT_EQ(HasOfferEnded(skin, c.now), c.ended);
    EXPECT_EQ(OfferShareLeft(skin, c.now), c.share);
  }
  // Days, hours and minutes come without leading zeros; time that has run out shows as zeros
  // instead of going negative.
  EXPECT_EQ(SkinTimeText(1000 + kSecondsPerDay + 2 * 3600 + 5 * 60, 1000), "(剩余时间：1天2:5)");
  EXPECT_EQ(SkinTimeText(999, 1000), "(剩余时间：0天0:0)");
}

TEST(SignIn, EachDayFollowsTheClaimsAndTheCalendar) {
  constexpr int kMonday = 1 << 1, kWednesday = 1 << 3;
  const struct {
    // Holds the claims made, whether today's is among them, the days claimed this week and the
    // weekday. Up to seven claims the days fill in order, so 4 claims make the fifth claimable on
    // a Wednesday; after that the weekday picks the cell, and days gone by unclaimed are missed.
    SignInProgress progress;
    std::string_view days;  // x claimed, ! claimable, - missed, . to come
    int shown;
  } cases[] = {
      {{0, false, 0, 3}, "!......", 1},       {{4, true, 0, 3}, "xxxx...", 4},
      {{4, false, 0, 3}, "xxxx!..", 5},       {{7, true, 0, 3}, "xxxxxxx", 7},
      {{7, false, kMonday, 3}, "x-!....", 3}, {{7, true, kWednesday, 3}, "--x....", 3},
      {{7, false, 0, 7}, "------!", 7},
  };
  for (const auto& c : cases) {
    std::string days;
    // The letter is picked by the state's number: 0 to come, 1 claimable, 2 claimed, 3 missed, so
    // the string has to keep the enum's order.
    for (int day = 1; day <= kDaysPerWeek; ++day)
      days += ".!x-"[static_cast<int>(StateOfDay(c.progress, day))];
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(DayToShow(c.progress), c.shown) << c.days;
  }
}

TEST_F(Store, SignInGoesByTheWeekdayAfterSevenClaimsAndForgetsLastWeek) {
  play("start lobby");
  const auto claimAfter = [&](int days, int cell) {
    play(fmt::format("call Standin_SkipDays {}\ntap GongNengFrameActivityGNBtn\nwait 0.2", days));
    EXPECT_EQ(IsShown("ActivityFrameLoginRewardLeftArrow"), cell >= 4);
    play(fmt::format(
        "tap LoginReward{0}GetBtn\ntap GameRewardFrameGetBtn\nexpect LoginReward{0}GetBtnName text 已领取",
        cell));
    play("tap ActivityFrameCloseBtn");
  };
  for (int day = 1; day <= kDaysPerWeek; ++day) claimAfter(2, day);  // the last on a Tuesday
  // Now the weekday counts: Wednesday is cell 3, four days later Sunday is cell 7, and three more
  // lead to the next Wednesday, whose cell can be claimed again.
  claimAfter(1, 3);
  claimAfter(4, 7);
  claimAfter(3, 3);
}

// The page isn't redrawn at midnight, and a claim there gets the new day's reward, which is what it shows.
TEST_F(Store, AClaimOnAPageLeftOpenPastMidnightShowsWhatTheServerGranted) {
  play("start lobby");
  for (int day = 1; day <= kDaysPerWeek; ++day) {
    play(
        fmt::format("call Standin_SkipDays 2\ntap GongNengFrameActivityGNBtn\ntap LoginReward{}GetBtn", day));
    play("tap GameRewardFrameGetBtn\ntap ActivityFrameCloseBtn");  // the last on a Tuesday
  }
  // A week after that Tuesday, cell 2 is open; one more day makes it Wednesday, though the page
  // still offers cell 2.
  play(R"(call Standin_SkipDays 7
          tap GongNengFrameActivityGNBtn
          expect LoginReward2GetBtnName text 领取
          call Standin_SkipDays 1
          tap LoginReward2GetBtn
          expect GameRewardFrameIconName text 翡洛币×5
          expect GameRewardFrameItemDesc text 积少成多)");
}

TEST_F(Store, TheGiftScreenTurnsBetweenItsTwoPages) {
  play("start lobby");
  Show("GiftFrame");
  play(
      "tap VipGiftBox10\nexpect VipGiftBox11 hidden\ntap GiftFrameLoginRewardBtn\nexpect GiftFrameVip "
      "hidden");
  play("tap LoginGiftBox31\ntap GiftFrameVipRewardBtn\nexpect GiftFrameLogin hidden\ntap GiftFrameCloseBtn");
  Show("VipFrame");
  play("tap VipFrameCloseBtn\nexpect VipFrame hidden");
}

}  // namespace
}  // namespace vorn::mobile
