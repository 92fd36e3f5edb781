/*
 * Calls block and item callbacks by name in a test world and compares their answers with the
 * blocks, owned items and host operations that they leave behind. A test sets blocks and the held
 * item, asks a callback through the fixture, then reads the world or the call log. The log holds
 * what the latest callback requested, so it has to be read before the next one is asked. The world
 * lasts for a whole test, so table tests move to fresh cells or write their blocks again for each
 * row. A second fixture draws grown mushrooms as text.
 */
#include <fmt/ranges.h>

#include "gameplay/common.h"
#include "host/client_cur_game.h"
#include "host/container.h"
#include "host/screen_state.h"
#include "support/world_test.h"

namespace vorn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr BlockId kStone = 104;

// Open ground far from the spawn point, where coordinates are negative.
constexpr BlockPos kSoil{-40, standin::kGroundY, -50};
// With the ground at height 7 this is cell (-40, 8, -50), whose floor centre in world units is
// (-3950, 800, -4950).
constexpr BlockPos kOnSoil = Above(kSoil);

class Callbacks : public WorldTest {
 protected:
  // The answer is the callback's own and need not tell whether anything was placed: IronDoor and
  // Bed answer true for placings that they refuse. Tests of such scripts have to look at blocks
  // and items too.
  bool use(std::string_view script, BlockPos cell, Direction face = DIR_POS_Y) {
    return ask(fmt::format("{}_OnUse", script), CurMainPlayer, CurWorld, cell.x, cell.y, cell.z, face);
  }
  // Result has to fit what the callback answers: BucketEmpty gives an integer, the Item script a
  // bool.
  template <class Result = bool>
  Result dispense(std::string_view script, BlockPos cell, ItemId item) {
    return ask<Result>(fmt::format("{}_AutoUse", script), CurWorld, cell.x, cell.y, cell.z, DIR_POS_X, item);
  }
  static void set(BlockPos cell, BlockId block, int data = 0) { CurWorld->setBlockAll(cell, block, data); }
  // The answer serves one getCurPlaceDir query, so this has to come before each use that it should
  // steer.
  void facePlacedBlocks(Direction facing) {
    machine().calls().answerNext("getCurPlaceDir", std::to_string(facing));
  }
  void becomeCreative() { machine().world()->type = WorldType::Creative; }
  // The latest callback's requests of those operations, in the order it made them.
  std::vector<std::string> requests(std::initializer_list<std::string_view> operations) {
    std::vector<std::string> made;
    for (const standin::CallLog::Call& call : machine().calls().calls()) {
      // Filtering the one log keeps the order between different operations, which separate callsOf
      // results would lose.
      if (std::ranges::find(operations, call.operation) == operations.end()) continue;
      made.push_back(fmt::format("{} {}", call.operation, fmt::join(call.arguments, " ")));
    }
    return made;
  }
};

TEST_F(Callbacks, GeometryHoldsForNegativeCellsAndStrayDirections) {
  using Triple = std::array<int, 3>;
  // The cell asked about is (0, 0, 0), so each triple reads as an offset. Directions 0 to 5 run
  // -x, +x, -z, +z, -y, +y, and the stray -7 has to give the same answers as 5.
  const struct {
    int dir, reverse;
    Triple neighbor, left, right;
  } cases[] = {
      {0, 1, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}, {1, 0, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}},
      {2, 3, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}, {3, 2, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}},
      {4, 5, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}}, {5, 4, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}},
      {-7, 4, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    EXPECT_EQ(ask<std::int64_t>("ReverseDirection", c.dir), c.reverse);
    EXPECT_EQ(ask<Triple>("NeighborBlock", 0, 0, 0, c.dir), c.neighbor);
    EXPECT_EQ(ask<Triple>("LeftOnPlaceDir", 0, 0, 0, c.dir), c.left);
    EXPECT_EQ(ask<Triple>("RightOnPlaceDir", 0, 0, 0, c.dir), c.right);
  }
  // A cell is 100 units wide: -1 gives -100 + 50 = -50, so the half is added toward the positive
  // side for negative cells too. The bottom differs in height alone, 200 instead of 250.
  EXPECT_EQ(ask<Triple>("BlockCenterCoord", -1, 2, -3), (Triple{-50, 250, -250}));
  EXPECT_EQ(ask<Triple>("BlockBottomCoord", -1, 2, -3), (Triple{-50, 200, -250}));
}

