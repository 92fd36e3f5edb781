// The creative palette.
#pragma once

#include "host/frame.h"

namespace vorn::mobile {

struct PaletteState {
  ItemId selectCreateItemId = -1;  // the picked item; -1 none
};
inline PaletteState paletteState;

// Puts the picked item into a slot of the shortcut bar, unless another slot holds it already.
void PutPaletteItem(Frame* button, GridIndex grid);

}  // namespace vorn::mobile
