// The engine's share of the tutorial: it ends the steps that are taken in the world, sets the props that the
// front end asks for, and sees to it that nothing a step needs is lost for good.
#pragma once

#include <optional>

#include "host/client_cur_game.h"
#include "standin/service.h"
#include "standin/services/world/interaction.h"

namespace vorn::standin {

class TutorialService : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void onWorldClosed() override { marked_.reset(); }

  void playEffect(WorldPos at, std::string_view effect) override;
  void stopEffect() override;
  void addmob(MobId mob, std::string_view effect) override;

  std::optional<BlockPos> markedCell() const { return marked_; }

 private:
  int currentTask() const;  // 0 outside the tutorial world
  void onDeed(Deed deed, int subject);
  void keepZombieNear();
  bool carries(ItemId item) const;
  bool inSight(BlockId block) const;
  std::optional<BlockPos> freeCellNearby() const;

  std::optional<BlockPos> marked_;
};

}  // namespace vorn::standin
