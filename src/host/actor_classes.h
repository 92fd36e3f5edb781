// What the host offers about kinds of actors, apart from any single one.
#pragma once

#include "host/actor.h"
#include "host/blocks.h"

namespace vorn {

class Mob;
class Player;
class World;

class VehicleClass {
 public:
  virtual ~VehicleClass() = default;

  virtual void create(ItemId item, World& world, WorldPos at) = 0;
};

inline VehicleClass* ActorBoat = nullptr;
inline VehicleClass* ActorMinecart = nullptr;

class IMobRules {
 public:
  virtual ~IMobRules() = default;

  virtual void MobAddBreedingItem(MobId mob, ItemId food) = 0;
  // The host's own taming: `feedings` of the food make the mob the player's, as a mob of kind `becomes`.
  // True when the player's item was taken.
  virtual bool TameAnimal_Interact(Mob& mob, Player& player, ItemId food, MobId becomes, int feedings) = 0;
};

inline IMobRules* MobRules = nullptr;

}  // namespace vorn
