// The ratings of shared worlds.
#pragma once

#include "host/frame.h"

namespace vorn::mobile {

// Writes an average rating with one decimal, in the colour of its class.
void SetArchiveGradeUI(Frame* font, double point);

}  // namespace vorn::mobile
