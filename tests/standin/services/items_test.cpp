/*
 * Checks that items are neither lost nor made while they are moved, worn, stored, crafted and
 * saved, and that they can be told apart on screen. The tests fill grids with the fixture's
 * helpers, act through the player, backpack or container interfaces, and compare stacks or totals.
 * The definition and icon tests walk the item table instead, comparing icon data first and then
 * drawn pixels. The bench test at the end needs the desktop front end and so has a fixture of its
 * own.
 */
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/game.h"
#include "host/account_manager.h"
#include "host/container.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "standin/display/display.h"
#include "standin/services/items/block_containers.h"
#include "standin/services/items/item_defs.h"
#include "standin/services/items/recipe_defs.h"
#include "support/item_test.h"

namespace vorn::standin {
namespace {

using Grids = ItemTest;

TEST_F(Grids, NoMoveMakesOrLosesAnItem) {
  play("call Standin_OpenContainer funnel 40 7 40");
  play(
      "give 206 900\ngive 104 700\ngive 11013 4\ngive 12201 3\ngive 12052 40\ncall Standin_Enchant 1000 901");
  // Only these ranges are counted, so an item that slipped into a picture grid or the storage
  // range would show up as missing.
  const auto bases = {BACKPACK_START_INDEX, SHORTCUT_START_INDEX, EQUIP_START_INDEX, FUNNEL_START_INDEX,
                      MOUSE_PICKITEM_INDEX};
  const ItemCounts before = totals(bases);
  ClientBackpack->updateProductContainer(PRODUCT_LIST_TWO_INDEX);
  ClientBackpack->updateCraftContainer(1, MINICRAFT_START_INDEX, 1);

  // Also pictures, grids that don't exist and senseless counts.
  std::vector<GridIndex> ranges(bases);
  // Listing 0 twice more makes that base likelier to be drawn than the others.
  ranges.insert(ranges.end(), {0, 0, PRODUCT_LIST_TWO_INDEX, MINICRAFT_START_INDEX, STORAGE_START_INDEX});
  // The fixed seed and the plain remainder give the same sequence on each run, so the move number
  // in a failure message can be reached again.
  std::mt19937 random(7);
  const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
  const auto anyBase = [&] { return ranges[below(ranges.size())]; };
  const auto anyGrid = [&] {
    const GridIndex base = anyBase();
    // Goes one grid beyond both ends of a range: with 30 grids, below(32) gives 0 to 31 and the
    // offset runs from -1 to 30.
    return base + below(grids().getGridCount(base) + 2) - 1;
  };
  for (int move = 0; move < 4000; ++move) {
    const GridIndex from = anyGrid(), to = anyGrid();
    // From -4 to 75, so negative and zero counts are tried along with large ones.
    const int count = below(80) - 4;
    const std::function<void()> moves[] = {[&] { CurMainPlayer->swapItem(from, to); },
                                           [&] { CurMainPlayer->mergeItem(from, to); },
                                           [&] { CurMainPlayer->storeItem(from, count); },
                                           [&] { CurMainPlayer->lootItem(from, count); },
                                           [&] { CurMainPlayer->sortPack(anyBase()); },
                                           [&] { ClientBackpack->moveItem(from, to, count); },
                                           [&] { ClientBackpack->shiftMoveItem(from, anyBase()); }};
    moves[below(std::size(moves))]();
    // Checked after each move and fatal, so the message names the first move that broke the totals
    // and not a later consequence.
    ASSERT_EQ(totals(bases), before) << "move " << move;
    // Totals alone would miss a stack that grew past its limit with items taken from another grid.
    ASSERT_LE(grids().getGridNum(to), grids().getGridMaxStack(to)) << "move " << move;
  }
}

TEST_F(Grids, ArmorGoesOnlyIntoItsOwnGridAndProtectsLessAsItWears) {
  put(0, kHelmet, 1);
  // The second equipment grid is the wrong one for a helmet, so the swap must leave it in grid 0.
  // The next swap, into the first equipment grid, is the one that succeeds.
  CurMainPlayer->swapItem(0, EQUIP_START_INDEX + 1);
  EXPECT_EQ(grids().getGridItem(0), kHelmet);
  CurMainPlayer->swapItem(0, EQUIP_START_INDEX);
  const double whenNew = MainPlayerAttrib->getArmorPointVal(0);
  ClientBackpack->replaceItem(EQUIP_START_INDEX, kHelmet, 1,
                              grids().getGridMaxDuration(EQUIP_START_INDEX) / 2);
  // Compares with the value read when the helmet was new, so the test doesn't depend on how many
  // points a helmet gives. The tolerance leaves room for rounding.
  EXPECT_NEAR(MainPlayerAttrib->getArmorPointVal(0) / whenNew, 0.5, 0.02);
}

TEST_F(Grids, ABrokenToolIsReplacedFromThePack) {
  put(SHORTCUT_START_INDEX, kPickaxe, 1);
  put(7, kPickaxe, 1);
  // Grid 1000 is the first shortcut grid, filled above. With durability 1, the loss of 1 on the
  // next line breaks the tool.
  play("call Standin_SetDurability 1000 1");
  CurMainPlayer->addCurToolDuration(-1);
  // The replacement has to be carried out before the checks: the spare leaves grid 7 and lies at
  // full durability where the broken tool was.
  machine().settle();
  EXPECT_EQ(grids().getGridItem(7), 0);
  EXPECT_EQ(grids().getGridDuration(SHORTCUT_START_INDEX), grids().getGridMaxDuration(SHORTCUT_START_INDEX));
}

TEST_F(Grids, AGiftBoxStaysShutWithoutAGrantOrRoomForIt) {
  fillWithStone(BACKPACK_START_INDEX);
  fillWithStone(SHORTCUT_START_INDEX);
  put(0, 12949, 2);
  // This call has no item to grant. The one after it has, but opening one of two boxes leaves the
  // other in grid 0, and stone fills the remaining grids, so neither may use up a box.
  CurMainPlayer->useSpecialItem(0, -1, 0);
  CurMainPlayer->useSpecialItem(0, kHelmet, 1);
  EXPECT_EQ(grids().getGridNum(0), 2);

  // A single box frees its own grid when opened, which is all the room the helmet needs.
  put(0, 12949, 1);
  CurMainPlayer->useSpecialItem(0, kHelmet, 1);
  EXPECT_EQ(grids().getGridItem(0), kHelmet);
}

TEST_F(Grids, ABrokenChestKeepsWhatTheBagsCantTake) {
  auto& containers = service<BlockContainers>();
  containers.at("chest", {40, 7, 40}).at(0) = Stack::Of(kPlanks, 10);
  fillWithStone(BACKPACK_START_INDEX);
  fillWithStone(SHORTCUT_START_INDEX);
  put(0, kPlanks, 60);
  // The grid with 60 planks can't take all ten from the chest, and the others hold stone. False
  // means that the chest has to stay with what is left in it.
  EXPECT_FALSE(containers.remove({40, 7, 40}));
  put(1, 0, 0);
  EXPECT_TRUE(containers.remove({40, 7, 40}));
  // 60 + 10 = 70, whether or not the first attempt already moved some: nothing was lost or counted
  // twice.
  EXPECT_EQ(grids().holdings()[kPlanks], 70);
}

TEST_F(Grids, ItemsAreSavedWithTheirWorld) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play(
      "start world\ngive 11013 1\ngive 206 9\ncall Standin_Enchant 1000 603\ncall Standin_SetDurability 1000 "
      "17");
  // With the chest open, tapping the shortcut moves one plank into it. Of nine, 8 stay in the bags
  // and 1 lies in the chest, as expected after the restart.
  play("call Standin_OpenContainer chest 40 7 40\ntap ToolShortcut2");
  const Stack tool = grids().stack(SHORTCUT_START_INDEX);
  const WorldId world = machine().world()->id;