TEST_F(Callbacks, ChanceAndPeriodsAtTheirEdges) {
  // One queued draw for each RollPoint. A chance of 25 percent includes its edge, so 0.25 succeeds
  // and 0.2501 fails.
  play("answer randomReal 0.25\nanswer randomReal 0.2501");
  EXPECT_TRUE(ask("RollPoint", 25.0));
  EXPECT_FALSE(ask("RollPoint", 25.0));
  EXPECT_TRUE(ask("TicksOnPoint", 40, 20));
  // 0 and -20 are multiples of 20 and still must not count, 30 lies between two periods, and a
  // period of 0 must be refused before anything is divided by it.
  for (const auto& [ticks, period] : {std::pair(0, 20), {30, 20}, {-20, 20}, {20, 0}}) {
    EXPECT_FALSE(ask("TicksOnPoint", ticks, period));
  }
}

TEST_F(Callbacks, WorkstationsOpenTheirWindowsExceptInCreativeMode) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap 704 232", "CraftingTableFrame"}, {"tap 896 232", "RepairFrame"},
      {"tap 960 232", "EnchantFrame"},       {"call OpenWindowOnBlock 833", "EnchantFrame"},
      {"tap 896 360", "StorageBoxFrame"},
  };
  // Creative mode comes second because nothing in the fixture turns it off again.
  for (const bool creative : {false, true}) {
    if (creative) becomeCreative();
    for (const auto& [command, window] : cases) {
      SCOPED_TRACE(command);
      // Starts from another value, so that finding Fusion afterwards can be put down to this
      // command.
      Enchant_Type = EnchantType::Random;
      play(command);
      EXPECT_EQ(Ui(window)->IsShown(), !creative);
      EXPECT_EQ(ClientCurGame->isOperateUI(), !creative);
      // The std::string makes this compare the text; two const char pointers would compare
      // addresses.
      EXPECT_EQ(Enchant_Type == EnchantType::Fusion, !creative && window == std::string("EnchantFrame"));
      Ui(window)->Hide();
      ClientCurGame->setOperateUI(false);
    }
  }
}

TEST_F(Callbacks, TreasureBoxOpensOnlyWhileItIsUnopenedAndHasAContainer) {
  // The same cell opens further down with data 3, so it is data 4 that keeps it shut here.
  play("call Standin_SetBlock 4 8 0 734 4\ntap 896 360\nexpect-no-call attachContainer");
  play("call Standin_SetBlock 1 8 0 734 0\ntap 704 360\nexpect-no-call attachContainer");
  play("call OpenWindowOnBlock 801\ncall CraftingTable_OnClick 1 8 -2 0");
  EXPECT_FALSE(ClientCurGame->isOperateUI());

  play("call Standin_SetBlock 4 8 0 734 3\ntap 896 360");
  // The attached storage has to be the very container at that cell, and its content then shows at
  // the start of the backpack's storage range.
  EXPECT_EQ(CurAttachedStorage, CurWorld->getContainerMgr()->getStorageBox(4, 8, 0));
  EXPECT_EQ(ClientBackpack->getGridItem(STORAGE_START_INDEX), 12502);
}

