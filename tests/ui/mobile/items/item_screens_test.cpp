/*
 * Scripts tap through the pack, the crafting screens, the armour page and the item card, and the
 * tests compare the frames shown and the calls recorded by the host. Many taps are raw coordinates
 * on the 1280 by 720 screen, so moving a button in the layout can break a test whose logic is
 * sound. The lessons at the end run in the tutorial world with the step display switched off.
 * Their walk() plays one script after another and checks the current step and the flags of the
 * steps around it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/account_manager.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/item_test.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/items/crafting_table.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;

using ItemScreens = ItemTest;

TEST(ProductDescription, LosesOnlyARealFirstColourCode) {
  // The first code is taken out wherever it occurs again, so both reds vanish and the green stays.
  // A # before a digit, a #c without hex digits and a code cut short are plain text and must
  // survive.
  const std::pair<const char*, const char*> cases[] = {
      {"#cff0000红#n和#c00ff00绿#cff0000红", "红#n和#c00ff00绿红"},
      {"第#1号木板，#cff0000红", "第#1号木板，#cff0000红"},
      {"#c红色的木板", "#c红色的木板"},
      {"木板#cff", "木板#cff"},
      {"木板", "木板"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(WithoutFirstColor(text), shown);
}

// Where the HUD's shortcut bar and backpack button show through an item screen, the screen's own ground lies
// under them; with the interface hidden, that ground is seen and takes the touch.
TEST_F(ItemScreens, TheWindowsOntoTheHudShowNoWorldWhenItIsHidden) {
  Hide("PlayShortcut", "PlayMainFrameBackpack");
  Show("CraftingTableFrame");
  standin::Toolkit& toolkit = machine().toolkit();
  for (const standin::Point window : {standin::Point{400, 674}, standin::Point{900, 674}}) {
    // The target may be a child of the screen, hence the test for being within it. The null check
    // comes first because the next line dereferences it.
    const standin::Widget* target = toolkit.input().targetAt(window);
    ASSERT_NE(target, nullptr) << window.x;
    EXPECT_TRUE(target->isWithin(*toolkit.find("CraftingTableFrame"))) << window.x;
  }
}

TEST_F(ItemScreens, TheCraftingTablesChoiceFollowsItsRecipeThroughTheList) {
  play("give 207 2");
  Show("CraftingTableFrame");
  play("tap 240 115\nexpect CraftingTableFrameCraftingFrameName text 木棍");
  // The planks add recipes ahead of the chosen one, so its mark has to move from the first place
  // to the third. A choice kept by position would now make something else.
  play("give 206 4\nexpect NormalProductBoxItem1ContentBoxTexture hidden");
  play("expect NormalProductBoxItem3ContentBoxTexture shown\ntap 1080 435");
  // The sticks were made from the two 207s, and all four planks are left: the chosen recipe ran,
  // not another one for sticks. With its material gone, the next tap makes nothing.
  EXPECT_EQ(grids().holdings(), (standin::ItemCounts{{kPlanks, 4}, {kStick, 4}}));

  play(
      "tap 1080 435\nexpect-no-call craftItem\ntap CraftingTableFrameEquipBtn\nexpect MItemTipsFrame hidden");
  EXPECT_EQ(Ui("CraftingTableFrameCraftingFrameName")->GetText(), "");
  play("tap CraftingTableFrameCloseBtn\ngive 206 1\nexpect-no-call updateProductContainer");
}

// How each screen tells the host what its preview is for: a choice's enough flag, 0 with none, and its own
// mark when it empties the preview.
TEST_F(ItemScreens, EachCraftingScreenMarksItsEmptiedPreview) {
  // Four planks are enough for the choice made in the second step, hence its leading 1. The
  // scripts continue from one another, so their order matters. The 4000 belongs to the table's
  // preview and the 2000 to the pack's.
  put(0, kPlanks, 4);
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"call Standin_TapBlock 800", {"0 4000 -1", "0 4000 0"}},
      {"tap 240 115", {"1 4000 1"}},
      {"tap CraftingTableFrameEquipBtn", {"0 4000 -1", "0 4000 0"}},
      {"tap CraftingTableFrameCloseBtn", {"0 4000 -1"}},
      {"tap PlayMainFrameBackpack\ntap BackpackFrameMakeBtn", {"0 2000 0"}},
      {"tap BackpackFramePackBtn", {"0 2000 1"}}};
  for (const auto& [script, calls] : cases) {
    play(script);
    EXPECT_EQ(callsOf("updateCraftContainer"), calls) << script;
  }
}

TEST_F(ItemScreens, MakingIntoFullBagsIsRefusedAndCostsNothing) {
  fillWithStone(BACKPACK_START_INDEX);
  fillWithStone(SHORTCUT_START_INDEX);
  put(0, kPlanks, 5);
  play("tap 882 660\ntap 78 403\ntap 200 150\ntap 1117 410");
  // Making the table uses 4 of the 5 planks, and the fifth would still hold the only slot that
  // isn't stone. There is no room, so the error sounds and no plank is spent.
  EXPECT_THAT(callsOf("playSound2D"), ElementsAre("sounds/ui/info/crafting_error.ogg 1"));
  EXPECT_EQ(grids().getGridNum(0), 5);

  put(0, kPlanks, 4);
  play("tap 1117 410");
  EXPECT_EQ(grids().getGridItem(0), kCraftingTableItem) << "the materials' own slot is room enough";
}

TEST_F(ItemScreens, ArmorStaysOnWhenTheBagsAreFull) {
  fillWithStone(BACKPACK_START_INDEX);
  fillWithStone(SHORTCUT_START_INDEX);
  put(EQUIP_START_INDEX, kHelmet, 1);
  // The helmet was put straight into its slot, since the full bags have no room for it. Taking it
  // off must send no swap, though the card still closes.
  play("tap 882 660\ntap 80 530\ntap BackpackFrameRoleFrameEquipGrid1\ntap MItemTipsFramePlaceBtn");
  play("expect-no-call swapItem\nexpect MItemTipsFrame hidden");
}

// The share follows the points as the tips write them, also where rounding them is a close call.
TEST_F(ItemScreens, TheArmorTipsAgreeWithThemselves) {
  put(EQUIP_START_INDEX, kHelmet, 1);
  play("tap 882 660\ntap 80 530\ntap BackpackFrameRoleFrameArmor");
  const struct {
    int durability;
    const char* text;
  } kCases[] = {{80, "护甲：1.0，减少5%"}, {20, "护甲：0.2，减少1%"}, {60, "护甲：0.8，减少4%"}};
  // These cases fit one point for 80 durability and 5% a point. 20 and 60 give 0.25 and 0.75,
  // written as 0.2 and 0.8, and the shares 1% and 4% match those written figures.
  for (const auto& [durability, text] : kCases) {
    play(fmt::format("call Standin_SetDurability {} {}", EQUIP_START_INDEX, durability));
    play(fmt::format("expect BackpackFrameRoleFrameArmorTipsDesc text {}", text));
  }
}

TEST_F(ItemScreens, TheCardActsOnlyOnTheItemThatItShows) {
  // The card is opened for the first slot, and then the second slot is tapped. The button still
  // has to use what the card shows, the 12963 in slot 1000, not the bread.
  play("give 12963 1\ngive 12502 1\ntap ToolShortcut1\ntap TipsFrameType1\ntap ToolShortcut2");
  play("tap MItemTipsFramePlaceBtn");
  EXPECT_THAT(callsOf("useSpecialItem"), ElementsAre("1000 12963 1"));

  // This time the item is replaced beneath the open card. Nothing may be used, and the card
  // closes.
  play("give 12963 1\ntap ToolShortcut1\ntap TipsFrameType1\ncall Standin_SetGrid 1000 206 9");
  play("tap MItemTipsFramePlaceBtn\nexpect-no-call useSpecialItem\nexpect MItemTipsFrame hidden");
}

TEST_F(ItemScreens, TheCardGrowsByItsSections) {
  // Puts the item into slot 0 and returns the height that the card takes for it. The stack is set
  // directly so that it can carry enchantments without a definition.
  const auto heightFor = [&](ItemId item, std::vector<int> enchants) {
    standin::Stack stack = standin::Stack::Of(item, 1);
    stack.enchants = std::move(enchants);
    grids().set(0, stack);
    SetMTipsInfo(0, "StorageLeftBoxItem1");
    return Ui("MItemTipsFrame")->GetHeight();
  };
  EXPECT_EQ(heightFor(14001, {}), 115 + 93);
  // Materials go two to a row of 47, so three need two rows: 115 + 18 + 94 + 93 is 320.
  EXPECT_EQ(heightFor(12051, {}), 115 + 18 + 2 * 47 + 93) << "three materials";
  // The undefined 9999 still takes up its line of 29, but the line itself is hidden, as the check
  // below shows.
  EXPECT_EQ(heightFor(kPickaxe, {9999, 603}), 62 + 2 * 29 + 24 + 18 + 47 + 93);
  play("expect MItemTipsFrameEnchant1 hidden\nexpect MItemTipsFrameEnchant2 shown");
}

TEST_F(ItemScreens, ALongPressCardStaysOnTheScreenAndOffTheFinger) {
  const Frame* card = Ui("MItemTipsFrame");
  // Buttons close to different edges of the screen, so the card can't use the same side for each.
  for (const char* name : {"BackpackFrameCloseBtn", "BackpackFramePackFrameItem10", "ToolShortcut1"}) {
    Frame* button = Ui(name);
    ShowLongPressItemCard(button, kPickaxe);
    // The card's edge meets the button's, directly above or below it, so the pressed spot stays
    // uncovered.
    EXPECT_TRUE(card->GetRealBottom() == button->GetRealTop() ||
                card->GetRealTop() == button->GetRealBottom());
    EXPECT_TRUE(card->GetRealLeft() >= 0 && card->GetRealRight() <= 1280 && card->GetRealTop() >= 0) << name;
    EXPECT_FALSE(IsShown("TipsBkgFrame"));
  }
}

TEST_F(ItemScreens, AnItemWithoutADefinitionIsReportedAndHasNoCard) {
  put(0, 77777, 1);
  // The error is logged as soon as the slot is filled, before any screen is opened.
  EXPECT_THAT(machine().log().takeErrors(), ElementsAre("no item 77777"));
  play("tap 882 660\ntap BackpackFramePackFrameItem1\nexpect MItemTipsFrame hidden");
}

TEST_F(ItemScreens, APaletteEntryIsNeverTakenForAShortcutSlot) {
  restart();
  play("start world creative\ntap 882 660\ntap CreateBoxItem1");
  // A palette entry lies in no grid. Without this mark, its index could be read as a slot of the
  // bar and the card would act on the wrong item.
  EXPECT_EQ(cardState.tipsGridIndex, kNoGrid);
  play("tap TipsFrameType1\nexpect MItemTipsFrame shown\ntap 1200 680\nexpect MItemTipsFrame hidden");
}

// The lessons, without the step machine that shows them.
class ItemLessons : public ItemTest {
 protected:
  ItemLessons() {
    restart();
    // An empty hook in place of the step display, set before the tutorial world is entered, so
    // that no lesson appears on its own.
    hooks.ShowCurNoviceGuideTask.fill([] {});
    play("start lobby\ncall Standin_AddTutorialWorld");
    Hide("LobbyFrame");
    AccountManager->requestEnterWorld(NewbieWorldId);
    play("wait 2");
    // The lessons tap the bar and the backpack button, so both are shown by hand.
    Show("PlayShortcut", "PlayMainFrameBackpack");
  }

  static void beginAt(int step) { AccountManager->setCurNoviceGuideTask(step); }

  // Plays each script and expects its step. Of the steps passed on the way, just those before it are done.
  void walk(int first, std::initializer_list<std::pair<const char*, int>> legs) {
    beginAt(first);
    for (const auto& [script, step] : legs) {
      play(script);
      // On a failure this leaves walk() alone, and the calling test goes on.
      ASSERT_EQ(AccountManager->getCurNoviceGuideTask(), step) << script;
      // Going from 8 to 9, flag 8 must be set while 9 and 10 are clear. If a script leads back to
      // 8, its flag must be cleared again, which is why flags are compared in both directions.
      for (int other = first; other <= step + 1; ++other) {
        EXPECT_EQ(HasGuideFlag(GuideKey(GuideStep{other})), other < step) << script << ", step " << other;
      }
    }
  }
};

TEST_F(ItemLessons, MakingTheCraftingTable) {
  // Going back a screen also goes back a step: from making to the pack is 10 to 9, and closing the
  // pack is 9 to 8. The finger stays hidden until there are planks to make the table from.
  walk(8, {{"tap 882 660", 9},
           {"tap 78 403", 10},
           {"tap BackpackFramePackBtn", 9},
           {"tap 78 403\ntap 65 85", 8},
           {"tap 882 660\ntap 78 403\nexpect GuideFingerFrame hidden", 10},
           {"give 206 10\nexpect GuideFingerFrame shown", 10},
           {"tap 200 150\ntap 1117 410", 11},
           {"tap 80 530\nexpect BackpackFrameRoleFrame hidden", 11}});
}

TEST_F(ItemLessons, TakingTheTableInHand) {
  put(6, kCraftingTableItem, 1);
  // Slot 6 is the seventh item on the screen. Step 13 needs the pack closed and the table's slot
  // selected: choosing another slot falls back to 12, and choosing the table's again returns to
  // 13.
  walk(12, {{"tap 882 660\nexpect BackpackFramePackFrameItem7ContentFinger shown", 12},
            {"hold BackpackFramePackFrameItem7 1\nexpect-no-call discardItem", 12},
            {"tap ToolShortcut2\nexpect BackpackFramePackFrameItem7ContentEffect hidden", 12},
            {"tap 78 403\nexpect BackpackFrame hidden\nexpect ToolShortcut2ContentFinger hidden", 13},
            {"tap ToolShortcut1\nexpect ToolShortcut2ContentFinger shown", 12},
            {"tap ToolShortcut2\nexpect ToolShortcut2ContentEffect shown", 13}});
}

TEST_F(ItemLessons, MakingThePickaxe) {
  // Opening the table at step 14 moves on to the next step at once, so the walk below starts from
  // 15.
  beginAt(14);
  Show("CraftingTableFrame");
  EXPECT_EQ(CurGuideStep(), GuideStep::MakePickaxe);
  walk(15, {{"give 206 3\ngive 11323 2\nexpect GuideFingerFrame shown", 15},
            {"tap CraftingTableFrameBuildBtn\nexpect GuideFingerFrame hidden", 15},
            {"tap 65 85", 14}});
  Show("CraftingTableFrame");
  walk(15, {{"tap 240 115\ntap 1080 435", 16}});
}

TEST_F(ItemLessons, TakingTheBreadInHand) {
  put(SHORTCUT_START_INDEX + 3, kBreadItem, 2);
  // The bread lies in the fourth slot. Opening and closing the pack keeps step 18, but selecting
  // another slot goes back to 17.
  walk(17, {{"tap ToolShortcut4", 18}, {"tap 882 660\ntap 65 85", 18}, {"tap ToolShortcut1", 17}});
}

TEST_F(ItemLessons, WearingTheHelmet) {
  put(0, kHelmet, 1);
  // Each screen opened adds a step and each one closed takes it back: the card 23 to 22, the role
  // page to 21, the pack to 20. Putting the helmet on brings 24, and from there closing the pack
  // leads on to 25 instead of back.
  walk(20, {{"tap 882 660", 21},
            {"tap 80 530", 22},
            {"tap 222 315", 23},
            {"tap MItemTipsFrameIcon", 22},
            {"tap 222 315\ntap 78 403", 21},
            {"tap 80 530\ntap 222 315\ntap 65 85", 20},
            {"tap 882 660\ntap 80 530\ntap 222 315\ntap 997 290", 24},
            {"tap 65 85", 25}});
}

TEST_F(ItemLessons, TheBarRisesIntoPlace) {
  Frame* bar = Ui("PlayShortcut");
  // The flag starts the rise. The bar first sits 75 below its place, with its bottom at 795, and
  // reaches 720 within the next half second. It then clears the flag itself, so the rise doesn't
  // run again.
  shortcutState.ShortCutNoviceShow = true;
  play("wait 0.1");
  EXPECT_EQ(bar->GetRealBottom(), 720 + 75);
  play("wait 0.5");
  EXPECT_EQ(bar->GetRealBottom(), 720);
  EXPECT_FALSE(shortcutState.ShortCutNoviceShow);
}

}  // namespace
}  // namespace vorn::mobile
