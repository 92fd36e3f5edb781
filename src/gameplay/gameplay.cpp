#include "gameplay/gameplay.h"

namespace vorn::gameplay {

// Each module defines its own `Register` function, and is named only here.
#define MODULE(name)              \
  void Register##name(Registry&); \
  Register##name(registry)

void RegisterGameplay(Registry& registry) {
  MODULE(Common);
  MODULE(Blocks);
  MODULE(Buckets);
  MODULE(FarmingItems);
  MODULE(BuildingItems);
  MODULE(SpecialItems);
  MODULE(MobAi);
  MODULE(MobEvents);
  MODULE(Husbandry);
  MODULE(Buffs);
  MODULE(Mushrooms);
  MODULE(GmCommands);
}

}  // namespace vorn::gameplay