TEST_F(Callbacks, SimplePlacings) {
  // Air in the placed column marks a refusal. It is also what the cell has to hold then, so one
  // comparison serves both outcomes.
  constexpr BlockId kRefused = BLOCK_AIR;
  const struct {
    const char* script;
    BlockId touched;
    Direction face;
    // Block and data. Cocoa, signs and the lily pad carry the opposite of the touched face, such
    // as DIR_NEG_X for a touch on DIR_POS_X.
    Block placed;
    bool sounds = true;
  } cases[] = {
      {"WheatSeed", BLOCK_FARMLAND, DIR_POS_Y, {229, 0}},
      {"Carrots", BLOCK_FARMLAND, DIR_POS_Y, {236, 0}},
      {"Potato", BLOCK_FARMLAND, DIR_POS_Y, {241, 0}},
      {"PumpkinSeed", BLOCK_FARMLAND, DIR_POS_Y, {231, 0}},
      {"MelonSeed", BLOCK_FARMLAND, DIR_POS_Y, {240, 0}},
      {"WheatSeed", BLOCK_GRASS, DIR_POS_Y, {kRefused, 0}},
      {"Reeds", BLOCK_GRASS, DIR_POS_Y, {228, 0}},
      {"Reeds", BLOCK_GRASS, DIR_NEG_X, {kRefused, 0}},
      {"LilyPad", BLOCK_STILL_WATER, DIR_POS_Y, {234, DIR_NEG_Y}, false},
      {"LilyPad", BLOCK_GRASS, DIR_POS_Y, {kRefused, 0}},
      {"Cocoa", BLOCK_WOOD_JUNGLE, DIR_POS_X, {237, DIR_NEG_X}},
      {"Cocoa", BLOCK_WOOD_JUNGLE, DIR_POS_Y, {kRefused, 0}},
      {"Cocoa", 200, DIR_POS_X, {kRefused, 0}},
      {"Furnace", kStone, DIR_NEG_Z, {802, DIR_POS_Z}},
      {"Notice", kStone, DIR_POS_Y, {BLOCK_SIGNS_STAND, DIR_NEG_Y}},
      {"Notice", kStone, DIR_NEG_Z, {BLOCK_SIGNS_HANG, DIR_POS_Z}},
  };
  BlockPos cell = kOnSoil;
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", c.script, c.touched));
    const bool placed = c.placed.first != kRefused;
    // Steps of three keep a block placed on a side face, one cell over, away from the next row's
    // cells.
    cell.x -= 3;
    set(cell, c.touched);
    // With two in hand, one left means that exactly one was used, and two left that a refusal
    // costs nothing.
    hold(11400, 2);
    EXPECT_EQ(use(c.script, cell, c.face), placed);
    EXPECT_EQ(blockAt(NeighborBlock(cell, c.face)), c.placed);
    EXPECT_EQ(callsOf("playBlockPlaceSound").size(), placed && c.sounds ? 1U : 0U);
    EXPECT_EQ(owned(11400), placed ? 1 : 2);
  }
}

TEST_F(Callbacks, EmptyBucketTakesOnlySourcesAndNeverLosesTheFilledOne) {
  hold(ITEM_BUCKET, 3);
  set(kSoil, BLOCK_FLOW_WATER, 1);
  // Data 1 is flowing water and no source. The answer is true all the same, so the count of
  // buckets is what proves the refusal.
  EXPECT_TRUE(use("BucketEmpty", kSoil));
  EXPECT_EQ(owned(ITEM_BUCKET), 3);

  set(kSoil, BLOCK_FLOW_WATER);
  use("BucketEmpty", kSoil);
  EXPECT_THAT(requests({"removeItem", "addItem", "setBlockAll"}),
              ElementsAre("removeItem 1000 1", "addItem 11051 1", "setBlockAll -40 7 -50 0 0"));
  EXPECT_EQ(blockAt(kSoil), Block(BLOCK_AIR, 0));
  EXPECT_EQ(owned(ITEM_BUCKET_WATER), 1);

  // Two empty buckets are left, so taking one frees no slot, and the filled one is thrown into the
  // world instead of being lost.
  fillBags();
  set(kSoil, BLOCK_STILL_LAVA);
  use("BucketEmpty", kSoil);
  EXPECT_THAT(callsOf("throwItem"), ElementsAre("11052 1"));

  set(kSoil, BLOCK_STILL_LAVA);
  // This uses the last empty bucket. Its slot is free by the time the filled one is added, which
  // is why the removal has to come before the adding.
  use("BucketEmpty", kSoil);
  EXPECT_EQ(CurMainPlayer->getCurToolID(), ITEM_BUCKET_LAVA);
}