  restart({.profileFolder = profile.path()});
  play("start lobby");
  // Items belong to a world and not to the account, so in the lobby the bags must still be empty.
  EXPECT_TRUE(grids().holdings().empty());
  AccountManager->requestEnterWorld(world);
  play("wait 2\nexpect ToolShortcut2ContentCount text 8\ncall Standin_OpenContainer chest 40 7 40");
  EXPECT_EQ(grids().stack(SHORTCUT_START_INDEX), tool);
  EXPECT_EQ(grids().stack(STORAGE_START_INDEX), Stack::Of(kPlanks, 1));
}

TEST_F(Grids, DefinitionsFitTheirScreens) {
  std::map<GridIndex, int> listed;
  for (const Recipe& recipe : service<RecipeDefs>().recipes()) {
    // Counts before comparing, so the list may hold exactly kProductListSize recipes but no more.
    // The palette check below works the same way with 120 items per category.
    EXPECT_LE(++listed[recipe.list], kProductListSize);
    EXPECT_TRUE(DefMgr->getItemDef(recipe.ResultID)) << recipe.ResultID;
    for (const ItemId material : recipe.MaterialID) {
      // 0 marks an unused material place and needs no definition.
      EXPECT_TRUE(material == 0 || DefMgr->getItemDef(material)) << material;
    }
  }
  std::map<CreateCategory, int> onPalette;
  for (ItemId item = 0; item < DefMgr->getItemNum(); ++item) {
    const ItemDef* def = DefMgr->getItemDef(item);
    if (!def || def->CreateType == CreateCategory::None) continue;
    EXPECT_LE(++onPalette[def->CreateType], 120) << item;
  }
}

// Two colours that a player can't tell apart under a glyph.
bool Alike(Color one, Color other) {
  // Sums the differences of the three channels: 20 in each makes 60 and no longer counts as alike,
  // while 20, 20 and 19 still do.
  return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < 60;
}

// At a slot's size a player tells every item from its neighbours, and a tool's rank by more than its colour.
TEST_F(Grids, EveryItemHasALookOfItsOwn) {
  const ItemDefs& defs = service<ItemDefs>();
  std::vector<std::pair<ItemId, const ItemRecord*>> items;
  for (ItemId item = 1; item < DefMgr->getItemNum(); ++item) {
    if (const ItemRecord* record = defs.find(item)) items.emplace_back(item, record);
  }
  // Keeps the pair loops from passing merely because the item table came out empty or short.
  ASSERT_GT(items.size(), 600u);
  for (auto one = items.begin(); one != items.end(); ++one) {
    const Icon& look = one->second->icon;
    EXPECT_TRUE(look.pixels) << one->first;
    // Starting after the first item compares each pair once; 601 items already make 180,300 pairs.
    for (auto other = std::next(one); other != items.end(); ++other) {
      // The other icon with this one's tile colour: if it now equals look, colour was the only
      // difference.
      Icon recoloured = other->second->icon;
      recoloured.tile = look.tile;
      EXPECT_NE(look, other->second->icon) << one->first << " and " << other->first;
      const bool sameKind =
          one->second->tool && other->second->tool && one->second->tool->Type == other->second->tool->Type;
      // Pairs with equal tiles are left out, since the check for identical icons above already
      // covers them.
      if (sameKind && look.glyph == recoloured.glyph && look.tile != other->second->icon.tile) {
        EXPECT_NE(look, recoloured) << one->first << " and " << other->first << " differ only in colour";
      }
      // A glyph hides most of its tile, so two tiles of a like colour, whatever their grain, look the same.
      Icon retiled = recoloured;
      // With colour and pattern both taken over, equality means that the icons differ in nothing
      // but their tiles. Those tiles must then be of clearly different colours.
      retiled.pattern = look.pattern;
      if (!look.glyph.empty() && look.tile && other->second->icon.tile && look == retiled) {
        EXPECT_FALSE(Alike(*look.tile, *other->second->icon.tile))
            << one->first << " and " << other->first << " differ only in a tile of a like colour";
      }
    }
  }
}

// An icon as the player sees it in a slot, in opaque 32-bit pixels.
std::vector<std::uint32_t> Drawn(Display& display, const Icon& icon) {
  constexpr int kSide = 16;
  const Image image = display.draw({kSide, kSide}, kSide, kSide, [&](Canvas& canvas) {
    canvas.draw(Picture{.rect = {0, 0, kSide, kSide}, .icon = &icon});
  });
  std::vector<std::uint32_t> pixels(kSide * kSide);
  // Copies row by row because the image's stride may be larger than the 64 bytes of 16 pixels. The
  // result is packed and independent of the image, so many drawings can be kept and compared.
  for (int y = 0; y < kSide; ++y) std::memcpy(&pixels[y * kSide], image.pixels + y * image.stride, kSide * 4);
  return pixels;
}

// How many pixels of two drawings are of plainly different colours.
int PlainlyDifferent(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
  constexpr int kPlainly = 150;  // of the three channels' differences together, out of 765
  int count = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    int difference = 0;
    // Picks the three colour channels and ignores the top byte. Grey 0x20 against 0x50 gives 3 *
    // 48 = 144 and isn't counted; against 0x53 it gives 3 * 51 = 153 and is. The casts keep the
    // subtraction from wrapping around in unsigned arithmetic.
    for (const int shift : {16, 8, 0}) {
      difference +=
          std::abs(static_cast<int>((one[i] >> shift) & 0xFF) - static_cast<int>((other[i] >> shift) & 0xFF));
    }
    count += difference > kPlainly ? 1 : 0;
  }
  return count;
}

