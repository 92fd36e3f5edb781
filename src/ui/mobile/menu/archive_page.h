// What other screens need of the lobby's archive page.
#pragma once

#include "host/frame.h"
#include "host/world_desc.h"

namespace vorn::mobile {

void LobbyFrameCreateNewWorldBtn_OnClick();

// Leaves the lobby for the loading screen, and comes back if the host refuses.
void EnterArchive(WorldId world);

// False, after a toast, while that world is being uploaded.
bool CanEnterDuringUpload(WorldId world);

bool NeedsNewerClient(const WorldDesc& world);
bool CanPlayVersionOf(const WorldDesc& world);  // false, after a toast, when it does

// Brings the lobby up on its archive page, whichever page it was on.
void ShowArchivePage();
void LeaveForArchivePage();  // and closes the screens about other players, which would cover it

// Shows the page that a closing panel names in its client string, or else the archive page.
void ShowReplacedPage(const Frame* panel);

}  // namespace vorn::mobile
