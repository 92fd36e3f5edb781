// One row of the lobby's archive list: what it shows for a world, and its painting.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/frame.h"
#include "host/world_desc.h"

namespace vorn::mobile {

// The buttons behind a row's swipe frame.
enum class RowButton {
  Delete,
  Share,
  Author,
  CancelUpload,
  Upload,
  UploadPause,
  Cancel,
  Update,
  Load,
  LoadPause,
  Count
};

// What stands under the world's name.
enum class RowNote { LastLogin, Download, SwipeHint };

struct RowState {
  using Buttons = std::array<std::optional<RowButton>, 2>;

  Buttons buttons;
  RowNote note = RowNote::LastLogin;
  std::string downloadText{};
  std::optional<int> uploadPercent{}, downloadPercent{};  // none: no bar
  bool foreign = false;                                   // the tutorial's, or another player's
  bool showsHead = true;
  bool shared = false;
  bool failed = false;
};

// `storedPercent` is how much of the world has arrived on this device.
RowState RowStateOf(const WorldDesc& world, int storedPercent);

// Whole days from the second time to the first, and at most a week.
int GetApartDay(EpochSeconds time1, EpochSeconds time2);
std::string LastLoginText(EpochSeconds logintime, EpochSeconds now);

// The time of day within the last 24 hours, and the date before that.
std::string DateOrTimeText(EpochSeconds logintime, EpochSeconds now);

// The icon's layout must give it the texture "ui/worldtypes.png".
void SetWorldTypeIcon(Frame* icon, WorldType type);

struct ArchiveRow {
  Frame *row, *swipe, *background;
  Frame *shareMark, *shareMarkFace, *typeIcon, *headIcon;
  Frame *name, *failMark, *lastLogin, *downloadText, *hint;
  Frame *uploadTrack, *uploadFill, *downloadTrack, *downloadFill;
  std::array<Frame*, static_cast<int>(RowButton::Count)> buttons{};
};

ArchiveRow FindArchiveRow(Frame* row);

// Everything but the name, which is painted with the highlight.
void PaintArchiveRow(const ArchiveRow& row, const WorldDesc& world);
void PaintArchiveHighlight(const ArchiveRow& row, const WorldDesc& world, bool selected);

}  // namespace vorn::mobile
