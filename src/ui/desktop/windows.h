// The windows that open over play, and the flag that keeps input from the world while one shows.
#pragma once

#include "host/frame.h"

namespace vorn::desktop {

// Whether the options window counts as one that a key may close.
enum class CancelLevel { Windows, AlsoOptions };

// Closes the topmost window. False when none was open.
bool CancelOperateUI(CancelLevel level);
void CloseWindows();

// The E key, and the item windows' close buttons.
void AccelKey_E();

// What every item window does as it shows and hides: the shared grids, the dimming and the mouse's hand.
void OpenItemWindow(const Frame* gridsWithin, double x, double y);
void CloseItemWindow();

}  // namespace vorn::desktop
