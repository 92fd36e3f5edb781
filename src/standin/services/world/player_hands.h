// What the item callbacks have the player do to the world.
#pragma once

#include "host/player.h"
#include "standin/service.h"

namespace vorn::standin {

// Keeps no state of its own; position, items and blocks stay with the services that it calls.
class PlayerHands : public virtual Player, public Service {
 public:
  using Service::Service;

  void placeBlock(BlockId block, BlockPos cell, int data) override;
  void playBlockPlaceSound(BlockId block, BlockPos cell) override;
  void postInfoTips(InfoTip tip) override;
  void throwItem(ItemId item, int count) override;
  // FromGrid is a type of its own, so that a slot to throw from isn't mistaken for an item id in
  // the overload above.
  void throwItem(FromGrid from, int count) override;
  void gainItems(ItemId item, int count) override;
  void dropItem(ItemId item, int count) override;
  void throwBall(ItemId item) override;
  void createEnderEye() override;
  void createFirework(int kind, int effect) override;
};

}  // namespace vorn::standin
