// The terms of repairs, enchantments and trades, on which the host that charges and the screens that quote
// must agree.
#pragma once

#include <algorithm>
#include <array>

#include "host/def_mgr.h"
#include "host/grids.h"

namespace vorn {

// The furnace.

inline constexpr GridIndex kFurnaceInput = FURNACE_START_INDEX;
inline constexpr GridIndex kFurnaceFuel = FURNACE_START_INDEX + 1;
inline constexpr GridIndex kFurnaceResult = FURNACE_START_INDEX + 2;
inline constexpr int kFurnaceGridCount = 3;

// Repairs.

// For all that is missing, however much of it the material restores.
constexpr int RepairPrice(const ToolDef& tool, int missing) {
  constexpr int kDurabilityPerStar = 100;
  return missing > 0 ? tool.RepairExp + (missing + kDurabilityPerStar - 1) / kDurabilityPerStar : 0;
}

// The durability that one unit of the material restores.
constexpr int RepairAmountOf(const ToolDef& tool, ItemId material) {
  const auto found = std::ranges::find(tool.RepairId, material);
  return found == tool.RepairId.end()
             ? 0
             : tool.RepairAmount[static_cast<std::size_t>(found - tool.RepairId.begin())];
}

// Enchantments.

inline constexpr int ENCHANT_ATTR_MAX = 5;  // on one item
inline constexpr int kMostEnchantLevel = 5;
inline constexpr ItemId kEnchantedBook = 11807;  // carries any family, and fuses into any item

using EnchantIds = std::array<int, ENCHANT_ATTR_MAX>;  // 0: an empty place

constexpr int EnchantId(int family, int level) { return family * 100 + level; }
constexpr int EnchantFamilyOf(int id) { return id / 100; }
constexpr int EnchantLevelOf(int id) { return id % 100; }

constexpr bool CanChooseForToolType(const EnchantDef& def, ToolKind kind) {
  return kind != ToolKind::None && std::ranges::find(def.ToolType, kind) != def.ToolType.end();
}

constexpr int GetMergeCostForLevel(const EnchantMentDef& prices, int level) {
  int cost = 0;
  for (int step = 0; step < std::min(level, kMostEnchantLevel); ++step)
    cost += prices.MergeCost[static_cast<std::size_t>(step)];
  return cost;
}

// A family that is new to the item rises from level 0.
constexpr int RaisePrice(const EnchantMentDef& prices, int from, int to) {
  return std::max(GetMergeCostForLevel(prices, to) - GetMergeCostForLevel(prices, from), 0);
}

// Trades. A goods is two grids: what the player pays, and then what the player obtains. The second one's
// durability is the trader's stock.

inline constexpr int MAX_TRADER_ITEMS = 6;

// The amount due is the pay grid's count, plus this many times its user data.
inline constexpr int kPayUserdataUnit = 256;

// The obtain grid's user data, from the player's side.
enum class Deal { Sell, Buy, Exchange };

enum class TradeRequest { Refresh, Trade };

// Goods count from 1.
constexpr GridIndex PayGrid(int goods) { return NPCTRADE_START_INDEX + 2 * (goods - 1); }
constexpr GridIndex ObtainGrid(int goods) { return PayGrid(goods) + 1; }

// Mounts: what each of the grids from `HORSE_EQUIP_INDEX` takes.
inline constexpr std::array kMountSlotTypes{ToolKind::Saddle, ToolKind::MountArmor};

}  // namespace vorn
