#include "standin/services/client/stages.h"

#include "host/player.h"
#include "standin/services/account/accounts.h"
#include "standin/services/world/bearings.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr double kLoadStepSeconds = 0.1;
constexpr int kPercentPerStep = 10;
constexpr int kLoaded = 100;
constexpr int kLoadFailed = -1;
constexpr int kFailingLoadReaches = 50;

}  // namespace

void StageService::start() {
  machine().registry().expose("Standin_FailNextLoad", [this] { failNextLoad_ = true; });
}

// A front end that lacks one of the callbacks simply isn't called.
void StageService::onUiLoaded() {
  machine().toolkit().input().observePresses([this](Point at) {
    machine().registry().call("AddClickPos", static_cast<int>(at.x), static_cast<int>(at.y));
  });
  machine().defer([this] { machine().registry().call("MainMenuStage_Enter"); });
}

bool StageService::onKey(std::string_view name, bool down) {
  if (name != "Escape") return false;
  if (down) machine().post(GIE_APPBACK_PRESSED);
  return true;
}

std::string StageService::getName() {
  VORN_CALL();
  return std::string(machine().world() ? kPlayStage : kMainMenuStage);
}

bool StageService::isInGame() {
  VORN_CALL();
  return machine().world() != nullptr;
}

void StageService::setOperateUI(bool windowOpen) {
  VORN_VOID_CALL(windowOpen);
  operateUi_ = windowOpen;
}

Player* StageService::getMainPlayer() {
  VORN_CALL();
  return CurMainPlayer;
}

// The stand-in draws nothing where a touch lands.
void StageService::createClickPos(int x, int y) { VORN_VOID_CALL(x, y); }

bool StageService::requestCheckNickname(std::string_view name) {
  VORN_CALL(name);
  return machine().get<AccountService>().isNicknameFree(name);
}

void StageService::enableMinimap(bool on) {
  VORN_VOID_CALL(on);
  minimap_ = on;
  machine().get<Bearings>().reportMap();
  machine().toolkit().invalidate();
}

bool StageService::isUsing(WorldId world) const {
  return (loading_ && loading_->id == world) || (machine().world() && machine().world()->id == world);
}

bool StageService::enterWorld(OpenWorld world) {
  if (!canEnterWorld()) return false;
  loading_ = std::move(world);
  continueLoading(0);
  return true;
}

void StageService::continueLoading(int progress) {
  if (failNextLoad_ && progress >= kFailingLoadReaches) {
    failNextLoad_ = false;
    loading_.reset();
    reportFailedLoad();
    return;
  }
  reportProgress(progress);
  if (progress < kLoaded) {
    machine().after(kLoadStepSeconds, [this, progress] { continueLoading(progress + kPercentPerStep); });
  } else {
    machine().post(GE_LOAD_COMPLETE);
    machine().defer([this] { startPlaying(); });
  }
}

void StageService::reportFailedLoad() { reportProgress(kLoadFailed); }

void StageService::reportProgress(int progress) {
  machine().post(GE_LOAD_PROGRESS, {.loadprogress = {.progress = progress}});
}

void StageService::startPlaying() {
  machine().registry().call("MainMenuStage_Quit");
  operateUi_ = minimap_ = false;
  machine().openWorld(*std::exchange(loading_, std::nullopt));
  machine().registry().call("SurviveGame_Enter");
  machine().post(GIE_ENTER_WORLD);
}

void StageService::leaveWorld() {
  machine().defer([this] { stopPlaying(); });
}

void StageService::stopPlaying() {
  if (!machine().world()) return;
  machine().registry().call("SurviveGame_Quit");
  machine().closeWorld();
  operateUi_ = minimap_ = false;
  machine().registry().call("MainMenuStage_Enter");
}

}  // namespace vorn::standin
