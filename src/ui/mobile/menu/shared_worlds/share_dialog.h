// The dialog that shares one of the player's worlds, or sends a new version of it.
#pragma once

namespace vorn::mobile {

enum class ShareMode { Share = 1, Update };

void OpenShareDialog(int row, ShareMode mode);

}  // namespace vorn::mobile
