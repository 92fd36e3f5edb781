// One row of the shared-world browser, which serves all three of its lists.
#pragma once

#include <optional>

#include "host/frame.h"
#include "host/world_desc.h"

namespace vorn::mobile {

// One version of one shared world. An empty row holds 0 and 0.
struct ShareKey {
  WorldId world = 0;
  int version = 0;

  friend bool operator==(ShareKey, ShareKey) = default;
};

ShareKey KeyOfRow(const Frame* row);

enum class DownloadAction { Download, Resume, Cancel, Enter };

// What the caption of a row's download button promises.
std::optional<DownloadAction> CaptionedAction(const Frame* button);

struct ShareRow {
  Frame *row, *swipe, *follow, *unfollow, *flag, *flagName;
  Frame *typeIcon, *name, *tagIcon, *tag, *head, *grade, *size, *downloads;
  Frame *track, *progress, *action;
};

ShareRow FindShareRow(Frame* row);

// A null world hides the row.
void PaintShareRow(const ShareRow& row, const WorldDesc* world, bool offerFollowing);

// The button and the bar, from the player's copy of the row's world, if there is one.
void PaintDownload(const ShareRow& row, const WorldDesc* copy);

}  // namespace vorn::mobile
