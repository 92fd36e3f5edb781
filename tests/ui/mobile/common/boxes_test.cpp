// The shared boxes, the toasts and the loading screen.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/common/achievement_toast.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/pay.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the hooks and buy actions, which can't capture, were asked to do.
std::vector<std::string> asked;

class Boxes : public GameTest {
 protected:
  Boxes() {
    asked.clear();
    play("start world");
  }
};

TEST_F(Boxes, AnAnswerGetsItsOwnQuestionsDataAndMayAskAnother) {
  std::vector<WorldId> worlds;
  const auto note = [&](const BoxData& data) { worlds.push_back(data.world); };
  OnConfirm("first", {.left = [&](const BoxData& data) {
              note(data);
              MessageBox(BoxType::Confirm, "真的吗？", "second");
            }});
  OnConfirm("second", {.left = note, .right = note});

  MessageBox(BoxType::Delete, "删除吗？", "first", {.world = 5'000'000'000});
  play("tap MessageBoxFrameLeftBtn\nexpect MessageBoxFrameDesc text 真的吗？\ntap MessageBoxFrameLeftBtn");
  EXPECT_FALSE(IsShown("MessageBoxFrame"));
  MessageBox(BoxType::Confirm, "这个呢？", "second", {.world = 7});
  play("tap MessageBoxFrameRightBtn");
  EXPECT_THAT(worlds, ElementsAre(5'000'000'000, 0, 7));
}

TEST_F(Boxes, ANoteReturnsFromItsMarkupToTheBoxsOwnColour) {
  const auto baseOf = [](std::string_view name) { return Drawn(name).label.color; };
  MessageBox(BoxType::Confirm, "确定把#c00ff00某人#n踢出房间吗？");
  EXPECT_EQ(baseOf("MessageBoxFrameDesc"), (Color{255, 230, 67}));
  OfferStarTopUp(5, "test");
  EXPECT_EQ(baseOf("StoreMsgboxFrameText"), kWhite);
}

TEST_F(Boxes, ADownloadResumesOnlyForANamedWorld) {
  for (const WorldId world : {0, 1001}) {
    MessageBox(BoxType::ContinueDownload, "继续吗？", confirm::kResumeDownloadOnMobileData, {.world = world});
    play("tap MessageBoxFrameLeftBtn");
    EXPECT_EQ(callsOf("continueDownloadWorld").size(), world ? 1 : 0);
  }
}

TEST_F(Boxes, ADisconnectedOwnerPlaysOnOrLeaves) {
  play(R"(call MessageBox 8 连接断开 主机断连
          tap MessageBoxFrameLeftBtn
          expect PlayMainFrame shown
          call MessageBox 8 连接断开 主机断连
          tap MessageBoxFrameRightBtn
          expect PlayMainFrame hidden)");
}

TEST_F(Boxes, ThePayLadderOffersTheSmallestPackThatCanBePaidFor) {
  const struct {
    bool externalPayment;
    int missing, price, pack;
  } cases[] = {
      {true, 60, 6, 15}, {true, 61, 30, 16}, {true, 321, 98, 17}, {false, 321, 30, 16}, {true, 1101, 6, 15}};
  for (const auto& c : cases) {
    registry().call("Standin_SetChannel", 1, c.externalPayment);
    EXPECT_EQ(GetPayRealCost(c.missing).price, c.price) << c.missing;
    EXPECT_EQ(GetPayCostId(c.price), c.pack) << c.missing;
  }
  EXPECT_EQ(GetPayCostId(7), 15);
}

TEST_F(Boxes, CoinsMakeUpMissingStarsUnlessTheServerRefuses) {
  OnShortfall("test", [] {
    if (TopUpStars(5)) asked.emplace_back("act");
  });
  play("call Standin_SetCoins 10\ncall Standin_AddExp 250");
  OfferStarTopUp(5, "test");
  play(R"(expect StoreMsgboxFrameTitleIconText text 2/5
          expect StoreMsgboxFrameText text 星星×3
          expect StoreMsgboxFrameRightBtnName2 text "×3  确定"
          answer notifyServerConsumeVornCoin 1
          tap StoreMsgboxFrameRightBtn
          expect-no-call starConvert
          expect GameTipsFrame1 shown)");
  EXPECT_THAT(asked, IsEmpty());

  OfferStarTopUp(5, "test");
  play("tap StoreMsgboxFrameRightBtn\nexpect StoreMsgboxFrame hidden");
  EXPECT_THAT(asked, ElementsAre("act"));
  EXPECT_EQ(StarsHeld(), 5);
  EXPECT_TRUE(TopUpStars(5));
  EXPECT_EQ(CoinsHeld(), 7);
}

TEST_F(Boxes, MissingCoinsLeadToTheCoinPageOrToARecharge) {
  hooks.StoreFrameVornCoinBtn_OnClick.fill([] { asked.emplace_back("coin page"); });
  play("call Standin_SetChannel 1 false\ncall Standin_SetCoins 9");
  EXPECT_FALSE(TopUpStars(70));
  EXPECT_FALSE(IsShown("StoreMsgboxFrame"));

  Show("DeathFrame");
  EXPECT_FALSE(TopUpStars(70));
  play("answer isPaying true\ntap StoreMsgboxFrameRightBtn");
  EXPECT_FALSE(TopUpStars(70));
  play("expect StoreMsgboxFrameText text 30元购买320个\ntap StoreMsgboxFrameRightBtn");
  EXPECT_THAT(callsOf("pay"), ElementsAre("一箱翡洛币 30 16 0"));
  EXPECT_THAT(asked, ElementsAre("coin page"));
  EXPECT_EQ(CoinsHeld(), 9);
}

TEST_F(Boxes, TheChooserPaysByTheChosenService) {
  const struct {
    std::string_view button;
    std::vector<std::string> payments;
  } cases[] = {
      {"SMSPayBtn", {"bag 6 15 0"}},
      {"CancelBtn", {}},
      {"TPPayBtn", {"bag 6 15 1"}},
  };
  for (const auto& c : cases) {
    play("wait 2");
    SetPayInfo("bag", 6, 15);
    Show("ChoosePayTypeFrame");
    play(fmt::format("tap ChoosePayTypeFrame{}\nexpect ChoosePayTypeFrame hidden", c.button));
    EXPECT_EQ(callsOf("pay"), c.payments) << c.button;
  }
}

TEST_F(Boxes, HiddenToastsDoNotComeBack) {
  ShowGameTips("在飞的");
  ShowGameTips("在等的");
  play("wait 0.4");
  Hide("GameTipsFrame1");
  ShowGameTips("新的");
  play(R"(wait 0.1
          expect GameTipsFrame1Tips1Text text 新的
          wait 0.8
          expect GameTipsFrame1Tips2 hidden)");
}

// Three toasts at once, over play and over a window, seen every 0.05 s through their whole lives: each stays
// on the screen and off the window's title, and more than one shows at a time.
TEST_F(Boxes, ToastsLiveWholeOnTheScreen) {
  const struct {
    const char* road;
    const char* window;
  } cases[] = {{"wait 0.1", nullptr}, {"key Escape\ntap SetMenuFrameGameSetBtn", "GameSetFrame"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    play(c.road);
    for (const char* text : {"第一条", "第二条提示，稍长一点", "第三条"}) ShowGameTips(text);
    int most = 0, ticks = 0;
    while (IsShown("GameTipsFrame1") && ticks < 100) {
      play("wait 0.05");
      ++ticks;
      int shown = 0;
      for (int i = 1; i <= 3; ++i) {
        const Frame* slot = Ui("GameTipsFrame1Tips", i);
        if (!slot->IsShown()) continue;
        ++shown;
        EXPECT_GE(slot->GetRealTop(), 0) << ticks;
        EXPECT_LE(slot->GetRealBottom(), UIFrameMgr->GetScreenHeight()) << ticks;
        if (!c.window) continue;
        for (const char* part : {"Title", "CloseBtn"})
          EXPECT_FALSE(Overlap(slot, Ui(c.window, part))) << ticks;
      }
      most = std::max(most, shown);
    }
    EXPECT_GE(most, 2);
    EXPECT_GE(ticks, 40);
    Hide(c.window ? c.window : "GameTipsFrame1");
  }
}

// A toast in flight keeps to its own rise while a window opens under it and closes again: it never drops.
TEST_F(Boxes, AToastInFlightStaysOnItsWayWhileWindowsComeAndGo) {
  ShowGameTips("第一条");
  play("wait 0.1");
  const Frame* slot = Ui("GameTipsFrame1Tips1");
  double top = slot->GetRealTop();
  for (const char* step : {"tap PlayMainFrameSetting\nexpect GameOptionFrame shown", "wait 0.05", "wait 0.2",
                           "tap GameOptionFrameContinueBtn", "wait 0.05", "wait 0.2"}) {
    SCOPED_TRACE(step);
    play(step);
    if (!slot->IsShown()) break;
    EXPECT_LE(slot->GetRealTop(), top);
    top = slot->GetRealTop();
  }
}

// A toast that comes while others fly on the way over another window waits until they have gone, then rises
// clear of the window now open.
TEST_F(Boxes, AToastForAnotherWindowWaitsForThoseInFlight) {
  ShowGameTips("第一条");
  play("wait 0.1\nkey Escape\ntap SetMenuFrameGameSetBtn\nexpect GameSetFrame shown");
  ShowGameTips("第二条");
  play("wait 0.6\nexpect GameTipsFrame1Tips2 hidden\nwait 0.7");
  const Frame* slot = Ui("GameTipsFrame1Tips1");
  EXPECT_TRUE(slot->IsShown());
  EXPECT_EQ(Ui(slot, "Text")->GetText(), "第二条");
  EXPECT_GE(slot->GetRealTop() - kToastFlight, Ui("GameSetFrame")->GetRealBottom() - kWindowEdge);
}

bool CoversTheScreen(const standin::Widget& widget, const standin::Toolkit& toolkit) {
  return widget.rect().w >= toolkit.screen().w && widget.rect().h >= toolkit.screen().h;
}

// Whether a frame is a window: a panel, or a frame that closes, that leaves some of the screen free, on a
// layer of its own or inside a modal frame over the whole screen. A column down the screen's side is a
// page's.
bool IsWindow(const standin::Widget& widget, const standin::Toolkit& toolkit) {
  if (CoversTheScreen(widget, toolkit)) return false;
  const standin::Widget* closer = toolkit.find(widget.name + "CloseBtn");
  if (widget.look.texture != "panel" && !(closer && closer->isWithin(widget))) return false;
  if (widget.layer) return true;
  const standin::Widget* holder = widget.parent;
  const bool isColumn = widget.rect().h > 0.9 * toolkit.screen().h;
  return holder && holder->layer && holder->modal && CoversTheScreen(*holder, toolkit) && !isColumn;
}

// What of a window a toast must never cross: its controls, its title and any heading.
bool IsWindowsHead(const standin::Widget& widget, const standin::Widget& window) {
  if (widget.name == window.name + "Title") return true;
  if (widget.kind == standin::Kind::Text) return widget.label.font.bold && widget.label.font.size >= 30;
  return widget.isButton() || widget.kind == standin::Kind::Edit || widget.kind == standin::Kind::Slider;
}

// The flight of toasts held at this top: on the screen, and clear of the window's title, headings and
// controls.
void ExpectFlightClearOf(const standin::Toolkit& toolkit, const standin::Widget& window, double top) {
  const standin::Rect held = toolkit.find("GameTipsFrame1")->rect();
  const standin::Rect flight{held.x, top - kToastFlight, held.w, held.h + kToastFlight};
  EXPECT_GE(flight.y, 0) << window.name;
  EXPECT_LE(flight.bottom(), toolkit.screen().h) << window.name;
  for (const auto& part : toolkit.widgets()) {
    if (part.get() == &window || !part->isWithin(window) || !IsWindowsHead(*part, window)) continue;
    EXPECT_TRUE(flight.intersect(part->visibleRect()).empty())
        << window.name << ": " << part->name << " lies in the flight of toasts held at " << top;
  }
}

// Over any window, each toast's whole rise, from where it is held to where it has faded, lies on the screen
// and crosses none of the window's title, headings and controls, on both front ends. A window that isn't
// modal doesn't move the toasts, so it must leave them their place at the top.
void ExpectToastsClearOfWindows(standin::Toolkit& toolkit) {
  const double height = toolkit.find("GameTipsFrame1")->rect().h;
  int windows = 0;
  for (const auto& window : toolkit.widgets()) {
    if (!IsWindow(*window, toolkit)) continue;
    ++windows;
    const standin::Widget* layered = window->layer ? window.get() : window->parent;
    ExpectFlightClearOf(toolkit, *window, ToastTop(layered->modal ? layered : nullptr, height));
  }
  EXPECT_GT(windows, 10);
}

TEST_F(Boxes, ToastsCrossNoWindow) { ExpectToastsClearOfWindows(machine().toolkit()); }

// A window that opens over another: the toasts keep to the way of the modal one on top, and cross neither.
// The achievement screen may open over a death screen, and the rename window over the settings.
struct Stack {
  const char* beneath;
  const char* over;
};

void ExpectToastsClearOfStacks(standin::Toolkit& toolkit, std::initializer_list<Stack> stacks) {
  const double height = toolkit.find("GameTipsFrame1")->rect().h;
  for (const Stack& stack : stacks) {
    Show(stack.beneath);
    Show(stack.over);
    const double top = ToastTop(UIFrameMgr->GetTopModalFrame(), height);
    for (const char* window : {stack.beneath, stack.over})
      ExpectFlightClearOf(toolkit, *toolkit.find(window), top);
    Hide(stack.over);
    Hide(stack.beneath);
  }
}

TEST_F(Boxes, ToastsCrossNoWindowOpenOverAnother) {
  ExpectToastsClearOfStacks(machine().toolkit(), {{"DeathFrame", "AchievementFrame"},
                                                  {"ExtremityDeathFrame", "AchievementFrame"},
                                                  {"GameSetFrame", "NickModifyFrame"}});
}

using DesktopBoxes = DesktopTest;

TEST_F(DesktopBoxes, ToastsCrossNoWindowOpenOverAnother) {
  ExpectToastsClearOfStacks(machine().toolkit(), {{"GameSetFrame", "NickModifyFrame"}});
}

TEST_F(DesktopBoxes, ToastsCrossNoWindow) { ExpectToastsClearOfWindows(machine().toolkit()); }

TEST_F(Boxes, AReachedAchievementSlidesInAndOut) {
  Frame* toast = Ui("AchievementFinishTipsFrame");
  UpdateAchievementFinishTips(1000);
  EXPECT_FALSE(toast->IsShown());

  play("answer getAchievementArryNum 99");
  UpdateAchievementFinishTips(1000);
  play("wait 2.9\nexpect PlayAchievementBtnRewardTag shown");
  EXPECT_EQ(toast->GetRealBottom(), 100);
  playState.AchievementFrameType = AchievementScope::Account;
  play("tap AchievementFinishTipsFrame\nexpect AchievementFrame shown\nwait 0.6");
  EXPECT_EQ(playState.AchievementFrameType, AchievementScope::World);
  EXPECT_FALSE(toast->IsShown());
}

// A reached achievement's toast, which can be tapped, is drawn over the toasts that rise across it.
TEST_F(Boxes, AReachedAchievementStaysOverRisingToasts) {
  play("answer getAchievementArryNum 99");
  UpdateAchievementFinishTips(1000);
  ShowGameTips("一条提示");
  play("wait 0.3");
  const std::vector<standin::Widget*>& order = machine().toolkit().layers();
  const auto place = [&](std::string_view name) {
    return std::ranges::find_if(order, [&](const standin::Widget* layer) { return layer->name == name; });
  };
  ASSERT_NE(place("GameTipsFrame1"), order.end());
  EXPECT_GT(place("AchievementFinishTipsFrame"), place("GameTipsFrame1"));
}

TEST_F(Boxes, NoDialogFollowsTheEndOfACustomGame) {
  roomState.IsCustomGameEnd = true;
  play("call RSConnectLost 2\nexpect RSConnectLostFrame hidden");
}

using LoadingScreen = GameTest;

TEST_F(LoadingScreen, FollowsTheProgressAndGivesWayToTheLobbyOnFailure) {
  const auto travelled = [] {
    return Ui("LoadProgressBarSmoke")->GetRealRight() - Ui("LoadProgressBar")->GetRealLeft();
  };
  play("event GE_LOAD_PROGRESS loadprogress.progress=-1\nexpect LobbyFrame hidden\n");
  Show("LoadingFrame");
  play("event GE_LOAD_PROGRESS loadprogress.progress=50\nevent GE_LOAD_COMPLETE");
  EXPECT_EQ(travelled(), 550);
  play(
      "event GE_LOAD_PROGRESS loadprogress.progress=-1\nexpect LoadingFrame hidden\nexpect LobbyFrame shown");
  Show("LoadingFrame");
  EXPECT_EQ(travelled(), 0);
}

}  // namespace
}  // namespace vorn::mobile
