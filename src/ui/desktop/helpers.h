// What several of the desktop's screens do alike.
#pragma once

#include <string_view>

#include "ui/shared/frames.h"

namespace vorn::desktop {

// Degrees a second, while a rotate button is held.
inline constexpr double ROTATE_ACTOR_SPEED = 180;

// Sets a slider's range to the lines that don't fit on a page, and hides it when all do.
inline void SetScrollBar(std::string_view name, int linesPerPage, int lines) {
  Frame* bar = Ui(name);
  const int beyond = lines - linesPerPage;
  bar->SetMaxValue(beyond > 0 ? beyond : 1);
  bar->SetShown(beyond > 0);
  bar->SetMinValue(0);
  bar->SetValueStep(1);
  if (bar->GetValue() > bar->GetMaxValue()) bar->SetValue(bar->GetMaxValue());
}

}  // namespace vorn::desktop
