/*
 * Plays a small flat world by touch, key and script call, and checks blocks, mobs, player values
 * and the order of deeds. The fixture has Interaction report each deed into a list, so a test can
 * also prove that an input did nothing. Input is followed by game time or a settle before the
 * outcome is read. Other tests go straight to the actors, the block world or the painter, often
 * far from the player. The last ones use a window wider than the screen, where the world also
 * fills the bars at the sides.
 */
#include "support/world_test.h"

#include <cstring>

#include "app/script.h"
#include "host/client_cur_game.h"
#include "standin/display/display.h"
#include "standin/services/world/interaction.h"
#include "standin/services/world/player_body.h"
#include "standin/services/world/world_painter.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

using ::testing::ElementsAre;
using Done = std::pair<Deed, int>;

constexpr int kFeet = kGroundY + 1;
constexpr int kFar = 900;  // cells from the player
constexpr MobId kCow = 3401;
// A cell is 64 units wide and the player's own is centred on 640, 360. So 512, 232 is two cells
// left and two up, x -2 and z -2, and 768, 232 is x 2 and z -2. The other taps on the world follow
// the same sum while the player hasn't moved.
constexpr Point kGlass{512, 232}, kChest{768, 232};

class FlatWorld : public WorldTest {
 protected:
  FlatWorld() {
    // Registered before a test's body runs, so the list has its deeds from the first input on, in
    // order.
    service<Interaction>().observeDeeds(
        [this](Deed deed, int subject) { deeds.emplace_back(deed, subject); });
  }

  // Holds a touch for the given game time, which is what digs, where a tap places or uses. With a
  // second point the touch moves there before time passes, making it a drag. Settling after the
  // release lets the next line read the outcome.
  void press(Point from, double seconds, std::optional<Point> to = {}) {
    Input& input = machine().toolkit().input();
    input.press(from);
    if (to) input.move(*to);
    machine().advance(seconds);
    input.release(MouseButton::Left);
    machine().settle();
  }

  PlayerBody& body() { return service<PlayerBody>(); }

  std::vector<Done> deeds;
};

TEST_F(FlatWorld, TouchesWalkTurnDigPlaceEatAndKill) {
  press(kGlass, 2);
  EXPECT_EQ(owned(650), 1);
  EXPECT_EQ(blockAt({-2, kGroundY, -2}).first, BLOCK_GRASS);  // one hold digs once
  play("tap 704 360");
  EXPECT_EQ(blockAt({1, kFeet, 0}).first, 650);
  // A drag 100 units to the right, which must turn the player towards positive x and do nothing
  // else.
  press({600, 250}, 1, Point{700, 250});
  EXPECT_EQ(body().facing(), DIR_POS_X);
  play("tap 576 488\ncall Standin_AddHP -10\ncall Standin_SetGrid 1000 12502 1\ntap 1182 457");
  // 20 - 10 leaves 10, and the food eaten by the last tap gives back 4.
  EXPECT_EQ(MainPlayerAttrib->getHP(), 14);
  play("tap 245 330\nkey A\nwait 1");
  // The tap moves the player one cell in z and the A key one cell in x, which accounts for the two
  // Moved deeds at the end of the list.
  EXPECT_EQ(body().cell(), (BlockPos{-1, kFeet, -1}));
  EXPECT_THAT(deeds, ElementsAre(Done(Deed::Dug, 650), Done(Deed::Placed, 650), Done(Deed::Turned, 0),
                                 Done(Deed::Killed, 3400), Done(Deed::Ate, 12502), Done(Deed::Moved, 0),
                                 Done(Deed::Moved, 0)));
}

TEST_F(FlatWorld, TakesNoInputUnderAWindowAndStopsAWalkThatWasUnderWay) {
  // Starts the one step that the final check allows. The key is never released, so the last wait
  // also shows that the walk doesn't resume when the window goes.
  machine().key("W", true);
  ClientCurGame->setOperateUI(true);
  play("wait 1\nkey A\ntap 576 488\ntap 245 330");
  press(kGlass, 1);
  ClientCurGame->setOperateUI(false);
  play("wait 1");
  EXPECT_THAT(deeds, ElementsAre(Done(Deed::Moved, 0)));
}

