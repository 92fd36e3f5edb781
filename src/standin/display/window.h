#pragma once

#include <optional>

#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class Machine;

// False when there is no screen to open a window on.
bool HasDisplay();

// Plays in a window until it is closed or the game exits, printing the host's errors as they come. Answers
// whether there were none.
bool RunWindow(Machine& machine, std::optional<Size> size);

}  // namespace vorn::standin
