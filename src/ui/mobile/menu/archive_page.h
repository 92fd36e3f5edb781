// What other screens need of the lobby's archive page.
#pragma once

#include "host/world_desc.h"

namespace vorn::mobile {

// Leaves the lobby for the loading screen, and comes back if the host refuses.
void EnterArchive(WorldId world);

// False, after a toast, while that world is being uploaded.
bool CanEnterDuringUpload(WorldId world);

// False, after a toast, when the world needs a newer client.
bool CanPlayVersionOf(const WorldDesc& world);

// Brings the lobby up on its archive page, whichever page it was on.
void ShowArchivePage();

}  // namespace vorn::mobile
