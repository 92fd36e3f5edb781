// The mobs of the open world, and the things that lie in it: dropped items, boats and minecarts.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "host/actor_classes.h"
#include "host/client_backpack.h"
#include "host/world.h"
#include "standin/services/items/slots.h"
#include "standin/services/world/tick_counter.h"
#include "standin/services/world/world_mob.h"

namespace vorn::standin {

BlockPos CellOf(WorldPos at);

struct Prop {
  ItemId item = 0;
  int count = 0;
  int x = 0, z = 0;
  int durability = kFullDurability;
  std::vector<int> enchants;

  Stack stack() const;
};

class Actors final : public ActorMgr, public VehicleClass, public IMobRules, public Service {
 public:
  using Service::Service;

  void onUiLoaded() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  void spawnMonster(WorldPos at, MobId mob) override;
  void create(ItemId item, World& world, WorldPos at) override;
  void MobAddBreedingItem(MobId mob, ItemId food) override;
  bool TameAnimal_Interact(Mob& mob, Player& player, ItemId food, MobId becomes, int feedings) override;

  WorldMob* spawn(MobId mob, BlockPos cell);  // null for a kind that isn't defined
  // In the order in which they came into the world.
  const std::map<std::int64_t, std::unique_ptr<WorldMob>>& mobs() const { return mobs_; }
  // These find only the living, and the newest first.
  WorldMob* mobAt(int x, int z);
  WorldMob* mobOfKind(MobId mob) const;
  WorldMob* mobWithSerial(int serial);
  // The living in the columns from `first` to `last`, in the order in which they came.
  std::vector<WorldMob*> mobsBetween(BlockPos first, BlockPos last);
  // Something about it has changed: it is ticked at least once more, and falls if it has to.
  void notice(WorldMob& mob);
  void noticeColumn(int x, int z);
  bool isBreedingFood(MobId mob, ItemId food) const { return breedingFoods_.contains({mob, food}); }

  void drop(ItemId item, int count, BlockPos cell) { drop(Stack::Of(item, count), cell); }
  void drop(const Stack& stack, BlockPos cell);
  const std::vector<Prop>& props() const { return props_; }
  std::vector<Prop> takePropsAt(int x, int z);

 private:
  using Column = std::pair<int, int>;
  using Filed = std::vector<WorldMob*>;  // in the order in which they came

  template <class Test>
  WorldMob* findMob(Test test) const;
  void letFall(WorldMob& mob);
  WorldMob& add(std::unique_ptr<WorldMob> mob);
  void remove(WorldMob& mob);
  void refile();  // files the mobs that were added or moved at their columns
  void runDueScripts();

  // Only the mobs that are awake are ticked; the others wait for their tick scripts, which are due by tick.
  std::map<std::int64_t, std::unique_ptr<WorldMob>> mobs_;
  std::map<Column, Filed> byColumn_;
  std::unordered_map<int, Filed> bySerial_;
  std::vector<WorldMob*> awake_, queued_;
  std::multimap<std::int64_t, std::int64_t> scriptsDue_;  // arrivals by tick
  std::int64_t ticks_ = 0, arrivals_ = 0;
  std::vector<Prop> props_;
  int lastSerial_ = 0;
  std::set<std::pair<MobId, ItemId>> breedingFoods_;
  TickCounter clock_;
};

}  // namespace vorn::standin
