// The store's page of roles, each with its talent.
#pragma once

#include <array>

#include "ui/mobile/store/showcase.h"

namespace vorn::mobile {

// The role models on sale, in the page's order.
inline constexpr std::array t_StorePlayerIndices{1, 2, 8, 7, 6};

int SelectedStoreRole();  // its model
int TalentLevel(int model);

// A screen that needs the actors for itself takes them off the view, and afterwards has the page redrawn.
void DetachAllRoleModel();
void UpdateStoreRole(Entrance entrance = Entrance::Idle);

}  // namespace vorn::mobile
