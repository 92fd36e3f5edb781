#include "standin/services/all.h"

#include "standin/machine.h"
#include "standin/services/platform.h"

namespace vorn::standin {

void AddServices(Machine& machine) {
  Platform = &machine.add<PlatformService>();

  // Definitions.

  // The client and the account.

  // The world and the player.
}

void ForgetHostObjects() { Platform = nullptr; }

}  // namespace vorn::standin
