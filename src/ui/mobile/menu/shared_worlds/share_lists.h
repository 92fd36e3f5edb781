// The browser's three lists, which take turns in the same rows.
#pragma once

#include <utility>
#include <vector>

#include "ui/mobile/menu/shared_worlds/share_row.h"

namespace vorn::mobile {

// Search results are shown as the main list.
enum class ShareList { Main = 1, Followed, Mine };

// The page's title is the only record of it.
ShareList CurrentShareList();

// Null when that list doesn't hold it. Valid until the list is rebuilt.
const WorldDesc* GetWorldDescForType(ShareList type, WorldId owid, int version);

// The list's next painting starts at its top.
void RewindShareList(ShareList list);

// Each rebuilds its list from the host's, and paints it.
void UpdateWatchOw();
void UpdateAttentionWatchOw();
void UpdateMyShareOWorld();
void RebuildCurrentShareList();

// Each only paints.
void UpdateMoreGameShareInfo();
void UpdateMoreGameAttentionInfo();
void RepaintCurrentShareList();

// Repaints the download of one of the player's worlds, if a row shows its origin.
void UpdateLobbyFrameMoreGameDown(WorldId myWorldId);

// The followed worlds of which the player has a copy, and the others.
std::pair<std::vector<WorldDesc>, std::vector<WorldDesc>> GetListForAttentionList();

}  // namespace vorn::mobile
