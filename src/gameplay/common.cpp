// Offers the shared helpers to the world, by name.
#include "gameplay/common.h"

#include "host/registry.h"

namespace vorn::gameplay {
namespace {

// Serves cells and world positions alike, as both have x, y and z.
std::array<int, 3> ToTriple(const auto& point) { return {point.x, point.y, point.z}; }

template <class Point, class... Rest>
void ExposeOnCell(Registry& registry, std::string_view name, Point (*helper)(BlockPos, Rest...)) {
  // The world passes a cell as three numbers, so the helper's `BlockPos` is rebuilt from them and
  // any further arguments follow unchanged. `LeftOnPlaceDir` is thus called with x, y, z and a
  // facing, and `BlockCenterCoord` with x, y and z alone.
  registry.expose(name, [helper](int x, int y, int z, Rest... rest) {
    return ToTriple(helper({x, y, z}, rest...));
  });
}

}  // namespace

void RegisterCommon(Registry& registry) {
  ExposeOnCell(registry, "NeighborBlock", NeighborBlock);
  ExposeOnCell(registry, "LeftOnPlaceDir", LeftOnPlaceDir);
  ExposeOnCell(registry, "RightOnPlaceDir", RightOnPlaceDir);
  ExposeOnCell(registry, "BlockCenterCoord", BlockCenterCoord);
  ExposeOnCell(registry, "BlockBottomCoord", BlockBottomCoord);
  VORN_EXPOSE(registry, ReverseDirection);
  VORN_EXPOSE(registry, RollPoint);
  VORN_EXPOSE(registry, GenRandomFloat);
}

}  // namespace vorn::gameplay
