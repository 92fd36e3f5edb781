// The workstations, the trader and the mount when something goes wrong: nobody pays for nothing, and no item
// is lost or doubled.
#include <fmt/core.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_backpack.h"
#include "host/workshop.h"
#include "standin/services/world/actors.h"
#include "support/game_test.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr ItemId kIron = 11209, kSword = 12003, kBread = 12502, kSaddle = 12260;
constexpr int kWelcomeCoins = 50;

class StationsTest : public GameTest {
 protected:
  StationsTest() { play("start world"); }

  void fillBags() {
    // Far more than the bags hold, so every free slot ends up taken. Stacks that must keep some
    // room have to be placed before this call. Settling lets the game handle the changes before
    // the test goes on.
    ClientBackpack->addItem(505, 10'000);
    machine().settle();
  }

  // At the anvil: a sword worn down to 10 of 250, to be mended with two ingots.
  void chooseWornSwordAndIron() {
    // The 700 experience are 7 stars, enough for the repair.
    play(R"(call Standin_AddExp 700
            call Standin_SetGrid 0 12003 1
            call Standin_SetDurability 0 10
            call Standin_SetGrid 1 11209 2
            call Standin_TapBlock 824
            tap WaitRepairBoxItem1
            tap RepairStuffBoxItem1)");
  }

  void placeForFusion(std::initializer_list<int> main, std::initializer_list<int> secondary) {
    // The counter runs along with the two lists: the sword in grid 0 gets the main attributes and
    // the one in grid 1 the secondary. The script then places them in that order, top box first,
    // which settles which sword survives.
    for (GridIndex grid = 0; const auto& ids : {main, secondary}) {
      registry().call("Standin_SetGrid", grid, kSword, 1);
      for (const int id : ids) registry().call("Standin_Enchant", grid, id);
      ++grid;
    }
    play(R"(call Standin_TapBlock 833
            tap EnchantTopBoxItem1
            tap MItemTipsFramePlaceBtn
            tap EnchantBottomBoxItem1
            tap MItemTipsFramePlaceBtn)");
  }
};

TEST_F(StationsTest, FurnaceGivesOnlyWhatTheBagsCanTake) {
  // The 60 ingots go in first, so their stack still has room for 4 once the rest is full. Of the
  // 10 in the furnace 4 come out and 6 stay, and the second tap only reports full bags.
  play("call Standin_SetGrid 0 11209 60");
  fillBags();
  play(R"(call Standin_TapBlock 802
          call Standin_SetGrid 9002 11209 10
          tap FurnaceFrameFurnaceItem3
          wait 1)");
  EXPECT_TRUE(toasted("获得4个"));
  play("tap FurnaceFrameFurnaceItem3\nwait 1");
  EXPECT_TRUE(toasted("背包已满"));
  EXPECT_EQ(GetItemNum2Id(kIron), 64);
  EXPECT_EQ(ClientBackpack->getGridNum(kFurnaceResult), 6);
}

TEST_F(StationsTest, FurnaceAsksForTheResultSlotWhateverTheInputMakes) {
  struct Case {
    const char *input, *result;
    bool asked;
  };
  // The result 11209 raises no tip over input 401 but does over 11200, and with an empty input
  // there is none.
  for (const auto& [input, result, asked] :
       {Case{"401 1", "11209 1", false}, Case{"401 1", "11201 1", true}, Case{"11200 1", "11209 1", true},
        Case{"0 0", "11209 1", false}}) {
    SCOPED_TRACE(input);
    play(fmt::format("call Standin_TapBlock 802\ncall Standin_SetGrid 9000 {}\ncall Standin_SetGrid 9002 {}",
                     input, result));
    EXPECT_EQ(Ui("FurnaceFrameTips3")->IsShown(), asked);
    // Both slots are emptied and the furnace is closed, so that no case inherits the last one's
    // tip.
    play("call Standin_SetGrid 9002 0 0\ncall Standin_SetGrid 9000 0 0\ntap FurnaceFrameCloseBtn");
  }
}

TEST_F(StationsTest, TooLittleMaterialMendsAPartForTheWholePrice) {
  chooseWornSwordAndIron();
  play(R"(expect RepairFrameDuration1 text 136/250
          tap RepairFrameRepairBtn)");
  // Two ingots restore 63 each, from 10 to 136. The stars fall from 7 to 1, so 6 were paid
  // although the sword is only partly mended.
  EXPECT_EQ(ClientBackpack->getGridDuration(0), 136);
  EXPECT_EQ(GetItemNum2Id(kIron), 0);
  EXPECT_EQ(StarsHeld(), 1);
}

// A name tip shown over the play screen moves clear of the price once the anvil opens under it.
TEST_F(StationsTest, TheAnvilsPriceShowsBesideATip) {
  play("call Standin_SetGrid 1000 11002 1\ntap ToolShortcut1\ncall Standin_TapBlock 824\nwait 0.05");
  // Without a visible tip the checks below would pass and prove nothing.
  ASSERT_TRUE(Ui("TipsFrame")->IsShown());
  for (const char* price : {"RepairFrameStarNum", "RepairFrameRepairBtn"})
    EXPECT_FALSE(Overlap(Ui("TipsFrame"), Ui(price))) << price;
}

TEST_F(StationsTest, MaterialThatRestoresNothingIsNeverSent) {
  // This changes the loaded definition itself, so it must come before the sword and the ingots are
  // chosen. Both ingots have to stay in the box.
  const_cast<ToolDef*>(DefMgr->getToolDef(kSword))->RepairAmount[0] = 0;
  chooseWornSwordAndIron();
  play(R"(expect RepairStuffBoxItem1ContentCount text 2
          tap RepairFrameRepairBtn
          expect-no-call repair)");
}

TEST_F(StationsTest, WhatLeavesTheBagsLeavesTheAnvil) {
  chooseWornSwordAndIron();
  // More of the same ingot leaves the choice standing. Once another item takes the ingots' slot,
  // the material is dropped and the button sends nothing. Removing the sword clears the rest.
  play(R"(give 11209 1
          expect RepairFrameDurTitle1 shown
          call Standin_SetGrid 1 505 9
          expect RepairFrameDurTitle1 hidden
          tap RepairFrameRepairBtn
          expect-no-call repair
          call Standin_SetGrid 0 0 0
          expect RepairFrameDurTitle hidden)");
}

TEST_F(StationsTest, ConversionNeedsCoinsAndTheServersConsent) {
  play("call Standin_AddExp 120000");
  Ui("StarConvertFrame")->Show();
  // The full 1200 shows while the conversion screen is open and shrinks to 999+ when it closes. In
  // between, the server's answer 3 stops the conversion. With 9 coins for a price of 10 the server
  // isn't even asked, and the shortfall box opens instead.
  play(R"(expect PlayerExpBarStarText text 1200
          answer notifyServerConsumeVornCoin 3
          tap StarConvertFrameConvertBtn
          expect-no-call starConvert
          call Standin_SetCoins 9
          tap StarConvertFrameConvertBtn
          expect-no-call notifyServerConsumeVornCoin
          expect StoreMsgboxFrameTitleIconText text 9/10
          tap StoreMsgboxFrameLeftBtn
          tap StarConvertFrameCloseBtn
          expect PlayerExpBarStarText text 999+)");
}

TEST_F(StationsTest, FullBagsCostNeitherStarsNorCoinsAtTheTrader) {
  fillBags();
  // Both ways to pay are tried. The first exchange has no stars and goes through the coin box; the
  // second has 4 stars and pays directly. Neither may take anything while there is no room for the
  // bread.
  play(R"(call Standin_TapMob 3010
          tap NpcTradeFrameRackGoods2
          tap NpcTradeFrameTradeShowExchange
          tap StoreMsgboxFrameRightBtn
          call Standin_AddExp 400
          tap NpcTradeFrameTradeShowExchange
          wait 1)");
  EXPECT_FALSE(toasted("成功"));
  EXPECT_EQ(CoinsHeld(), kWelcomeCoins);
  EXPECT_EQ(StarsHeld(), 4);
  EXPECT_EQ(GetItemNum2Id(kBread), 0);
}

TEST_F(StationsTest, TopUpBuysNothingThatSoldOutOrChangedUnderTheBox) {
  // The box is open when the goods behind it change: one mishap uses up the stock in 17003, the
  // other puts a sword there. Each gets its own trader, so the second doesn't start with the rack
  // that the first one spoiled.
  for (const auto& [trader, mishap] :
       {std::pair{3010, "Standin_SetDurability 17003 0"}, {3011, "Standin_SetGrid 17003 12003 1"}}) {
    registry().call("Standin_SpawnMob", trader, 3, 3);
    registry().call("Standin_TapMob", trader);
    play(std::string("tap NpcTradeFrameRackGoods2\ntap NpcTradeFrameTradeShowExchange\ncall ") + mishap);
    play("tap StoreMsgboxFrameRightBtn\ntap NpcTradeFrameCloseBtn");
    EXPECT_EQ(CoinsHeld(), kWelcomeCoins) << mishap;
  }
}

TEST_F(StationsTest, TopUpBuysNothingOnceTheTraderHasGone) {
  // These are the two buttons here that can lead to the coin box. The container closes while the
  // box is up, so the confirmation comes when there is no trade left to pay for.
  for (const std::string button : {"NpcTradeFrameTradeShowExchange", "NpcTradeFrameRefreshBtn"}) {
    play("call Standin_TapMob 3010\ntap NpcTradeFrameRackGoods2\ntap " + button);
    play("call Standin_CloseContainer\ntap StoreMsgboxFrameRightBtn\nexpect-no-call npcTrade");
    EXPECT_EQ(CoinsHeld(), kWelcomeCoins) << button;
  }
}

TEST_F(StationsTest, RefreshGetsCheaperAsGoodsSellOutButIsNeverFree) {
  play("call Standin_TapMob 3010");
  // Each pass sells out one more kind of goods. The price drops from 4 by one at a time and stops
  // at 1, however many more run out.
  for (int goods = 1; const char* price : {"4", "3", "2", "1", "1", "1"}) {
    registry().call("Standin_SetDurability", ObtainGrid(goods++), 0);
    play("call Standin_AddExp 1");
    EXPECT_EQ(Ui("NpcTradeFrameRefreshBtnCost")->GetText(), price);
  }
}

TEST_F(StationsTest, RackAndGearAreSavedWithTheWorld) {
  // One trade is left on the first goods, and taking it sells them out. The mount gets its gear in
  // slot 20001, the second gear slot.
  play(R"(give 206 16
          call Standin_TapMob 3010
          call Standin_SetDurability 17001 1
          tap NpcTradeFrameTradeShowExchange
          tap NpcTradeFrameCloseBtn
          call Standin_TapMob 3404
          call Standin_SetGrid 20001 12261 1
          tap RideFrameCloseBtn)");
  // A copy, not a reference: closing the world ends the original, and what is reopened can only be
  // what was saved in it.
  const standin::OpenWorld world = *machine().world();
  machine().closeWorld();
  machine().openWorld(world);
  play(R"(call Standin_TapMob 3010
          expect NpcTradeFrameRackGoods1Name text 已收满
          tap NpcTradeFrameCloseBtn
          call Standin_TapMob 3404)");
  EXPECT_EQ(ClientBackpack->getGridItem(HORSE_EQUIP_INDEX + 1), 12261);
}

TEST_F(StationsTest, GearStaysOnTheMountWhileTheBagsAreFullAndFallsWhenItDies) {
  fillBags();
  play(R"(call Standin_TapMob 3404
          call Standin_SetGrid 20000 12260 1
          tap RideFrameCurEquip1
          tap MItemTipsFramePlaceBtn)");
  // With no free slot the saddle can't come off, so the tap on the card's button must leave it
  // where it is.
  EXPECT_EQ(ClientBackpack->getGridItem(HORSE_EQUIP_INDEX), kSaddle);
  // Far more damage than the mount's 30 health. Its panel closes, and the saddle lies on the
  // ground as a prop.
  OpenedContainerMob->addHP(-1000);
  play("wait 0.2\nexpect RideFrame hidden");
  EXPECT_EQ(service<standin::Actors>().props().at(0).item, kSaddle);
}

TEST_F(StationsTest, GearListGrowsWithTheGearAndHealthIsRoundedUp) {
  // 30 less 19.8 leaves 10.2, which is shown as 11, so a mount that is barely alive never reads as
  // 0. Seven saddles take seven places in the list, and the plane widens to hold them.
  service<standin::Actors>().mobOfKind(3404)->addHP(-19.8);
  play(R"(give 12260 7
          call Standin_TapMob 3404
          expect EquipRideBoxItem7 shown
          expect EquipRideBoxItem8 hidden
          expect RideFrameInfoHpFont text 11/30)");
  EXPECT_EQ(Ui("EquipRideBoxPlane")->GetWidth(), 739);
}

TEST_F(StationsTest, OneOfAStackIsEnchantedAndTheRestStaysPlain) {
  const_cast<ItemDef*>(DefMgr->getItemDef(kSword))->StackMax = 3;  // a sword stacks to 1
  play("call Standin_AddExp 600\ncall Standin_SetGrid 0 12003 3");
  Ui("EnchantFrame")->Show();
  play(R"(tap EnchantRandomBoxItem1
          expect EnchantRandomBoxItem1ContentCount text 2
          tap EnchantFrameEnchantBtn)");
  // Choosing takes one sword off the stack of three, and the box shows the two left. Afterwards
  // those two are still plain in slot 0, the enchanted one lies in slot 1, and all 6 stars are
  // spent.
  EXPECT_EQ(GetItemNum2Id(kSword), 3);
  EXPECT_EQ(ClientBackpack->getGridEnchantNum(0), 0);
  EXPECT_GT(ClientBackpack->getGridEnchantNum(1), 0);
  EXPECT_EQ(StarsHeld(), 0);
}

TEST_F(StationsTest, FusionThatGainsNothingIsRefused) {
  // 102 is below the main sword's 103, and a sword can't take family 6, so nothing would change
  // for the price.
  placeForFusion({103}, {102, 601});
  play(R"(expect EnchantFrameText text 带不来
          tap EnchantFrameEnchantBtn
          expect-no-call enchant)");
}

TEST_F(StationsTest, SixAttributesArePricedInTheDialog) {
  placeForFusion({101, 301, 501, 601, 1001}, {402});
  // There are six attributes for five places, and the price stays a question mark until the choice
  // is made. The sixth tick is refused. The first five are just what the main sword already has,
  // and confirming them sends nothing. Swapping the third for the sixth gives the five ids in the
  // call, paid with 5 coins because there are no stars.
  play(R"(expect EnchantFrameEnchantBtnText text ?
          tap EnchantFrameEnchantBtn
          tap ChooseEnchantFrameAttrBtn1
          tap ChooseEnchantFrameAttrBtn2
          tap ChooseEnchantFrameAttrBtn3
          tap ChooseEnchantFrameAttrBtn4
          tap ChooseEnchantFrameAttrBtn5
          tap ChooseEnchantFrameAttrBtn6
          expect ChooseEnchantFrameAttrBtn6CheckedBG hidden
          tap ChooseEnchantFrameConfirmBtn
          expect-no-call enchant
          tap ChooseEnchantFrameAttrBtn3
          tap ChooseEnchantFrameAttrBtn6
          tap ChooseEnchantFrameConfirmBtn
          tap StoreMsgboxFrameRightBtn
          expect-call enchant 0 1 101 301 601 1001 402)");
  EXPECT_EQ(CoinsHeld(), kWelcomeCoins - 5);
  EXPECT_EQ(StarsHeld(), 0);
  EXPECT_EQ(GetItemNum2Id(kSword), 1);
}

TEST_F(StationsTest, ChoiceEndsWhenAnItemLeavesOrTheScreenCloses) {
  // The first two mishaps take away one of the two swords and the third switches the game mode.
  // Each strikes while the coin box waits for an answer, so the late confirmation must neither pay
  // nor fuse.
  for (const char* mishap :
       {"call Standin_SetGrid 0 0 0", "call Standin_SetGrid 1 505 1", "event GE_TOGGLE_GAMEMODE"}) {
    SCOPED_TRACE(mishap);
    placeForFusion({101}, {201});
    play("tap EnchantFrameEnchantBtn\ntap ChooseEnchantFrameAttrBtn6\ntap ChooseEnchantFrameConfirmBtn");
    play(mishap);
    play("expect ChooseEnchantFrame hidden\ntap StoreMsgboxFrameRightBtn\nexpect-no-call enchant");
    EXPECT_EQ(CoinsHeld(), kWelcomeCoins);
    // Closes the screen so that the next mishap starts from a fresh placement.
    Ui("EnchantFrame")->Hide();
  }
}

}  // namespace
}  // namespace vorn::mobile
