// The host's grid space: every item slot has an index, and each kind of slot a range of them.
#pragma once

#include "host/types.h"

namespace vorn {

// The bases below are distinct multiples of this, so no two ranges overlap and a grid matches at
// most one base.
inline constexpr int kGridRangeSize = 1000;

inline constexpr GridIndex BACKPACK_START_INDEX = 0;
inline constexpr GridIndex SHORTCUT_START_INDEX = 1000;
inline constexpr GridIndex MINICRAFT_START_INDEX = 2000;
inline constexpr GridIndex STORAGE_START_INDEX = 3000;
inline constexpr GridIndex CRAFT_START_INDEX = 4000;
inline constexpr GridIndex COMMON_START_INDEX = 5000;
inline constexpr GridIndex MOUSE_PICKITEM_INDEX = 7000;
inline constexpr GridIndex EQUIP_START_INDEX = 8000;
inline constexpr GridIndex FURNACE_START_INDEX = 9000;
inline constexpr GridIndex PRODUCT_LIST_TWO_INDEX = 10000;
inline constexpr GridIndex COMMON_PRODUCT_LIST_INDEX = 11000;
inline constexpr GridIndex EQUIP_PRODUCT_LIST_INDEX = 12000;
inline constexpr GridIndex BUILD_PRODUCT_LIST_INDEX = 13000;
inline constexpr GridIndex MACHINE_PRODUCT_LIST_INDEX = 14000;
inline constexpr GridIndex REPAIR_ITEM_GRID_INDEX = 15000;
inline constexpr GridIndex ENCHANT_START_INDEX = 16000;
inline constexpr GridIndex NPCTRADE_START_INDEX = 17000;
inline constexpr GridIndex FUNNEL_START_INDEX = 18000;
inline constexpr GridIndex EMITTER_START_INDEX = 19000;
inline constexpr GridIndex HORSE_EQUIP_INDEX = 20000;

// 20999, taken from the highest base; a range added above that one must take its place here.
inline constexpr GridIndex kLastGridIndex = HORSE_EQUIP_INDEX + kGridRangeSize - 1;
// Lies below every base, so IsGridIndexType rejects it for all of them.
inline constexpr GridIndex kNoGrid = -1;
// Grids 0 to 29; IsGridIndexType still accepts 30 to 999 as backpack.
inline constexpr int kBackpackGridCount = 30;  // the backpack grids that can hold items
// Also the length of EquipSlotTypes; raising it alone still compiles, but leaves a zero-valued
// ToolKind at the end.
inline constexpr int kEquipGridCount = 5;
inline constexpr int kProductListSize = 100;

// The end is exclusive: for base 8000, 8999 passes and 9000 does not.
constexpr bool IsGridIndexType(GridIndex grid, GridIndex base) {
  return grid >= base && grid < base + kGridRangeSize;
}

}  // namespace vorn
