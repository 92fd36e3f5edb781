/*
 * Puts every variable of shared_state.h back to its default at registration.
 */
#include "ui/mobile/common/shared_state.h"

#include "host/registry.h"

namespace vorn::mobile {

void RegisterSharedState(Registry&) {
  roomState = {};
  playState = {};
  navigation = {};
  pendingCharge = {};
}

}  // namespace vorn::mobile
