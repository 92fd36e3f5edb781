// The chat over the play screen.
#pragma once

#include "host/frame.h"

namespace vorn::mobile {

// Adds the line of the GE_UPDATE_CHATMSG being delivered, if it has one, and scrolls to it.
void AddArrivingChatLine(Frame* view);

}  // namespace vorn::mobile
