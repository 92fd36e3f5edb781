// What the player's taps and steps do to the world. Blocks, items and mobs answer through their callbacks.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "host/actor.h"
#include "host/blocks.h"
#include "standin/service.h"

namespace vorn::standin {

class Actors;
class BlockWorld;
class PlayerBody;
struct Stack;
class WorldMob;

enum class Deed { Moved, Turned, Dug, Placed, Ate, Killed, Crafted };

class Interaction final : public Service {
 public:
  // The subject is the block, the food, the kind of mob or the product; 0 for a step or a turn.
  using DeedObserver = std::function<void(Deed, int subject)>;
  // True when it took the tap. A claim is asked once the block's or mob's own callback has declined.
  using BlockClaim = std::function<bool(BlockPos)>;
  using MobClaim = std::function<bool(WorldMob&)>;

  using Service::Service;

  void start() override;

  void observeDeeds(DeedObserver observer) { observers_.push_back(std::move(observer)); }
  void claimBlock(BlockId block, BlockClaim claim) { blockClaims_[block] = std::move(claim); }
  void claimMob(MobId mob, MobClaim claim) { mobClaims_[mob] = std::move(claim); }

  // False outside a world, under a window and after death. The rest is for callers who have asked.
  bool acceptsInput() const;
  void walk(Direction direction);
  void turn(bool clockwise);
  void tap(int x, int z);  // whatever is seen there from above
  void use();              // eats the held food, or acts on what is ahead
  void dig(BlockPos cell);

  // A mob of that kind, put ahead of the player if the world has none. Null for an unknown kind.
  WorldMob* summon(MobId mob);
  void collect(ItemId item, int count, BlockPos from);
  void report(Deed deed, int subject = 0);

 private:
  void tapBlock(BlockPos cell, Direction face);
  bool operate(BlockPos cell);
  void useHeldItemOn(BlockPos cell, Direction face);
  void placeHeldBlock(BlockPos cell, Direction face);
  void tapMob(WorldMob& mob);
  void attack(WorldMob& mob);
  bool eat();
  void dispense(BlockPos cell, Direction facing, ItemId item);
  bool collectProps(int x, int z);
  void collect(const Stack& found, BlockPos from);

  BlockWorld& world() const;
  Actors& actors() const;
  PlayerBody& body() const;

  std::vector<DeedObserver> observers_;
  std::map<BlockId, BlockClaim> blockClaims_;
  std::map<MobId, MobClaim> mobClaims_;
};

}  // namespace vorn::standin
