/*
 * Draws the player's worlds into a fixed set of row frames and keeps one of them highlighted.
 * ArchiveBox_OnLoad finds the frames and has to run before anything is painted. UpdateArchive then
 * fills them from the host's list, and SetDefaultArchiveBtn picks a row. Selections end in
 * SetHightLightArchiveBtn, which stores the row number in archives and the world's id in state.
 * The id lets FollowWorldListChange find the same world again after rows have moved.
 */
#include "ui/mobile/menu/archive_list.h"

#include <algorithm>

#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Worlds below this row are listed by the host but not drawn, so a row from RowOfWorld must be
// checked against it before it is painted.
constexpr int kMostRowsShown = 23;
constexpr int kRowsInView = 3;
constexpr int kRowWidth = 588;
constexpr int kRowHeight = 134;
// The row height of 134 plus a gap of 6.
constexpr int kRowPitch = 140;

struct State {
  std::array<ArchiveRow, ARCHIVE_MAX> rows{};
  WorldId selectedWorld = 0;  // which the selection follows when the rows move
} state;

// Takes rows from 1 without a check; row 0 would read before the array.
const ArchiveRow& Row(int row) { return state.rows[row - 1]; }

int WorldCount() { return AccountManager->getMyWorldList()->getNumWorld(); }

int ShownRowCount() { return std::min(WorldCount(), kMostRowsShown); }

// A redraw of one world leaves its name alone, and with it the colour of the highlight.
void UpdateArchiveBtnInfo(int index, bool isSetName) {
  const WorldDesc* world = WorldOfRow(index);
  // Also stops row 0, which UpdateArchiveWorld passes for a world that isn't listed, before Row is
  // called with it.
  if (!world) return;
  PaintArchiveRow(Row(index), *world);
  if (isSetName) PaintArchiveHighlight(Row(index), *world, index == archives.SelectArchiveIndex);
}

// The row of the world that was played last; the upper one of two that tie, and 0 when none ever was.
int LastPlayedRow() {
  int latest = 0;
  EpochSeconds latestTime = 0;
  for (int row = 1; row <= ShownRowCount(); ++row) {
    const WorldDesc* world = WorldOfRow(row);
    // With times of 50, 90 and 90 this picks row 2, because the third isn't later than the second.
    // A time of 0 never passes.
    if (!world || world->logintime <= latestTime) continue;
    latest = row;
    latestTime = world->logintime;
  }
  return latest;
}

int DefaultRow() {
  if (!archives.IsDownWorld) return LastPlayedRow();
  const int newest = GetNewestIndex().value_or(0);
  // A newest world in row 24 isn't drawn, so nothing is selected.
  return newest <= kMostRowsShown ? newest : 0;
}

void SelectRow(int row) {
  SetHightLightArchiveBtn(row > 0 && row <= ShownRowCount() ? Row(row).row : nullptr);
}

void ArchiveBox_OnLoad() {
  for (int row = 1; row <= ARCHIVE_MAX; ++row) {
    state.rows[row - 1] = FindArchiveRow(Ui("ArchiveBtn", row));
    PlaceAt(Row(row).row, Ui("ArchiveBoxPlane"), 0, kRowPitch * (row - 1));
  }
}

void ArchiveContent_OnClick(Frame* self) {
  const Frame* row = Ui(self->GetParentFrame()->GetParent());
  // A click ends the preference for the newest download, so the next default is the world played
  // last.
  archives.IsDownWorld = false;
  // Must come first, since it sets the index that the next line reads.
  SetHightLightArchiveBtn(row);
  if (const WorldDesc* world = WorldOfRow(archives.SelectArchiveIndex)) ShowArchiveInfo(*world, row);
}

}  // namespace

const WorldDesc* WorldOfRow(int row) {
  return row > 0 ? AccountManager->getMyWorldList()->getWorldDesc(row - 1) : nullptr;
}

// Searches the whole list from the bottom, including worlds below the last drawn row.
int RowOfWorld(WorldId world) {
  for (int row = WorldCount(); row > 0; --row) {
    const WorldDesc* listed = WorldOfRow(row);
    if (listed && listed->worldid == world) return row;
  }
  return 0;
}

