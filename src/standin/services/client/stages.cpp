/*
 * Moves the player between the main menu and a world. enterWorld keeps the world in loading_ while
 * timed steps report progress; startPlaying then hands it to the machine, and leaveWorld takes the
 * way back. The current stage isn't stored but follows from whether the machine has a world. The
 * front end's enter and quit callbacks are called in pairs around each change, also when a world
 * turns out to be unreadable.
 */
#include "standin/services/client/stages.h"

#include <filesystem>

#include "host/player.h"
#include "standin/bad_data.h"
#include "standin/profile.h"
#include "standin/services/account/accounts.h"
#include "standin/services/archives/archives.h"
#include "standin/services/world/bearings.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr double kLoadStepSeconds = 0.1;
constexpr int kPercentPerStep = 10;
constexpr int kLoaded = 100;
constexpr int kLoadFailed = -1;
// A failing load still reports 0 to 40 before it reports the failure in place of 50.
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
  // Deferred, so the menu is entered after the running handler and not from within it.
  machine().defer([this] { machine().registry().call("MainMenuStage_Enter"); });
}

bool StageService::onKey(std::string_view name, bool down) {
  if (name != "Escape") return false;
  if (down) machine().post(GIE_APPBACK_PRESSED);
  // The release is claimed as well as the press, but only the press posts an event.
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
  // Covers both phases, since a world leaves loading_ just before the machine opens it.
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
    // loading_ stays set until startPlaying runs, which keeps canEnterWorld false in the meantime.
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
  // Copied now because loading_ is emptied below, and refuseWorld still needs the id.
  const WorldId world = loading_->id;
  try {
    // exchange empties loading_ before openWorld runs. If that throws, no load is left pending and
    // another world can be entered.
    machine().openWorld(*std::exchange(loading_, std::nullopt));
  } catch (const BadData& error) {
    return refuseWorld(world, error.what());
  }
  machine().registry().call("SurviveGame_Enter");
  machine().post(GIE_ENTER_WORLD);
}

// The player stays in the main menu, and the saved world as it is. A toast holds a short line, so the
// player reads the world, then the file and the field, then what is wrong there.
void StageService::refuseWorld(WorldId world, const std::string& why) {
  // Without a record the id serves as the name.
  const WorldDesc* record = machine().get<ArchiveService>().findWorldDesc(world);
  const std::string name = record ? record->worldname : std::to_string(world);
  machine().log().error(fmt::format("world \"{}\" can't be opened: {}", name, why));

  const std::string& path = machine().profile().path();
  std::string_view place = why;
  if (place.starts_with(path))
    place.remove_prefix(path.size() - std::filesystem::path(path).filename().native().size());
  // With the path cut to its file name, "profile.json: worlds: not a number" has its separators at
  // 12 and 20. The lines after the title become "profile.json: worlds" and "not a number". With
  // fewer than two separators the whole text forms one line.
  const std::size_t field = place.find(": ");
  const std::size_t wrong = place.find(": ", field == std::string_view::npos ? field : field + 2);
  const std::string title = fmt::format("世界“{}”打不开", name);
  std::vector<std::string_view> lines{title, place.substr(0, wrong)};
  if (wrong != std::string_view::npos) lines.push_back(place.substr(wrong + 2));
  // startPlaying has already quit the menu, so it must be entered again before the tips are shown.
  machine().registry().call("MainMenuStage_Enter");
  for (const std::string_view line : lines) machine().registry().call("ShowGameTips", line);
}

void StageService::leaveWorld() {
  machine().defer([this] { stopPlaying(); });
}

void StageService::stopPlaying() {
  // Leaving twice in one handler defers two calls; the second finds no world and does nothing.
  if (!machine().world()) return;
  // Called while the world is still open, whereas the menu is entered only after it has closed.
  machine().registry().call("SurviveGame_Quit");
  machine().closeWorld();
  operateUi_ = minimap_ = false;
  machine().registry().call("MainMenuStage_Enter");
}

}  // namespace vorn::standin
