/*
 * Watches the player, the boss, the last death and the clock, and posts compass and map events
 * when something has changed. Each tick look() gathers these into one Sight, which is compared
 * with the one reported last. Places become offsets from the player on the dial, and screen
 * positions from the painter on the map.
 */
#include "standin/services/world/bearings.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "host/ui_frame_mgr.h"
#include "standin/services/client/stages.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/lair.h"
#include "standin/services/world/player_body.h"
#include "standin/services/world/player_fate.h"
#include "standin/services/world/world_clock.h"
#include "standin/services/world/world_mob.h"
#include "standin/services/world/world_painter.h"

namespace vorn::standin {
namespace {

constexpr double kDialUnitsPerCell = 4;
constexpr double kDialReach = 50;
constexpr double kMapMargin = 40;

// Anticlockwise from the east, by `Direction`.
constexpr double kHeadings[] = {180, 0, 90, 270};

// The other players have no bodies here. They are said to stand in a row south of home.
constexpr BlockPos PlaceOfOther(int index) { return kHome + BlockPos{.x = 3 * index - 6, .z = 7}; }

// What is too far away stays on the rim.
std::pair<int, int> OnDial(BlockPos place, BlockPos centre) {
  const double x = (place.x - centre.x) * kDialUnitsPerCell, y = (place.z - centre.z) * kDialUnitsPerCell;
  // The divisor is at least 50, so near places keep their scale and the centre itself causes no
  // division by zero. At 5 cells east x is 20 and stays 20; at 25 cells it is 100 and is halved to
  // 50.
  const double scale = kDialReach / std::max(std::hypot(x, y), kDialReach);
  return {static_cast<int>(x * scale), static_cast<int>(y * scale)};
}

std::pair<int, int> OnMap(BlockPos place, const WorldPainter& painter) {
  const auto within = [](double at, double side) {
    // Keeps marks 40 units off the edges: a width of 800 allows 40 to 760.
    return static_cast<int>(std::clamp(at, kMapMargin, side - kMapMargin));
  };
  const Point at = painter.rectOf(place).center();
  return {within(at.x, UIFrameMgr->GetScreenWidth()), within(at.y, UIFrameMgr->GetScreenHeight())};
}

}  // namespace

// look() reads through these pointers, so this has to run before the first tick.
void Bearings::start() {
  body_ = &machine().get<PlayerBody>();
  fate_ = &machine().get<PlayerFate>();
  lair_ = &machine().get<Lair>();
  stage_ = &machine().get<StageService>();
  clock_ = &machine().get<WorldClockService>();
}

void Bearings::tick(double /*seconds*/) {
  if (!machine().world()) return;
  const Sight sight = look();
  // Stores the new sight and compares the old one in one go. After a world has closed there is no
  // old one, so the first sight is always reported.
  if (std::exchange(reported_, sight) == sight) return;
  reportCompass(sight);
  reportMap();
}

Bearings::Sight Bearings::look() const {
  const WorldMob* boss = lair_->boss();
  // A change in any of these fields brings a report. With the map closed the minute stays 0, so
  // that passing minutes alone cause none.
  return {.player = body_->cell(),
          .facing = body_->facing(),
          .boss = boss ? std::optional(boss->state().cell) : std::nullopt,
          .death = fate_->lastDeath(),
          .others = stage_->getNumPlayerBriefInfo(),
          .day = clock_->day(),
          .hour = clock_->getGameTimeHour(),
          .minute = stage_->minimapEnabled() ? clock_->getGameTimeMinute() : 0};
}

void Bearings::reportCompass(const Sight& sight) {
  CompassData compass{.angle = kHeadings[sight.facing % std::size(kHeadings)]};
  std::tie(compass.spawnx, compass.spawny) = OnDial(kHome, sight.player);
  if (sight.boss) std::tie(compass.bossx, compass.bossy) = OnDial(*sight.boss, sight.player);
  if (sight.death) std::tie(compass.deadx, compass.deady) = OnDial(*sight.death, sight.player);
  for (int i = 0; i < sight.others; ++i) {
    // Their places are fixed, so their marks move only as the player does: index 0 stands 6 cells
    // to the low side of home in x, and index 2 level with it.
    const auto [x, y] = OnDial(PlaceOfOther(i), sight.player);
    compass.playerpos.push_back({x, y});
  }
  machine().post(GIE_COMPASS_CHANGE, {.compass = compass});
}

void Bearings::reportMap() {
  // Checked here as well as in tick(), because this can be called from elsewhere.
  if (!machine().world() || !stage_->minimapEnabled()) return;
  const Sight sight = look();
  const WorldPainter painter(machine());
  MinimapData map;
  std::tie(map.posx, map.posy) = OnMap(sight.player, painter);
  std::tie(map.spawnx, map.spawny) = OnMap(kHome, painter);
  if (sight.boss) std::tie(map.bossx, map.bossy) = OnMap(*sight.boss, painter);
  if (sight.death) std::tie(map.deadx, map.deady) = OnMap(*sight.death, painter);
  machine().post(GIE_MINIMAP_CHANGE, {.minimap = map});
}

}  // namespace vorn::standin
