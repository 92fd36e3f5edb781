// Where the player stands and how they get about: walking, flying, sneaking and riding.
#pragma once

#include "host/player.h"
#include "standin/service.h"

namespace vorn::standin {

class WorldMob;

// The ways that the player may face: the level ones.
inline constexpr Range kFacings = Enumerators(DIR_NEG_X, DIR_POS_Z);

// Player is a virtual base here as in PlayerFate and PlayerHands, so a class that joins them has a
// single Player, and a call such as teleportHome() made in one reaches its override here.
class PlayerBody : public virtual Player, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  // tick() and the script calls test this pointer, which loadWorld() sets, so they do nothing
  // between worlds.
  void onWorldClosed() override { CurMainPlayer = nullptr; }

  Uin getUin() override;
  void starConvert(int stars) override;
  void changePlayerModel(int model) override { VORN_VOID_CALL(model); }
  void changeGameMode() override;

  int getBlockX() override {
    VORN_CALL();
    return state_.cell.x;
  }
  int getBlockY() override {
    VORN_CALL();
    return state_.cell.y;
  }
  int getBlockZ() override {
    VORN_CALL();
    return state_.cell.z;
  }
  Direction getCurPlaceDir() override;
  bool getFlying() override {
    VORN_CALL();
    return state_.flying;
  }
  void setFlying(bool flying) override;
  void setMoveUp(int direction) override;
  void cancelMoveUp(int direction) override;
  void setSneaking(bool sneaking) override;
  void teleportHome() override;
  void setUIHide(bool hidden, bool forMap) override;
  bool beginTraceBlock(BlockId block) override;

  bool isMounting() override {
    VORN_CALL();
    return getRidingHorse() != nullptr;
  }
  Mob* getRidingHorse() override;
  void dismountActor() override;

  BlockPos cell() const { return state_.cell; }
  Direction facing() const { return state_.facing; }
  // At the height of the player's feet, whatever the ground there is like.
  BlockPos cellAhead() const { return NeighborBlock(state_.cell, state_.facing); }
  bool uiHidden() const { return state_.uiHidden; }
  BlockId tracedBlock() const { return state_.traced; }
  void endTrace();
  double secondsPerStep();

  void face(Direction facing);
  // Leaves facing alone; callers turn the player with face().
  bool step(Direction direction);  // false: something is in the way
  void mount(WorldMob& mob);

 private:
  // Only the cell, the facing and the mount are saved.
  struct State {
    BlockPos cell;
    Direction facing = DIR_NEG_Z;
    bool flying = false;
    bool sneaking = false;
    int mount = 0;  // a mob's serial
    // Added to the height at each climbing step: above 0 rises, below 0 sinks, 0 hovers.
    int moveUp = 0;
    // Time gathered towards the next climbing step.
    double climbSeconds = 0;
    bool uiHidden = false;
    // The block type being traced, 0 for none.
    BlockId traced = 0;
  };

  // Null when not riding, and also when the mob has gone.
  WorldMob* mountMob();
  void moveTo(BlockPos cell);
  void climb(double seconds);

  State state_;
};

}  // namespace vorn::standin
