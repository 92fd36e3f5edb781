// The backpack's pack page.
#pragma once

#include "host/frame.h"

namespace vorn::mobile {

// A tap on a slot of the page, or of the shortcut bar below it: selects it, or moves an item.
void TapOnPackPage(Frame* button, GridIndex grid);

void PackFrame_OnHide();

}  // namespace vorn::mobile
