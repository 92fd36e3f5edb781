// The stand-in's furnace.
#include "host/client_backpack.h"
#include "host/container.h"
#include "host/workshop.h"
#include "support/game_test.h"

namespace vorn {
namespace {

constexpr ItemId kIronOre = 401, kIron = 11209, kStick = 11323;

class FurnaceTest : public GameTest {
 protected:
  // The furnace must be open before a test fills its grids. Opening the same cell again later
  // returns to the same furnace.
  FurnaceTest() { play("start world\ncall Standin_OpenContainer furnace 0 0 0"); }
};

// Half of both gauges after 2.5 seconds means that one ore and one stick last 5 seconds each. Two
// sticks therefore smelt two of the five ores, leaving 3, and the rest of the wait changes
// nothing.
TEST_F(FurnaceTest, SmeltsWhileClosedForAsLongAsTheFuelLasts) {
  ClientBackpack->replaceItem(kFurnaceInput, kIronOre, 5, kFullDurability);
  ClientBackpack->replaceItem(kFurnaceFuel, kStick, 2, kFullDurability);
  play("wait 2.5");
  EXPECT_DOUBLE_EQ(OpenContainer->getMeltTicksPercent(), 0.5);
  EXPECT_DOUBLE_EQ(OpenContainer->getHeatPercent(), 0.5);
  play("call Standin_CloseContainer\nwait 30\ncall Standin_OpenContainer furnace 0 0 0");
  EXPECT_EQ(ClientBackpack->getGridNum(kFurnaceInput), 3);
  EXPECT_EQ(ClientBackpack->getGridNum(kFurnaceFuel), 0);
  EXPECT_EQ(ClientBackpack->getGridItem(kFurnaceResult), kIron);
  EXPECT_EQ(ClientBackpack->getGridNum(kFurnaceResult), 2);
}

// The stick in the result grid can't stack with iron. Six seconds would be enough for one smelt,
// so untouched ore and fuel prove that it never began.
TEST_F(FurnaceTest, LightsNoFuelWhileAnotherProductIsInTheWay) {
  ClientBackpack->replaceItem(kFurnaceResult, kStick, 1, kFullDurability);
  ClientBackpack->replaceItem(kFurnaceInput, kIronOre, 1, kFullDurability);
  ClientBackpack->replaceItem(kFurnaceFuel, kStick, 1, kFullDurability);
  play("wait 6");
  EXPECT_EQ(ClientBackpack->getGridNum(kFurnaceInput), 1);
  EXPECT_EQ(ClientBackpack->getGridNum(kFurnaceFuel), 1);
}

}  // namespace
}  // namespace vorn