TEST_F(FlatWorld, ClaimsComeBeforeTheWorldsOwnHandling) {
  int claimed = 0;
  service<Interaction>().claimMob(3400, [&](WorldMob&) { return ++claimed > 0; });
  service<Interaction>().claimBlock(801, [&](BlockPos cell) { return (claimed += cell.x) > 0; });
  play("tap 576 488\ntap 768 232");
  // The mob's claim adds 1 and the block's adds the chest's x of 2, so 3 means that each ran once
  // and the block's got the right cell. Both return true, which must keep the hen alive and the
  // chest shut.
  EXPECT_EQ(claimed, 3);
  EXPECT_NE(actors().mobOfKind(3400), nullptr);
  EXPECT_EQ(service<GridSpace>().opened(), nullptr);
}

TEST_F(FlatWorld, FullBagsLoseNothing) {
  play("tap 768 232\ncall Standin_SetGrid 3000 11203 5\ncall Standin_CloseContainer");
  // Opening the chest put the world under a window, where touches do nothing, so this has to be
  // lifted before the holds below.
  ClientCurGame->setOperateUI(false);
  hold(BLOCK_DIRT, 64);
  fillBags();
  press(kChest, 1);
  // The chest still holds five items that the full bags can't take, so digging must leave it
  // standing.
  EXPECT_EQ(blockAt({2, kFeet, -2}).first, 801);
  press(kGlass, 1);
  play("tap 512 232");
  // The same tap comes before and after the bags are emptied. The glass dug in between must wait
  // on the ground and end up owned exactly once.
  ClientBackpack->clearPack();
  play("tap 512 232");
  press(kChest, 1);
  EXPECT_EQ(owned(650), 1);
  EXPECT_EQ(owned(11203), 5);
}

TEST_F(FlatWorld, ChestsThatWerePlacedAsAPairOpenAsOne) {
  hold(801, 2);
  // The first two taps place chests in neighbouring cells and the third opens one of them. 60
  // grids are two chests of 30; the test below expects 30 because no pair is formed.
  play("tap 576 360\ntap 576 296\ntap 576 360");
  EXPECT_EQ(ClientBackpack->getGridCount(STORAGE_START_INDEX), 60);
}

TEST_F(FlatWorld, AChestNeverJoinsATreasureBox) {
  hold(801);
  play("tap 896 424\ntap 896 424");
  EXPECT_EQ(ClientBackpack->getGridCount(STORAGE_START_INDEX), 30);
}

TEST_F(FlatWorld, DiggingGivesBackJustWhatWasPlaced) {
  const struct {
    ItemId item;
    int count;
    const char *placing, *what;
  } kCases[] = {
      {.item = 828, .count = 1, .placing = "tap 576 360", .what = "a bed"},
      {.item = 506, .count = 2, .placing = "tap 576 360\ntap 576 360", .what = "a double slab"},
      {.item = 812, .count = 1, .placing = "tap 576 360", .what = "a door"},
  };
  for (const auto& [item, count, placing, what] : kCases) {
    SCOPED_TRACE(what);
    hold(item, count);
    play(placing);
    // All of the items must have gone into the world, or the count after digging would prove
    // nothing.
    ASSERT_EQ(owned(item), 0);
    press({576, 360}, 1);
    EXPECT_EQ(owned(item), count);
    // No part of the block may remain. The two slabs share one cell, so a single dig has to return
    // both.
    EXPECT_FALSE(service<BlockWorld>().nearestVisible(item, {}));
  }
}

TEST_F(FlatWorld, CellsOutsideItAreNeverWritten) {
  // The nearest heights outside on both sides; valid cells run from 0 to kWorldHeight - 1. The
  // write is dropped and reading there gives air.
  for (const int y : {-1, kWorldHeight}) {
    CurWorld->setBlockAll({0, y, 0}, BLOCK_DIRT, 0);
    EXPECT_EQ(blockAt({0, y, 0}).first, BLOCK_AIR);
    EXPECT_FALSE(CurWorld->canPlaceBlockAt({0, y, 0}, BLOCK_DIRT));
  }
}

