// The type labels of rooms and shared worlds, and the picker `ArchiveTypeFrame` that chooses one. A screen
// says what the picker does over it when it registers, and later simply shows the picker:
//
//   OnPickLabel(LabelUse::Share, {.screen = "ShareArchiveInfoFrame", .label = &labels.ShareArchiveType,
//                                 .repaint = PaintTypeButton});
#pragma once

#include <string_view>

#include "host/frame.h"
#include "host/world_desc.h"

namespace vorn::mobile {

struct LabelState {
  GameLabel ShareArchiveType = GameLabel::Survival;  // sent with a share
  GameLabel DownArchiveType = GameLabel::All;        // the filter of the shared-world list
};
inline LabelState labels;

struct RoomTypeInfo {
  GameLabel label;
  std::string_view name;
  double iconX, iconY;
  double faceX, faceY;  // of the room browser's type button
};

// Null for `None` and for a number that is no label.
const RoomTypeInfo* FindRoomType(GameLabel label);

// Changes nothing for a label that isn't in the table. The icon's layout is the template `LabelIcon`.
void SetRoomTag(Frame* icon, Frame* font, GameLabel index);

// When several of their screens show, the picker serves the first. Only the filters offer `All`.
enum class LabelUse { RoomFilter, NewRoom, Share, SharedWorldFilter, Count };

struct LabelUser {
  std::string_view screen;
  GameLabel* label = nullptr;
  void (*repaint)() = nullptr;  // the screen's type button
  void (*picked)() = nullptr;   // optional; also runs when the label stays the same
};

void OnPickLabel(LabelUse use, LabelUser user);

}  // namespace vorn::mobile
