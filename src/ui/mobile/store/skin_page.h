// The store's page of skins, which are worn over the role and bought for some days or for ever.
#pragma once

#include "ui/mobile/store/showcase.h"

namespace vorn::mobile {

// A screen that needs the actors for itself takes them off the view, and afterwards has the page redrawn.
void DetachAllSkinModel();
void UpdateStoreSkin(Entrance entrance = Entrance::Idle);

}  // namespace vorn::mobile