TEST_F(FlatWorld, DeepWaterTakesTheBreathAndThenTheLife) {
  play("call Standin_MovePlayer -4 2\nwait 12.2");
  EXPECT_EQ(MainPlayerAttrib->getOxygen(), 0);
  // Life starts at 20, so 4 points went after the breath ran out.
  EXPECT_EQ(MainPlayerAttrib->getHP(), 16);
  play("key D\nwait 0.1");
  // A tenth of a second out of the water is enough: the breath comes back at once and not bit by
  // bit.
  EXPECT_EQ(MainPlayerAttrib->getOxygen(), kMaxOxygen);
}

TEST_F(FlatWorld, IsRedrawnOnlyAfterAChange) {
  const TempFolder pictures;
  // These frames would ask for redrawing by themselves and hide whether the world does.
  for (const char* animated : {"PlayMainFrame", "GongNengFrame"}) Ui(animated)->Hide();
  // Taking the shot draws everything, and the second that follows must pass without a new request
  // to draw.
  play(fmt::format("wait 5\nshot {}/world.png\nwait 1", pictures.path()));
  EXPECT_FALSE(machine().toolkit().dirty());
  play("call Standin_SetBlock 1 8 0 104");
  EXPECT_TRUE(machine().toolkit().dirty());
}

// Counts draw calls and paints nothing, which gives a measure of the painter's work that doesn't
// depend on pixels.
class CountingCanvas final : public Canvas {
 public:
  void setClip(const Rect& /*clip*/) override {}
  void draw(const Picture& /*picture*/) override { ++drawn; }
  void draw(const Text& /*text*/) override { ++drawn; }
  void draw(const Line& /*line*/) override { ++drawn; }

  int drawn = 0;
};

TEST_F(FlatWorld, OnlyWhatIsInSightIsDrawn) {
  const auto drawn = [this] {
    CountingCanvas canvas;
    WorldPainter(machine()).paint(canvas);
    return canvas.drawn;
  };
  const int alone = drawn();
  for (int x = 0; x < 300; ++x) {
    actors().spawn(kCow, {kFar + x, kFeet, kFar});
    actors().drop(BLOCK_DIRT, 1, {kFar + x, kFeet, -kFar});
  }
  // 300 cows and 300 dropped items far away must not add a single call. The near cow then shows
  // that the count does react to a mob in sight.
  EXPECT_EQ(drawn(), alone);
  actors().spawn(kCow, {1, kFeet, 1});
  EXPECT_GT(drawn(), alone);
}

TEST_F(FlatWorld, ALightFadesWithEachCellAndReachesNoFarther) {
  constexpr BlockId kTorch = 500;  // of the strongest light
  service<BlockWorld>().write({kFar, kFeet, kFar}, {kTorch});
  const struct {
    BlockPos offset;
    // Distance is the sum of the three offsets. The light is 15 in the torch's cell and beside it,
    // then 3 less per cell: 12 at two, 3 at five and 0 at six. So -3, 0, 2 is lit, but 3, 0, -3 is
    // not.
    int light;
  } kCases[] = {{{0, 0, 0}, 15}, {{1, 0, 0}, 15}, {{0, 1, -1}, 12}, {{5, 0, 0}, 3},
                {{-3, 0, 2}, 3}, {{3, 0, -3}, 0}, {{0, 6, 0}, 0}};
  for (const auto& [offset, light] : kCases) {
    const BlockPos cell{kFar + offset.x, kFeet + offset.y, kFar + offset.z};
    EXPECT_EQ(service<BlockWorld>().lightAt(cell, 0), light)
        << offset.x << " " << offset.y << " " << offset.z;
  }
}

