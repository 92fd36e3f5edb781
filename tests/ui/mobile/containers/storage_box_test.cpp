#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "host/player.h"
#include "standin/services/items/block_containers.h"
#include "support/item_test.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StorageBox : public ItemTest {
 protected:
  StorageBox() {
    put(0, kPlanks, 10);
    put(SHORTCUT_START_INDEX, kStick, 10);
    open();
  }

  void open() { play("call Standin_OpenContainer chest 40 7 40"); }
};

TEST_F(StorageBox, AHoldUnderWayIsCarriedOutWhenThePanelCloses) {
  // The panel hides 0.9 seconds into the hold, with the finger still down for another second. Six
  // of the ten planks must arrive, and the chest is opened again to count them.
  play("press StorageLeftBoxItem1\nwait 0.9");
  Ui("StorageBoxFrame")->Hide();
  play("wait 1\nrelease");
  open();
  EXPECT_EQ(grids().getGridNum(STORAGE_START_INDEX), 6);
  EXPECT_EQ(grids().getGridNum(0), 4);
}

TEST_F(StorageBox, AHoldIsDroppedWhenTheHostHasClosedTheContainer) {
  // One close comes right after the press and the other well into the hold. A hold on the bar
  // could end in storing or discarding, so both calls are ruled out.
  for (const char* held : {"0.1", "0.9"}) {
    play(fmt::format("press ToolShortcut1\nwait {}\ncall Standin_CloseContainer\nwait 1", held));
    EXPECT_THAT(callsOf("storeItem"), IsEmpty());
    EXPECT_THAT(callsOf("discardItem"), IsEmpty());
    play("release\nexpect MoveProgressBarFrame hidden");
    open();
  }
}

TEST_F(StorageBox, AHeldSlotThatTheHostEmptiesMovesNothing) {
  // The slot is emptied in mid-hold, so the amount counted up to then no longer exists and must
  // not be sent.
  play("press StorageLeftBoxItem1\nwait 0.6\ncall Standin_SetGrid 0 0 0\nwait 1\nrelease");
  EXPECT_THAT(callsOf("storeItem"), IsEmpty());
  play("expect MoveProgressBarFrame hidden");
}

TEST_F(StorageBox, CreativeModeStoresWholeStacksAndTakesWhatIsThere) {
  // The fixture has already started a survival world, so the machine is restarted and the chest
  // opened again.
  restart();
  play("start world creative\ncall Standin_SetGrid 0 206 1");
  open();
  play("hold StorageLeftBoxItem1 2");
  // A single plank is stored as a full 64. Taking back gets no such bonus: the five in the chest
  // come out as five.
  EXPECT_THAT(callsOf("storeItem"), ElementsAre("0 64"));
  put(STORAGE_START_INDEX, kPlanks, 5);
  play("hold StorageRightBoxStorageItem1 2");
  EXPECT_THAT(callsOf("lootItem"), ElementsAre("3000 5"));
}

TEST_F(StorageBox, ADoubleChestScrollsToTheSlotThatWasFilled) {
  play("tap StorageBoxFrameCloseBtn\ncall Standin_OpenContainer chest 41 7 40");
  play("expect StorageRightBoxStorageItem60 shown");
  // Just one slot is free in each pass, so the planks can only go there. Slot 24 needs no
  // scrolling, 25 needs 93 and 30 twice that, which fits rows of five with five rows in view.
  for (const auto& [slot, offset] : {std::pair{24, 0}, {25, 93}, {30, 186}}) {
    fillWithStone(STORAGE_START_INDEX);
    put(STORAGE_START_INDEX + slot, 0, 0);
    play("tap StorageLeftBoxItem1");
    EXPECT_EQ(Ui("StorageRightBox")->getCanMoveTopDistance(), offset);
  }
  // The double chest is two blocks of 30 slots. Slot 30 of the panel is therefore slot 0 of the
  // block at 41.
  EXPECT_EQ(service<standin::BlockContainers>().at("chest", {41, 7, 40}).at(0).item, kPlanks);
}

// Real touches, with the panel closing and opening under the finger. No hold is long enough to discard.
TEST_F(StorageBox, RandomTouchesKeepEveryItem) {
  // Large stacks, single tools and an enchanted one all take part, and the chest has one gap, so
  // moves meet both merging and lack of room.
  play("give 104 1500\ngive 11013 3\ncall Standin_Enchant 1001 901");
  fillWithStone(STORAGE_START_INDEX);
  put(STORAGE_START_INDEX + 3, 0, 0);
  const auto bases = {BACKPACK_START_INDEX, SHORTCUT_START_INDEX, STORAGE_START_INDEX};
  const standin::ItemCounts before = totals(bases);

  // A fixed seed, so a failing touch comes up again on the next run.
  std::mt19937 random(3);
  const char* families[] = {"StorageLeftBoxItem", "StorageRightBoxStorageItem", "ToolShortcut"};
  for (int touch = 0; touch < 300; ++touch) {
    const char* family = families[random() % 3];
    play(fmt::format("press {}{}", family, random() % 6 + 1));
    // About half of the touches last no time at all, and the rest up to 1.45 seconds.
    machine().advance(random() % 2 * static_cast<double>(random() % 30) * 0.05);
    if (random() % 8 == 0) Ui("StorageBoxFrame")->Hide();
    if (random() % 8 == 0) grids().closeByForce();
    machine().settle();
    play("release");
    // A quick touch can open the item card, and its button moves items too, so it is pressed as
    // well.
    if (Ui("MItemTipsFramePlaceBtn")->IsShown()) play("tap MItemTipsFramePlaceBtn");
    open();
    // The totals cover pack, bar and chest together: a move leaves them equal, while a lost or
    // doubled item doesn't. The check stops at the first touch that breaks them.
    ASSERT_EQ(totals(bases), before) << "touch " << touch;
  }
}

}  // namespace
}  // namespace vorn::mobile