// Out of the 256 pixels of a 16 by 16 drawing.
constexpr int kFewestDifferentPixels = 8;

// Items drawn from different glyphs alone don't come out as the same blot: two dark discs for two fuels
// say nothing of which is which.
TEST_F(Grids, ItemsOfDifferentGlyphsAreDrawnApart) {
  Display display{app::BundledDataFolder() + "/skin"};
  std::vector<std::pair<ItemId, const Icon*>> lone;
  for (ItemId item = 1; item < DefMgr->getItemNum(); ++item) {
    const ItemRecord* record = service<ItemDefs>().find(item);
    if (record && !record->icon.tile) lone.emplace_back(item, &record->icon);
  }
  std::vector<std::vector<std::uint32_t>> drawn;
  // Draws each icon once before pairing, so the number of drawings grows with the items and not
  // with the pairs.
  for (const auto& [item, icon] : lone) drawn.push_back(Drawn(display, *icon));
  for (std::size_t one = 0; one < lone.size(); ++one) {
    for (std::size_t other = one + 1; other < lone.size(); ++other) {
      // Icons that share a glyph may differ in little but colour; the comparison of icon data
      // above deals with them.
      if (lone[one].second->glyph == lone[other].second->glyph) continue;
      EXPECT_GE(PlainlyDifferent(drawn[one], drawn[other]), kFewestDifferentPixels)
          << lone[one].first << " and " << lone[other].first;
    }
  }
}

