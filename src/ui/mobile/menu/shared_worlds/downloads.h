// What every screen that offers a shared world for download goes through.
#pragma once

#include <string_view>

#include "host/account_manager.h"
#include "ui/mobile/common/message_box.h"

namespace vorn::mobile {

inline constexpr int DownMapMaxNum = 20;

// The player's copy of that version of a shared world, or null. Of two, the later in the list.
const WorldDesc* GetMyWorldDesc(WorldId owid, int version);

// Whether the player may keep one more downloaded world. Otherwise the box about the limit opens.
bool HasRoomForDownload();

// Whether a download may start at once. Otherwise the player is told why not: the list is full, or there is
// no network. On mobile data the player is asked under that tag, whose action starts the download.
bool CanDownloadNow(std::string_view mobileDataTag, const BoxData& data);

// Answers whether it was queued; a refusal is toasted. The archive page will then preselect the copy.
bool StartDownload(WorldId sharedWorld, DownloadKind kind);

}  // namespace vorn::mobile
