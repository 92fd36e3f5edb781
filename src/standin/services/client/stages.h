// The two stages, the main menu and a world, and the loading that leads from one to the other.
#pragma once

#include <optional>
#include <string>

#include "host/client_cur_game.h"
#include "standin/machine.h"
#include "standin/service.h"

namespace vorn::standin {

class StageService : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  void start() override;
  void onUiLoaded() override;
  bool onKey(std::string_view name, bool down) override;

  std::string getName() override;
  bool isInGame() override;
  void setOperateUI(bool windowOpen) override;
  bool isOperateUI() override {
    VORN_CALL();
    return operateUi_;
  }
  Player* getMainPlayer() override;
  void createClickPos(int x, int y) override;
  bool requestCheckNickname(std::string_view name) override;
  void enableMinimap(bool on) override;

  // Loading takes a second, and reports its progress. It starts only from the main menu, one at a time.
  bool canEnterWorld() const { return !machine().world() && !loading_; }
  bool enterWorld(OpenWorld world);
  void reportFailedLoad();
  void leaveWorld();                  // once the running handler has returned
  bool isUsing(WorldId world) const;  // it is being loaded or played
  bool minimapEnabled() const { return minimap_; }

 private:
  void continueLoading(int progress);
  void reportProgress(int progress);
  void startPlaying();
  void refuseWorld(WorldId world, const std::string& why);
  void stopPlaying();

  std::optional<OpenWorld> loading_;
  bool failNextLoad_ = false;
  bool operateUi_ = false;
  bool minimap_ = false;
};

}  // namespace vorn::standin
