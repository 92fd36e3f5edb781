#pragma once

#include <string_view>

#include "host/game_event.h"

namespace vorn::app {

// Carries out one `part.field=value` of the script command `event`. Throws `BadCommand`.
void AssignEventField(EventBody& body, std::string_view assignment);

}  // namespace vorn::app
