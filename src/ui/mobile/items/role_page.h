// The backpack's role page.
#pragma once

#include "host/def_mgr.h"

namespace vorn::mobile {

// The equipment grid that takes this kind of item, or `kNoGrid`.
GridIndex ToolType2EquipSlot(ToolKind kind);

void RoleFrame_OnHide();

}  // namespace vorn::mobile
