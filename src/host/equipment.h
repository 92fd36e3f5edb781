// Which equipment grid takes which kind of item.
#pragma once

#include <array>

#include "host/def_mgr.h"
#include "host/grids.h"

namespace vorn {

// In the order of the equipment grids.
inline constexpr std::array<ToolKind, kEquipGridCount> kWornKinds{
    ToolKind::Helmet, ToolKind::Chestplate, ToolKind::Leggings, ToolKind::Boots, ToolKind::Cape};

}  // namespace vorn