// A step ticks only the mobs to which something happens, but every mob's time goes on.
TEST_F(FlatWorld, MobsOutOfSightInACrowdStillBurnFallGrowUpAndLay) {
  constexpr MobId kChick = 3813, kHen = 3400;
  for (int x = 0; x < 500; ++x) actors().spawn(kCow, {kFar + x, kFeet, kFar});
  // The four mobs to be watched stand far from both the player and the crowd. The references are
  // used after more spawns and long waits, so a mob must keep its address while it lives.
  standin::WorldMob& burning = *actors().spawn(kCow, {-kFar, kFeet, 0});
  standin::WorldMob& undermined = *actors().spawn(kCow, {-kFar, kFeet, 2});
  standin::WorldMob& chick = *actors().spawn(kChick, {-kFar, kFeet, 4});
  actors().spawn(kHen, {-kFar, kFeet, 6});
  play("wait 1");
  burning.setFire(3 * kTicksPerSecond, 1);
  play(fmt::format("call Standin_SetBlock {} {} 2 0 0\nwait 5", -kFar, kGroundY));
  // One point for each of the three seconds of fire, although five have passed.
  EXPECT_EQ(burning.getHP(), burning.getMaxHP() - 3);
  // The script took away the block under this cow, so it has dropped by one cell.
  EXPECT_EQ(undermined.state().cell.y, kGroundY);
  EXPECT_FALSE(chick.isAdult());
  play("wait 1200");
  EXPECT_TRUE(chick.isAdult());
  // The hen stands at z 6 and its eggs lie in the next cell; testing z leaves out whatever else
  // lies about.
  EXPECT_EQ(std::ranges::count_if(actors().props(), [](const Prop& egg) { return egg.z == 7; }), 4);
}

TEST_F(FlatWorld, GmLinesRunOnlyGmCommandsAndOnlyWhenPlayingAlone) {
  const auto say = [this](const char* line) {
    ClientCurGame->sendChat(line);
    machine().settle();
  };
  // Each line breaks one rule: no command, an unknown one, a script function that is no gm
  // command, no slash, or no space. The empty deeds list shows that the turn wasn't run either.
  for (const char* line : {"/gm", "/gm ", "/gm nothing", "/gm Standin_Turn", "gm yh", "/gmyh"}) say(line);
  play("call Standin_SetMultiPlayer 1");
  say("/gm yh");
  EXPECT_TRUE(deeds.empty());
  EXPECT_EQ(owned(12831), 0);
  play("call Standin_SetMultiPlayer 0");
  say("/gm yh");
  // The same line works once the player is alone again, so the refusal above came from the
  // multiplayer state and not from the command.
  EXPECT_EQ(owned(12831), 64);
}

TEST_F(FlatWorld, ComesBackAsItWasLeft) {
  play(R"(call Standin_DigBlock 650
          call Standin_SetBlock -70 30 -9 506 1
          call Standin_SetGrid 1000 11056 1
          call Standin_TapMob 3403
          call Standin_TapMob 3400
          call Standin_Mount 3404
          call Standin_AddHP -3
          call Standin_AddBuff 2
          wait 1)");
  // A copy, taken before closeWorld() ends the open world, so that the same one can be opened
  // again.
  const OpenWorld played = *machine().world();
  const int exp = MainPlayerAttrib->getExp();
  machine().closeWorld();
  // Closing must clear these globals, so that nothing reaches the closed world through them.
  EXPECT_EQ(CurWorld, nullptr);
  EXPECT_EQ(CurMainPlayer, nullptr);
  EXPECT_EQ(MainPlayerAttrib, nullptr);

  machine().openWorld(played);
  EXPECT_EQ(blockAt({-2, kFeet, -2}).first, BLOCK_AIR);
  EXPECT_EQ(blockAt({-70, 30, -9}), Block(506, 1));
  EXPECT_TRUE(actors().mobOfKind(3403)->getSheared());
  // A loaded mob needs its behaviours set up again, besides its saved state such as having been
  // sheared.
  EXPECT_FALSE(actors().mobOfKind(3403)->ai().empty());
  EXPECT_EQ(actors().mobOfKind(3400), nullptr);
  EXPECT_EQ(actors().props().size(), 1U);
  // Compares addresses: the player must ride the very horse that was loaded and not a second one.
  EXPECT_EQ(CurMainPlayer->getRidingHorse(), actors().mobOfKind(3404));
  EXPECT_EQ(MainPlayerAttrib->getHP(), 17);
  EXPECT_EQ(MainPlayerAttrib->getExp(), exp);
  EXPECT_EQ(MainPlayerAttrib->getBuffInfo(0)->ticks, 20);
}

