// The screen on which the player chooses one of their worlds to host. The room's settings stand beside the
// list.
#pragma once

#include "host/world_desc.h"

namespace vorn::mobile {

// Null while none is chosen, and when the chosen one has left the player's list.
const WorldDesc* WorldToHost();
void ClearWorldToHost();

}  // namespace vorn::mobile
