// The panel of chests, funnels and emitters.
#pragma once

#include "host/types.h"

namespace vorn::mobile {

// Opens it for the container whose grids begin there.
void SetBoxContainerInfo(GridIndex base);

}  // namespace vorn::mobile