TEST_F(Callbacks, FullBucketsPourIntoAnythingButASolid) {
  hold(ITEM_BUCKET_WATER);
  EXPECT_FALSE(use("BucketWater", kSoil, DIR_POS_X));
  set(kOnSoil, 300);
  // Block 300 yields to the water and is found in the world as an item afterwards.
  EXPECT_TRUE(use("BucketWater", kSoil));
  EXPECT_EQ(blockAt(kOnSoil), Block(BLOCK_FLOW_WATER, 0));
  EXPECT_EQ(actors().props().at(0).item, 300);
  EXPECT_EQ(CurMainPlayer->getCurToolID(), ITEM_BUCKET);

  becomeCreative();
  hold(ITEM_BUCKET_LAVA);
  EXPECT_TRUE(use("BucketLava", kSoil));
  // The cell still holds the water poured above, and lava takes its place without a destroyBlock.
  // In creative mode the full bucket also stays in the hand.
  EXPECT_THAT(callsOf("destroyBlock"), IsEmpty());
  EXPECT_EQ(CurMainPlayer->getCurToolID(), ITEM_BUCKET_LAVA);
}

TEST_F(Callbacks, InstanceMapsRefuseWaterByHandAndBeds) {
  service<standin::BlockWorld>().enterMap(1);
  EXPECT_FALSE(use("BucketWater", kSoil));
  EXPECT_THAT(callsOf("postInfoTips"), ElementsAre("5"));
  // The bed answers true although it is refused, unlike the water, so the tip and the empty cell
  // are the proof.
  EXPECT_TRUE(use("Bed", kSoil));
  EXPECT_THAT(callsOf("postInfoTips"), ElementsAre("6"));
  EXPECT_EQ(blockAt(kOnSoil).first, BLOCK_AIR);
  EXPECT_TRUE(use("BucketLava", kSoil));
  // The ban covers water poured by hand; a dispenser may still put it into the same cell.
  EXPECT_TRUE(dispense("Item", kOnSoil, ITEM_BUCKET_WATER));
  EXPECT_EQ(blockAt(kOnSoil).first, BLOCK_FLOW_WATER);
}

TEST_F(Callbacks, FlintLightsAPortalOrElseAFire) {
  const BlockPos gap = kOnSoil + BlockPos{.x = 1};
  set(kOnSoil, BLOCK_PORTAL_FRAME);
  // One frame is not enough for a portal, so the gap gets block 500, the fire. The next try finds
  // the gap taken and fails.
  EXPECT_TRUE(use("FlintSteel", kOnSoil, DIR_POS_X));
  EXPECT_EQ(blockAt(gap).first, 500);
  EXPECT_FALSE(use("FlintSteel", kOnSoil, DIR_POS_X));

  set(gap, BLOCK_AIR);
  set(gap + BlockPos{.x = 1}, BLOCK_PORTAL_FRAME);
  EXPECT_TRUE(use("FlintSteel", kOnSoil, DIR_POS_X));
  EXPECT_EQ(blockAt(gap).first, BLOCK_PORTAL);
}

TEST_F(Callbacks, HoeTillsOnlyOpenSoil) {
  // Soil above covers this cell, and the next touch comes from below. Both answer true without
  // tilling, so the blocks are checked.
  EXPECT_TRUE(use("Hoe", Below(kSoil)));
  EXPECT_TRUE(use("Hoe", kSoil, DIR_NEG_Y));
  EXPECT_EQ(blockAt(Below(kSoil)).first, BLOCK_DIRT);
  EXPECT_EQ(blockAt(kSoil).first, BLOCK_GRASS);
  // A side face will do while the cell above is open, and tilling costs one point of wear. The
  // repeat on the same cell costs none.
  EXPECT_TRUE(use("Hoe", kSoil, DIR_NEG_X));
  EXPECT_THAT(callsOf("addCurToolDuration"), ElementsAre("-1"));
  EXPECT_TRUE(use("Hoe", kSoil));
  EXPECT_THAT(callsOf("addCurToolDuration"), IsEmpty());
  EXPECT_FALSE(use("Hoe", {0, 1, 0}));
}

