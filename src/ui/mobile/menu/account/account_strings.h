// The refusals that switching and binding have in common.
#pragma once

#include "host/types.h"

namespace vorn::mobile {

inline constexpr StringId kAccountServerBusy{3108};
inline constexpr StringId kAccountLocked{3109};
inline constexpr StringId kAccountServerError{3113};

}  // namespace vorn::mobile
