// Downloading a world from another player's profile.
#pragma once

#include "host/buddy_info.h"

namespace vorn::mobile {

// Downloads it, asks first, or says why not. With no world there are only the checks.
void DownLoadWorld(const BuddyWorldDesc* world);

}  // namespace vorn::mobile