TEST_F(Callbacks, SnowPilesUpAndHalfSlabsAreCompleted) {
  set(kOnSoil, 115, 6);
  EXPECT_TRUE(use("Snow", kOnSoil));
  EXPECT_FALSE(use("Snow", kOnSoil));
  EXPECT_EQ(blockAt(kOnSoil), Block(115, 7));

  const BlockPos slab = Above(kOnSoil);
  // Data 0 is the lower half, 1 the upper and 2 both. A half is completed from its open side, the
  // lower one from above and the upper one from below. Touching the block underneath also reaches
  // an upper half, while a double slab takes no more.
  const struct {
    int data;
    BlockPos touched;
    Direction face;
    bool completes;
  } cases[] = {{0, slab, DIR_POS_Y, true},  {1, slab, DIR_NEG_Y, true},    {0, slab, DIR_NEG_Y, false},
               {1, slab, DIR_POS_Y, false}, {1, kOnSoil, DIR_POS_Y, true}, {2, kOnSoil, DIR_POS_Y, false}};
  for (const auto& c : cases) {
    hold(506);
    set(slab, 506, c.data);
    EXPECT_EQ(use("Slab", c.touched, c.face), c.completes);
    EXPECT_EQ(blockAt(slab).second, c.completes ? 2 : c.data);
    EXPECT_EQ(owned(506), c.completes ? 0 : 1);
  }
}

TEST_F(Callbacks, DoorIsMirroredByWhatStandsBesideIt) {
  // The upper cell's data tells how the door is mirrored. It is 4 with a block on the right alone
  // or a door of the same kind on the left alone, and 5 otherwise; door 814 does not pair with
  // 812.
  const struct {
    BlockId left, right;
    int upperData;
  } cases[] = {{0, 0, 5},   {0, kStone, 4}, {kStone, 0, 5}, {kStone, kStone, 5},
               {812, 0, 4}, {812, 812, 5},  {814, 0, 5}};
  BlockPos lower = kOnSoil;
  for (const auto& c : cases) {
    // A door facing +z has +x on its left. The left block stands beside the upper half and the
    // right one beside the lower, so both heights matter.
    lower.z -= 2;
    set(lower + BlockPos{1, 1, 0}, c.left);
    set(lower + BlockPos{-1, 0, 0}, c.right);
    EXPECT_TRUE(use("WoodDoor", Below(lower)));
    EXPECT_EQ(blockAt(lower), Block(812, DIR_POS_Z));
    EXPECT_EQ(blockAt(Above(lower)), Block(812, c.upperData)) << c.left << " " << c.right;
  }
}

TEST_F(Callbacks, DoorsAndBedsNeedBothTheirCells) {
  const BlockPos ceiling = Above(kOnSoil), bedFoot = kOnSoil + BlockPos{.z = -1};
  hold(814);
  EXPECT_TRUE(use("IronDoor", kSoil, DIR_NEG_X));
  set(ceiling, kStone);
  set(bedFoot, kStone);
  EXPECT_TRUE(use("IronDoor", kSoil));
  // The lower half would stand at kWorldHeight - 1 and leave no room for the upper one.
  EXPECT_TRUE(use("IronDoor", {0, standin::kWorldHeight - 2, 0}));
  EXPECT_TRUE(use("Bed", kSoil));
  EXPECT_EQ(blockAt(ceiling).first, kStone);
  EXPECT_EQ(blockAt(kOnSoil).first, BLOCK_AIR);
  EXPECT_EQ(owned(814), 1);

  set(bedFoot, BLOCK_AIR);
  use("Bed", kSoil);
  EXPECT_EQ(blockAt(kOnSoil), Block(828, DIR_POS_Z));
  // The second cell adds 4 to the facing, here 3 + 4 = 7. The stone ceiling is still there and
  // does not hinder a bed.
  EXPECT_EQ(blockAt(bedFoot), Block(828, DIR_POS_Z + 4));
}