int GetIndexForClientId(int clientId) {
  for (int row = 1; row <= ARCHIVE_MAX; ++row) {
    if (Row(row).row->GetClientID() == clientId) return row;
  }
  return -1;
}

// Takes the last row as the newest. Empty for an empty list and for one longer than ARCHIVE_MAX.
std::optional<int> GetNewestIndex() {
  const int count = WorldCount();
  return count >= 1 && count <= ARCHIVE_MAX ? std::optional(count) : std::nullopt;
}

void UpdateArchive() {
  const int count = WorldCount();
  // A short list is sized as three rows: one world gives a height of 3 * (134 + 3) = 411.
  const int planeRows = std::max(count, kRowsInView);
  Ui("ArchiveBoxPlane")->SetSize(kRowWidth, planeRows * (kRowHeight + planeRows));
  for (int row = 1; row <= ARCHIVE_MAX; ++row) {
    const bool listed = row <= std::min(count, kMostRowsShown);
    if (archives.IsNeedReset) Row(row).swipe->resetOffsetPos();
    Row(row).row->SetShown(listed);
    if (listed) UpdateArchiveBtnInfo(row, true);
  }
  SetUsable(Ui("LobbyFrameArchiveFrameStartBtn"), count > 0);
}

void SetDefaultArchiveBtn() {
  const int row = DefaultRow();
  // Rows 1 to 3 are in view without scrolling and give 0. Row 5 gives -(5 - 3) * (134 + 5) = -278.
  // With no default row the list stays where it is.
  if (row > 0) Ui("ArchiveBox")->setCurOffsety(-std::max(row - kRowsInView, 0) * (kRowHeight + row));
  SelectRow(row);
}

void SetHightLightArchiveBtn(const Frame* row) {
  // A frame that is no row gives -1, which is raised to 0 and so selects none.
  archives.SelectArchiveIndex = row ? std::max(GetIndexForClientId(row->GetClientID()), 0) : 0;
  const WorldDesc* selected = WorldOfRow(archives.SelectArchiveIndex);
  state.selectedWorld = selected ? selected->worldid : 0;
  archives.DeleteMapIndex = 0;  // that row may be another world's by now
  for (int index = 1; index <= ShownRowCount(); ++index) {
    const WorldDesc* world = WorldOfRow(index);
    if (world) PaintArchiveHighlight(Row(index), *world, index == archives.SelectArchiveIndex);
  }
}

void FollowWorldListChange() {
  UpdateArchive();
  // The new selection is found after the refill. If row 4 is selected and row 2 was deleted, the
  // remembered id is found in row 3. If the selected row was itself the deleted one, nothing is
  // selected. SelectRow then clears the deletion mark, so it serves one change.
  SelectRow(archives.SelectArchiveIndex == archives.DeleteMapIndex ? 0 : RowOfWorld(state.selectedWorld));
}

void UpdateArchiveWorld(WorldId world) {
  const int row = RowOfWorld(world);
  if (row <= kMostRowsShown) UpdateArchiveBtnInfo(row, false);
}

void MarkWorldDeleted(WorldId world) { archives.DeleteMapIndex = RowOfWorld(world); }

void ShowArchiveInfo(const WorldDesc& world, const Frame* row) {
  // A copy, so the pop-up keeps its data when the list changes. It and the row's top are set
  // before Show, ready for whatever runs on showing.
  archives.ArchiveWorldDesc = world;
  Ui("ArchiveInfoFrame")->SetClientUserData(kRowTopSlot, static_cast<int>(row->GetRealTop()));
  Show("ArchiveInfoFrame");
}

void HideArchiveInfoOf(WorldId world) {
  if (archives.ArchiveWorldDesc && archives.ArchiveWorldDesc->worldid == world) Hide("ArchiveInfoFrame");
}

void RegisterArchiveList(Registry& registry) {
  // Drops the row frames along with the selection, so ArchiveBox_OnLoad must run again afterwards.
  state = {};
  archives = {};
  VORN_BIND(registry, ArchiveBox_OnLoad);
  VORN_BIND(registry, ArchiveContent_OnClick);
}

}  // namespace vorn::mobile
