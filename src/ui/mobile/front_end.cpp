#include "ui/mobile/front_end.h"

#include "ui/mobile/common/hooks.h"

// Every module, lowest folder first. `MODULE(Toasts)` is that module's `RegisterToasts`.
#define MODULE(name)              \
  void Register##name(Registry&); \
  Register##name(registry)

namespace vorn::mobile {

void RegisterFrontEnd(Registry& registry) {
  hooks = {};
  (void)registry;

  // common

  // items

  // containers

  // play

  // settings

  // tutorial

  // menu

  // store

  // rooms

  // social
}

}  // namespace vorn::mobile