TEST_F(Callbacks, StorageBoxesPairAcrossTheirLineAndNeverMakeThree) {
  // A pair faces across its line. Along x a wish for DIR_POS_Z stands, while DIR_POS_X becomes
  // DIR_NEG_Z; along z DIR_POS_X stands, while DIR_POS_Z becomes DIR_NEG_X.
  const struct {
    Direction partner, wanted, facing;
  } cases[] = {{DIR_NEG_X, DIR_POS_X, DIR_NEG_Z},
               {DIR_POS_X, DIR_POS_Z, DIR_POS_Z},
               {DIR_NEG_Z, DIR_POS_X, DIR_POS_X},
               {DIR_POS_Z, DIR_POS_Z, DIR_NEG_X}};
  BlockPos box = kOnSoil;
  for (const auto& c : cases) {
    box.x -= 5;
    set(NeighborBlock(box, c.partner), 801, DIR_NEG_Y);
    facePlacedBlocks(c.wanted);
    EXPECT_TRUE(use("StorageBox", Below(box)));
    EXPECT_EQ(blockAt(box), Block(801, c.facing));
    // The partner began with DIR_NEG_Y, so placing the second box has to turn the first one too.
    EXPECT_EQ(blockAt(NeighborBlock(box, c.partner)), Block(801, c.facing));
    // Touches the far end of the new box, where a third would join the line.
    EXPECT_FALSE(use("StorageBox", box, gameplay::ReverseDirection(c.partner)));
  }
  set(kOnSoil + BlockPos{.x = 1}, 801);
  set(kOnSoil + BlockPos{.z = 1}, 801);
  EXPECT_FALSE(use("StorageBox", kSoil));
}

