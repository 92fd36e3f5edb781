// The item painters and helpers, the hidden interface and the guide's widgets.
#include "ui/mobile/common/helpers.h"

#include <gmock/gmock.h>

#include <map>
#include <span>

#include "host/client_backpack.h"
#include "standin/services/archives/archives.h"
#include "standin/services/items/grid_space.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/common/account_items.h"
#include "ui/mobile/common/bounce.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/shared/durability.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;

constexpr ItemId kBread = 12502;
constexpr ItemId kWoodenPickaxe = 11011;
constexpr ItemId kRoleUnlockBox = 12949;

class Helpers : public GameTest {
 protected:
  // Each TEST_F body starts inside an open world, so its first line may already fill slots and run
  // scripts.
  Helpers() { play("start world"); }

  // Sets a slot straight through the script registry. Item 0 with count 0 empties it, which the
  // refill test uses to clear the hand between rounds.
  void put(GridIndex grid, ItemId item, int count) { registry().call("Standin_SetGrid", grid, item, count); }
};

TEST(Rules, DaysBandsAndBouncesTurnAtTheirEdges) {
  // A day is 86400 seconds: 86399 is the last second of one day, 86400 the first of the next and
  // 172799 the last of that same day.
  EXPECT_FALSE(IsSameDay(86399, 86400));
  EXPECT_TRUE(IsSameDay(86400, 172799));

  EXPECT_EQ(DurabilityColor(DurabilityRatio(80, 100)), (Color{0, 128, 0}));
  EXPECT_EQ(DurabilityColor(DurabilityRatio(20, 100)), (Color{255, 0, 0}));
  // A durability below zero is clamped, so a bar never gets a negative share.
  EXPECT_EQ(DurabilityRatio(-3, 100), 0);

  // Rising by two takes 12 to 14, and the next step stops at 15 instead of reaching 16. The third
  // call already falls. The direction is kept in the object, so setting the offset to 1 goes on
  // falling to 0 before it rises to 2.
  Bounce bounce{.offset = 12};
  EXPECT_THAT((std::array{bounce.advance(), bounce.advance(), bounce.advance()}), ElementsAre(14, 15, 14));
  bounce.offset = 1;
  EXPECT_THAT((std::array{bounce.advance(), bounce.advance()}), ElementsAre(0, 2));
}

TEST_F(Helpers, ASlotShowsCountGlowAndWearOnlyWhereTheyTellSomething) {
  Frame* icon = Ui("GetAccountItemTipsFrameIcon");
  Frame* count = Ui("GetAccountItemTipsFrameNum");
  Frame* bar = Ui("PlayerExpBarExp");
  const auto glows = [&] { return static_cast<standin::Widget*>(icon)->look.glow; };
  put(0, kBread, 3);
  put(1, kWoodenPickaxe, 1);

  UpdateItemIconCount(icon, count, bar, 0);
  EXPECT_EQ(count->GetText(), "3");
  // One undamaged, plain tool has nothing to tell: no number, no wear bar, no glow.
  UpdateItemIconCount(icon, count, bar, 1);
  EXPECT_EQ(count->GetText(), "");
  EXPECT_FALSE(bar->IsShown() || glows());

  // Half the durability is expected to give a bar about 36 wide, and a single enchantment is
  // enough for the glow.
  registry().call("Standin_SetDurability", 1, ClientBackpack->getGridMaxDuration(1) / 2);
  registry().call("Standin_Enchant", 1, 101);
  UpdateItemIconCount(icon, count, bar, 1);
  EXPECT_TRUE(bar->IsShown() && glows());
  EXPECT_NEAR(bar->GetWidth(), 36, 1);

  // Slot 2 is empty, while the widgets still show the pickaxe's bar and glow. The update has to
  // clear what the previous item left behind.
  UpdateItemIconCount(icon, count, bar, 2);
  EXPECT_FALSE(bar->IsShown() || glows());
}

TEST_F(Helpers, AnIngredientShowsEvenACountOfOneUnlessItIsLacking) {
  Frame* count = Ui("GetAccountItemTipsFrameNum");
  Frame* lack = Ui("PlayAchievementBtnRewardTag");
  standin::Stack bread = standin::Stack::Of(kBread, 1);
  for (const bool enough : {true, false}) {
    // The enough flag belongs to the stack, and the put helper passes only an item and a count, so
    // the stack goes directly into the grid space. Lacking comes second, so the count and the tag
    // must both change from the state that the first round left.
    bread.enough = enough;
    service<standin::GridSpace>().set(0, bread);
    UpdateCratingItemIconCount(Ui("GetAccountItemTipsFrameIcon"), count, Ui("PlayerExpBarExp"), 0, lack);
    EXPECT_EQ(count->GetText(), enough ? "1" : "");
    EXPECT_EQ(lack->IsShown(), !enough);
  }
}

