// Which equipment grid takes which kind of item.
#pragma once

#include <array>

#include "host/def_mgr.h"
#include "host/grids.h"

namespace vorn {

inline constexpr double kMostArmorPoints = 20;

// In the order of the equipment grids.
inline constexpr std::array<ToolKind, kEquipGridCount> EquipSlotTypes{
    ToolKind::Helmet, ToolKind::Chestplate, ToolKind::Leggings, ToolKind::Boots, ToolKind::Cape};

}  // namespace vorn