TEST_F(Callbacks, ItemsThatLaunchOrCreateSomething) {
  const struct {
    const char* script;
    ItemId item;
    BlockId touched;
    const char* operation;
    // Each entry holds one call's arguments. One empty text means a call without arguments, and an
    // empty list means no call, as for firework 12835, which is used up nevertheless.
    std::vector<std::string> calls;
  } cases[] = {
      {"Minecart", 13802, BLOCK_RAIL_POWERED, "create", {"13802 -3950 800 -4950"}},
      {"Boat", ITEM_BOAT, BLOCK_FLOW_WATER, "create", {"13807 -3950 950 -4950"}},
      {"MobEgg", 13400, kStone, "spawnMonster", {"-3950 900 -4950 3400"}},
      {"Firework", 12831, kStone, "createFirework", {"0 999"}},
      {"Firework", 12832, kStone, "createFirework", {"0 4999"}},
      {"Firework", 12833, kStone, "createFirework", {"2 0"}},
      {"Firework", 12834, kStone, "createFirework", {"1 0"}},
      {"Firework", 12835, kStone, "createFirework", {}},
      {"EnderEye", 11314, kStone, "createEnderEye", {""}},
      {"TPScroll", 12900, kStone, "teleportHome", {""}},
      {"SnowBall", 12054, kStone, "throwBall", {"12054"}},
      {"AccountItem", 12963, kStone, "useSpecialItem", {"1000 12963 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    hold(c.item);
    set(kOnSoil, c.touched);
    // Places are in world units: the cart lies at 8 * 100 = 800, the boat 150 above the cell's
    // floor, and the monster one cell up although a side was touched.
    EXPECT_TRUE(use(c.script, kOnSoil, DIR_NEG_X));
    EXPECT_EQ(callsOf(c.operation), c.calls);
    EXPECT_EQ(owned(c.item), 0);
  }
  EXPECT_EQ(actors().mobOfKind(3400)->state().cell, Above(kOnSoil));
  EXPECT_FALSE(use("Minecart", kSoil));
  EXPECT_FALSE(use("Boat", kSoil));
}

TEST_F(Callbacks, DispensersActOnTheCellInFront) {
  for (const ItemId item : {ITEM_BOAT, ITEM_MINECART, ITEM_BUCKET_LAVA, ITEM_BUCKET}) {
    EXPECT_FALSE(dispense("Item", kSoil, item)) << item;
  }
  set(kSoil, BLOCK_FLOW_WATER, 2);
  // The boat goes into the air above the water, and flowing water will do. The bucket below takes
  // nothing from that water, as it is no source.
  EXPECT_TRUE(dispense("Item", kOnSoil, ITEM_BOAT));
  EXPECT_THAT(callsOf("create"), ElementsAre("13807 -3950 950 -4950"));
  EXPECT_EQ(dispense<std::int64_t>("BucketEmpty", kSoil, ITEM_BUCKET), 0);

  EXPECT_TRUE(dispense("Item", kSoil, ITEM_BUCKET_LAVA));
  // Takes back the lava just poured, so a dispensed bucket has to leave a source. The filled
  // bucket comes out as an item in the world.
  play("call Standin_Dispense -40 7 -50 1 11050");
  EXPECT_EQ(blockAt(kSoil).first, BLOCK_AIR);
  EXPECT_EQ(actors().props().back().item, ITEM_BUCKET_LAVA);

  set(kSoil, BLOCK_RAIL);
  EXPECT_TRUE(dispense("Item", kSoil, ITEM_MINECART));
}

class Mushrooms : public Callbacks {
 protected:
  static constexpr BlockId kLeaf = 413, kCenter = 414, kStem = 417;

  // A height of 5 fills layers 0 to 4, with the top of the cap at layer 4.
  void grow(std::string_view builder) {
    ask<void>(builder, kOnSoil.x, kOnSoil.y, kOnSoil.z, 5, kLeaf, kCenter, kStem);
  }

  // A row for each z. A cap block is its data in hexadecimal, and an inner one the first letter of where it
  // faces: west, east, north, south or up.
  static std::string layer(int y, int radius) {
    std::string picture;
    for (int z = -radius; z <= radius; ++z) {
      for (int x = -radius; x <= radius; ++x) {
        const auto [block, data] = blockAt(kOnSoil + BlockPos{x, y, z});
        if (block == kLeaf || block == kCenter) {
          // The data picks the letter by its position, so it has to stay below 16 for a leaf block
          // and below 6 for a centre.
          picture += block == kLeaf ? "0123456789abcdef"[data] : "WENSDU"[data];
        } else {
          picture += block == kStem ? '|' : block == BLOCK_AIR ? '.' : '#';
        }
      }
      if (z < radius) picture += ' ';
    }
    return picture;
  }
};

TEST_F(Mushrooms, Dome) {
  set(kOnSoil, 227);
  grow("PlaceBigMushroom");
  EXPECT_EQ(layer(4, 2), "..... .427. .0U1. .536. .....");
  EXPECT_EQ(layer(3, 2), ".427. 4...7 0.|.1 5...6 .536.");
  EXPECT_EQ(layer(2, 2), ".8Nb. 8...b W.|.E 9...a .9Sa.");
  EXPECT_EQ(layer(1, 2), layer(2, 2));
  EXPECT_EQ(layer(0, 2), "..... ..... ..|.. ..... .....");

  // Opposite side panels grow cell by cell together, from their lowest row and their smaller end.
  const std::vector<std::string> placed = requests({"setBlockAll"});
  // Four stem cells, a top of 3 by 3, and two pairs of side panels with 9 cells a panel: 4 + 9 +
  // 36 = 49.
  ASSERT_EQ(placed.size(), 4U + 9U + 2 * 2 * 9U);
  EXPECT_THAT(std::vector(placed.begin() + 13, placed.begin() + 17),
              ElementsAre("setBlockAll -42 9 -51 413 8", "setBlockAll -38 9 -51 413 11",
                          "setBlockAll -42 9 -50 414 0", "setBlockAll -38 9 -50 414 1"));
  // The pair at x = -42 and -38 fills the 18 entries after the first 13, and the pair along z
  // begins here.
  EXPECT_EQ(placed[13 + 18], "setBlockAll -41 9 -52 413 8");
  EXPECT_EQ(placed[13 + 19], "setBlockAll -41 9 -48 413 9");
}

TEST_F(Mushrooms, FlatCapNeedsAFreeColumnAndSparesWhatIsInItsWay) {
  set(kOnSoil + BlockPos{.y = 5}, kStone);
  // The stone lies one cell above the cap, and that alone refuses the whole mushroom before any
  // block is set.
  grow("PlaceBigMushroomBrown");
  EXPECT_THAT(callsOf("setBlockAll"), IsEmpty());

  set(kOnSoil + BlockPos{.y = 5}, BLOCK_AIR);
  set(kOnSoil + BlockPos{1, 4, 0}, kStone);
  grow("PlaceBigMushroomBrown");
  // The # is the stone, one cell to the east in the middle row; the rest of the cap grows around
  // it.
  EXPECT_EQ(layer(4, 3), ".42227. 0UUUUU1 0UUUUU1 0UUU#U1 0UUUUU1 0UUUUU1 .53336.");
}

}  // namespace
}  // namespace vorn