TEST_F(Helpers, OnlyAKnownSkinReplacesTheRolesHead) {
  auto* icon = static_cast<standin::Widget*>(Ui("GuideTipsFrameHeadIcon"));
  SetHeadIcon(icon, 3, 1);
  EXPECT_EQ(icon->look.texture, "ui/roleicons/11.png");
  // The icon still shows 11.png from the known skin. An unknown skin must therefore put back the
  // picture of role 3, not merely leave the icon alone.
  SetHeadIcon(icon, 3, 777);
  EXPECT_EQ(icon->look.texture, "ui/roleicons/3.png");
}

TEST_F(Helpers, OnlyANewerVersionOfACopiedWorldIsAnUpdate) {
  // The pointer leads to the stored world, so these edits are what the lookup finds. Version 3
  // beats the copy's 2, an equal version does not, and 43 has no copy to update.
  WorldDesc* copy = service<standin::ArchiveService>().find(standin::kFirstWorldId);
  copy->fromowid = 42;
  copy->shareVersion = 2;
  EXPECT_TRUE(hasUpdate2ShareVersion(42, 3));
  EXPECT_FALSE(hasUpdate2ShareVersion(42, 2));
  EXPECT_FALSE(hasUpdate2ShareVersion(43, 3));
}

TEST_F(Helpers, AnEmptyHandIsRefilledFromTheBarBeforeThePack) {
  // Three stacks of bread, 15 in all: 7 and 3 in the pack at grids 7 and 3, and 5 on the bar at
  // 1005. The selected slot is 1001, which starts empty.
  play("call Standin_SetGrid 7 12502 7\ncall Standin_SetGrid 3 12502 3\ncall Standin_SetGrid 1005 12502 5");
  playState.ShortCut_SelectedIndex = 1;
  EXPECT_EQ(GetItemNum2Id(kBread), 15);
  // The bar's 5 come first, then the pack from its lowest slot (3, then 7), and at last nothing.
  // The second call in each round finds the hand filled and must change nothing. Emptying the hand
  // destroys that bread, so the next round has to find another stack.
  for (const int expected : {5, 3, 7, 0}) {
    registry().call("AutoAddCurShortCutItem", kBread);
    registry().call("AutoAddCurShortCutItem", kBread);
    EXPECT_EQ(ClientBackpack->getGridNum(SHORTCUT_START_INDEX + 1), expected);
    put(SHORTCUT_START_INDEX + 1, 0, 0);
  }
}

TEST_F(Helpers, AnItemMovedOntoAnotherSendsThatOneToThePackFirst) {
  constexpr ItemId kStone = 104;
  put(SHORTCUT_START_INDEX, kBread, 5);
  put(SHORTCUT_START_INDEX + 1, kStone, 3);
  // The three stones are looted out of 1001 before two pieces of bread are placed there. The stone
  // count afterwards proves that they moved and were not overwritten.
  play("call OtherAddItem 1000 1001 2");
  EXPECT_THAT(callsOf("lootItem"), ElementsAre("1001 3"));
  EXPECT_THAT(callsOf("placeItem"), ElementsAre("1000 1001 2"));
  EXPECT_EQ(ClientBackpack->getGridItem(SHORTCUT_START_INDEX + 1), kBread);
  EXPECT_EQ(ClientBackpack->getGridNum(SHORTCUT_START_INDEX + 1), 2);
  EXPECT_EQ(GetItemNum2Id(kStone), 3);

  // Slot 1004 is empty, so nothing is looted first. The three remaining pieces join the two moved
  // before, and the total is still 5.
  play("call OtherAddItem 1000 1004 3");
  EXPECT_THAT(callsOf("lootItem"), ElementsAre());
  EXPECT_EQ(GetItemNum2Id(kBread), 5);
}

TEST_F(Helpers, AChestIsDrawnByItsWeights) {
  std::map<std::pair<ItemId, int>, int> drawn;
  for (int i = 0; i < 4000; ++i) {
    const Grant grant = RandomUseSpecialItem(kRoleUnlockBox);
    ++drawn[{grant.item, grant.count}];
  }
  // The size is checked before the lines below, because indexing a map adds a missing key and
  // would hide an outcome that was never drawn.
  EXPECT_EQ(drawn.size(), 4);
  // The chance is the product of two weights: 0.7 times 0.75 of 4000 draws is 2100, and 0.3 times
  // 0.5 is 600. The margins are more than four standard deviations, so chance alone hardly ever
  // fails the test.
  EXPECT_NEAR((drawn[{12961, 1}]), 4000 * 0.7 * 0.75, 150);
  EXPECT_NEAR((drawn[{12962, 1}]), 4000 * 0.3 * 0.5, 100);
  // An item that isn't a chest yields an empty grant.
  EXPECT_EQ(RandomUseSpecialItem(kBread), Grant{});
}

