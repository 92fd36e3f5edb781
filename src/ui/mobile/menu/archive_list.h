// The lobby's list of the player's worlds. Rows count from 1: row i shows the world at position i - 1.
#pragma once

#include <optional>

#include "host/frame.h"
#include "host/world_desc.h"

namespace vorn::mobile {

struct ArchiveState {
  int SelectArchiveIndex = 0;  // 0 none
  int DeleteMapIndex = 0;      // the row whose deletion the next change of the list brings
  int ShareingMapIndex = 0;    // the row whose upload was started last
  bool IsDownWorld = false;    // a download has begun, so the newest world is the default row
  bool IsNeedReset = false;    // each refresh shuts the swiped rows
  std::optional<WorldDesc> ArchiveWorldDesc{};  // what the info pop-up shows
};
inline ArchiveState archives;

const WorldDesc* WorldOfRow(int row);   // null for a row without one
int RowOfWorld(WorldId world);          // 0 for a world that isn't listed
int GetIndexForClientId(int clientId);  // -1 when no row has it
std::optional<int> GetNewestIndex();

void UpdateArchive();
void SetDefaultArchiveBtn();
void SetHightLightArchiveBtn(const Frame* row);  // null selects none

// The list's answers to the host's two events.
void FollowWorldListChange();
void UpdateArchiveWorld(WorldId world);

// Lets the selection follow a deletion that is about to be requested.
void MarkWorldDeleted(WorldId world);

// The info pop-up's user data that holds the top of its row.
inline constexpr int kRowTopSlot = 0;

// The info pop-up, beside a row of either of the lobby's lists.
void ShowArchiveInfo(const WorldDesc& world, const Frame* row);
void HideArchiveInfoOf(WorldId world);

}  // namespace vorn::mobile