// Materials of like colour that a player tells apart by their shape: a crystal is no ingot and no brick,
// charcoal is no lump of coal and no log.
TEST_F(Grids, LookalikeMaterialsAreDrawnApart) {
  constexpr ItemId kCoal = 11200, kCharcoal = 11201, kQuartz = 11205, kIronIngot = 11209, kOakLog = 200,
                   kQuartzBricks = 540;
  const std::pair<ItemId, ItemId> pairs[] = {
      {kQuartz, kIronIngot}, {kQuartz, kQuartzBricks}, {kCharcoal, kCoal}, {kCharcoal, kOakLog}};
  Display display{app::BundledDataFolder() + "/skin"};
  for (const auto& [one, other] : pairs) {
    // These pairs are compared whether or not they have a tile, unlike in the test above. find()
    // is dereferenced directly, so the ids listed must exist.
    EXPECT_GE(PlainlyDifferent(Drawn(display, service<ItemDefs>().find(one)->icon),
                               Drawn(display, service<ItemDefs>().find(other)->icon)),
              kFewestDifferentPixels)
        << one << " and " << other;
  }
}

class DesktopBench : public ItemTest {
 protected:
  DesktopBench() : ItemTest({.desktop = true}) {}
};

TEST_F(DesktopBench, TakingTheResultUsesUpOneOfEachMaterial) {
  // The nine material grids come first, in rows of three, and the result follows them. Offsets 5
  // and 8 are thus one above the other in the last column.
  const GridIndex result = CRAFT_START_INDEX + 9;
  put(CRAFT_START_INDEX + 5, kPlanks, 2);
  put(CRAFT_START_INDEX + 8, kPlanks, 3);
  EXPECT_EQ(grids().stack(result), Stack::Of(kStick, 4));
  // The result is taken whole: 2 of the 4 sticks are refused and no plank is used up.
  EXPECT_FALSE(ClientBackpack->moveItem(result, MOUSE_PICKITEM_INDEX, 2));

  EXPECT_TRUE(ClientBackpack->moveItem(result, MOUSE_PICKITEM_INDEX, 4));
  ClientBackpack->swapItem(CRAFT_START_INDEX, result);
  // Each taking uses one plank from both grids: 2 and 3 become 1 and 2, then 0 and 1. One of five
  // planks is left, and two times 4 sticks make 8.
  EXPECT_EQ(totals({CRAFT_START_INDEX, MOUSE_PICKITEM_INDEX}), (ItemCounts{{kPlanks, 1}, {kStick, 8}}));
}

}  // namespace
}  // namespace vorn::standin