// On either front end, a window wider than the screen: 2400x1080 pixels.
class WideWindow : public GameTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The test parameter chooses the front end, and the same checks then run on both.
  WideWindow() : GameTest({.desktop = GetParam()}) {
    play("start world");
    service<Interaction>().observeDeeds(
        [this](Deed deed, int subject) { deeds.emplace_back(deed, subject); });
  }

  void playWide(const std::string& script) {
    // 1080 pixels for a height of 720 units are 1.5 per unit, so 2400 pixels show 1600 units. On a
    // screen 1280 units wide that leaves a bar of 160 on either side, where x is negative or above
    // 1280.
    const app::ScriptResult result = app::RunScript(game(), script, {.shotSize = Size{2400, 1080}});
    EXPECT_EQ(result.status, app::ExitStatus::Held) << result.message;
  }

  std::vector<Done> deeds;
};

TEST_P(WideWindow, TheWorldFillsTheBarsAndTakesTheirTaps) {
  // Both ways from the player, the cells under the window's first and last pixels, and the hens in the bars.
  const int edge = GetParam() ? 16 : 12, middle = static_cast<int>(machine().toolkit().screen().h / 2);
  std::string script;
  for (const int x : {-edge, edge}) script += fmt::format("call Standin_SetBlock {} {} 0 3 0\n", x, kGroundY);
  script += "call Standin_SpawnMob 3400 -12 0\ncall Standin_SpawnMob 3400 12 0\n";
  script += fmt::format("tap -100 {}\ntap 1380 {}", middle, middle);
  playWide(script);
  EXPECT_THAT(deeds, ElementsAre(Done(Deed::Killed, 3400), Done(Deed::Killed, 3400)));

  const Image image = machine().display().draw(machine().toolkit(), 2400, 1080);
  for (const int x : {0, 2399}) {
    std::uint32_t pixel = 0;
    // Row 540 is the middle of 1080, level with the player, so the pixel falls on the block set at
    // that edge. The block is recognised by its strong blue.
    std::memcpy(&pixel, image.pixels + 540 * image.stride + x * sizeof pixel, sizeof pixel);
    const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    EXPECT_TRUE(blue > red + 60 && blue > green)
        << "at " << x << ": " << fmt::format("{:06x}", pixel & 0xFFFFFF);
  }
}

// Bool() yields false and true, hence one run with touch and one with the desktop front end.
INSTANTIATE_TEST_SUITE_P(FrontEnds, WideWindow, ::testing::Bool());

// The layer that stands in for a hidden interface keeps the world beside the screen out of reach, as on it.
TEST_F(FlatWorld, TheHiddenInterfaceKeepsTheBarsFromTheWorld) {
  // The table at x -12 lies under the tap, as 640 - 12 * 64 = -128. Without the layer the tap
  // would open its window, which is why that frame must stay hidden.
  const app::ScriptResult result = app::RunScript(game(),
                                                  "call Standin_SetBlock -12 8 0 800 0\n"
                                                  "key Escape\n"
                                                  "tap SetMenuFrameGameSetBtn\n"
                                                  "tap GameSetFrameBaseHideUISwitch\n"
                                                  "expect UIHideFrame shown\n"
                                                  "tap -128 360\n"
                                                  "expect CraftingTableFrame hidden",
                                                  {.shotSize = Size{2400, 1080}});
  EXPECT_EQ(result.status, app::ExitStatus::Held) << result.message;
}

}  // namespace
}  // namespace vorn::standin
