// The road from the download button of the social panel or of the profile to the lobby's archive page.
#include "ui/mobile/social/friend_download.h"

#include <optional>

#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/mobile/menu/shared_worlds/downloads.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNotWhilePlaying{43};

struct State {
  std::optional<BuddyWorldDesc> chosen;  // a copy, because the lists can change under the question
} state;

// False when the player already holds that version of that world.
bool CheckShareVersion(Uin realuin, EpochSeconds createTime, int shareVersion) {
  for (int row = 1; row <= ARCHIVE_MAX; ++row) {
    const WorldDesc* held = WorldOfRow(row);
    if (held && held->realowneruin == realuin && held->createtime == createTime &&
        held->shareVersion == shareVersion) {
      return false;
    }
  }
  return true;
}

void AttentionDownAchive() {
  const std::optional<BuddyWorldDesc> world = std::exchange(state.chosen, std::nullopt);
  if (!world || !CanPlayVersionOf({.ownerCltVer = world->ownerCltVer})) return;
  if (!CheckShareVersion(world->owuin, world->createTime, world->shareVersion))
    return ShowGameTips("你已下载了这存档");
  if (StartDownload(world->owid, DownloadKind::OthersWorld)) LeaveForArchivePage();
}

}  // namespace

void DownLoadWorld(const BuddyWorldDesc* world) {
  if (ClientCurGame->isInGame()) return ShowGameTips(kNotWhilePlaying);
  state.chosen = world ? std::optional(*world) : std::nullopt;
  if (CanDownloadNow(confirm::kFriendDownloadOnMobileData, {})) AttentionDownAchive();
}

void RegisterFriendDownload(Registry& /*registry*/) {
  state = {};
  OnConfirm(confirm::kFriendDownloadOnMobileData, {.left = AttentionDownAchive});
}

}  // namespace vorn::mobile
