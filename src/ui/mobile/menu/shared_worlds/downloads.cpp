/*
 * Decides whether a shared world may be downloaded now, and starts the download. CanDownloadNow
 * checks the room and then the network, telling the player what stands in the way; StartDownload
 * makes the request itself and checks neither, so callers ask first.
 */
#include "ui/mobile/menu/shared_worlds/downloads.h"

#include "host/client_mgr.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_list.h"

namespace vorn::mobile {
namespace {

constexpr StringId kDownloadRefused{29};

}  // namespace

// Both the source world and its version must match, so a copy of an older version isn't found. The
// search runs from the end: of two matching copies the later one is returned, and an empty list
// gives null.
const WorldDesc* GetMyWorldDesc(WorldId owid, int version) {
  WorldList* worlds = AccountManager->getMyWorldList();
  for (int position = worlds->getNumWorld() - 1; position >= 0; --position) {
    const WorldDesc* world = worlds->getWorldDesc(position);
    if (world && world->fromowid == owid && world->shareVersion == version) return world;
  }
  return nullptr;
}

bool HasRoomForDownload() {
  // The limit itself is already full: with DownMapMaxNum downloads there is no room for another.
  if (AccountManager->getMyWorldList()->getDownWorldNum() < DownMapMaxNum) return true;
  MessageBox(BoxType::Confirm, kDownloadLimit, confirm::kDownloadLimit);
  return false;
}

bool CanDownloadNow(std::string_view mobileDataTag, const BoxData& data) {
  if (!HasRoomForDownload()) return false;
  switch (ClientMgr->getNetworkState()) {
    case NetworkState::None:
      ShowGameTips(kNoNetworkForDownload);
      return false;
    case NetworkState::MobileData:
      // False here means not yet. The tag and the data travel with the box, so that the player's
      // answer can take the download up again.
      MessageBox(BoxType::ContinueDownload, kMobileDataWarning, mobileDataTag, data);
      return false;
    default:
      return true;
  }
}

bool StartDownload(WorldId sharedWorld, DownloadKind kind) {
  if (!AccountManager->requestDownWorld(sharedWorld, kind)) {
    ShowGameTips(kDownloadRefused);
    return false;
  }
  // Set only for an accepted request, so a refusal leaves the archive list's state alone.
  archives.IsNeedReset = archives.IsDownWorld = true;
  ClientMgr->statisticsGameEvent("LoadWorld");
  return true;
}

}  // namespace vorn::mobile