TEST_F(Helpers, TheRoleBoxGivesAnUnlockItemAboutHalfTheTime) {
  // The hook gives bread, so uses that went through it can be told from the box's other results by
  // the 12502 in the recorded call. About 490 of 1000 are expected, with a margin of nearly four
  // standard deviations.
  hooks.RandomGetUnlockRoleItem.fill([] { return std::optional<ItemId>(kBread); });
  for (int i = 0; i < 1000; ++i) AccountItemUse(0, kRoleUnlockBox, CurMainPlayer);
  EXPECT_NEAR(std::ranges::count(callsOf("useSpecialItem"), "0 12502 1"), 490, 60);
}

TEST_F(Helpers, OnlyARoomsOwnerTellsTheGuestsOfGoingAway) {
  // The same GameStop call runs under both settings, so the setting alone decides whether the
  // guests are told. After the owner's message the play screen is still up a second later.
  play(R"(call Standin_SetMultiPlayer 2
          call GameStop
          expect-no-call sendToClientKickInfo
          call Standin_SetMultiPlayer 3
          call GameStop
          expect-call sendToClientKickInfo 3
          wait 1
          expect PlayMainFrame shown)");
}

// The walks over these lists skip an unknown name without a word.
TEST_F(Helpers, EveryListedPanelAndOverlayIsDeclared) {
  using Names = std::span<const std::string_view>;
  // The lists are wrapped in spans so that one loop can take them all. A failure prints the name
  // that getglobal didn't find.
  for (const Names list : {Names(t_UIName), Names(t_allFrame), Names(t_BackMainMenuNeedHideFrame),
                           Names(t_DeathNeedHideFrame)}) {
    for (const std::string_view name : list) EXPECT_NE(getglobal(name), nullptr) << name;
  }
}

TEST_F(Helpers, AHiddenInterfaceComesBackOnATapWhileItsHintShows) {
  Show("ExtremityTipsFrame");
  play("call Standin_EnterMap 1");
  HideAllUI();
  // The first tap, after 1.5 seconds, leaves the interface hidden. The second, half a second
  // later, brings it back together with the task frame, and the host is told through both calls.
  play(R"(expect ExtremityTipsFrame hidden
          expect InstanceTaskFrame hidden
          wait 1.5
          tap 640 300
          expect PlayMainFrame hidden
          wait 0.5
          tap 640 300
          expect-call setUIHide false
          expect-call appalyGameSetData
          expect PlayMainFrame shown
          expect InstanceTaskFrame shown
          expect UIHideFrame hidden)");

  // Confirming a lost connection has to end the hidden state as well, without any tap on the
  // screen itself.
  HideAllUI();
  play("call RSConnectLost 2\ntap RSConnectLostFrameConfirmBtn\nexpect UIHideFrame hidden");
}

TEST_F(Helpers, MasksWaitForTheBubbleButNeverForGood) {
  const auto say = [] { SetGuideTipsInfo(kBubbleOffScreen, 65, BubbleSlide::Rightwards, "一\n二\n三"); };
  // The bubble starts off screen and slides in. The click flag is still off after 0.15 seconds and
  // on at 0.2, and three lines of text make the background 100 high.
  say();
  play("wait 0.15");
  EXPECT_FALSE(guideState.NoviceClickSwitch);
  play("wait 0.05");
  EXPECT_TRUE(guideState.NoviceClickSwitch);
  EXPECT_EQ(Ui("GuideTipsFrameBkg")->GetHeight(), 100);

  // With the bubble already in place, new text must not start the slide again, or the flag would
  // go off for each text.
  say();
  EXPECT_TRUE(guideState.NoviceClickSwitch);
  EXPECT_EQ(Ui("GuideTipsFrame")->GetRealLeft(), 10);

  // Hiding the guide resets the bubble, so the next text slides in anew and the flag waits again.
  HideGuideFingerFrame();
  say();
  EXPECT_FALSE(guideState.NoviceClickSwitch);
}

TEST_F(Helpers, TheFingerSlidesFadesAndStartsOverOrPulses) {
  const Frame* finger = Ui("GuideFingerFrameFinger");
  // The slide starts at 600 and after two seconds stands at 720, partly faded. By 3.35 seconds it
  // has begun again at 600, fully opaque.
  SetGuideFingerInfo({.x = 600, .y = 250, .motion = FingerMotion::SlideRight, .distance = 100});
  play("wait 2");
  EXPECT_EQ(finger->GetRealLeft(), 720);
  EXPECT_LT(finger->GetBlendAlpha(), 1);
  play("wait 1.35");
  EXPECT_EQ(finger->GetRealLeft(), 600);
  EXPECT_EQ(finger->GetBlendAlpha(), 1);

  // Without a motion the finger stays in place and pulses, with no arrow. A quarter of a second
  // in, the ring that started from a size of 100 measures 85.
  SetGuideFingerInfo({.x = 882, .y = 660, .ringSize = 100});
  play("wait 0.25\nexpect GuideFingerFrameArrow hidden");
  EXPECT_NEAR(finger->GetWidth(), 70.5, 0.01);
  EXPECT_NEAR(Ui("GuideFingerFrameEffect")->GetWidth(), 85, 0.01);
}

}  // namespace
}  // namespace vorn::mobile
