/*
 * Brings a script straight to the lobby or into a new world by logging in, filling in what a new
 * player would lack and marking the hints as seen. The login comes first in either case, and the
 * world is created in a deferred step after it. A request that isn't understood is logged before
 * anything has changed.
 */
#include "standin/services/client/quick_start.h"

#include <fmt/core.h>

#include "host/ui_frame_mgr.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/account/accounts.h"
#include "standin/services/desktop/login.h"

namespace vorn::standin {
namespace {

constexpr std::string_view kNickname = "小探险家";
constexpr int kRoleModel = 2;
constexpr std::string_view kWorldName = "初始之地";
constexpr std::string_view kHintsSeen[] = {"selectrole", "noviceteach", "createworld", "moregame"};
constexpr std::string_view kPlaces[] = {"lobby", "world"};
// The empty mode is the default and means survival.
constexpr std::string_view kModes[] = {"", "creative", "extreme"};

std::optional<WorldType> TypeOf(std::string_view mode) {
  if (mode.empty()) return WorldType::Survival;
  if (mode == "creative") return WorldType::Creative;
  if (mode == "extreme") return WorldType::Extreme;
  return std::nullopt;
}

}  // namespace

void QuickStart::start() {
  machine().registry().expose("Standin_Start",
                              [this](OneOf<kPlaces> where, OneOf<kModes> mode) { skipTo(where, mode); });
}

void QuickStart::skipTo(std::string_view where, std::string_view mode) {
  const std::optional<WorldType> type = TypeOf(mode);
  // Checked before the login, so a refused command leaves the account untouched.
  if (!type || (where != "lobby" && where != "world")) {
    machine().log().error(fmt::format("can't start at \"{} {}\"", where, mode));
    return;
  }
  logInAsVeteran();
  // Deferred so that the world isn't requested from within the running script command.
  if (where == "world") machine().defer([this, type] { enterNewWorld(*type); });
}

void QuickStart::logInAsVeteran() {
  auto& accounts = machine().get<AccountService>();
  accounts.logIn();
  // A role that already exists keeps its nickname and model; the defaults are only for an account
  // without one.
  if (!accounts.hasRole()) accounts.setRole(kNickname, kRoleModel);
  for (const std::string_view key : kHintsSeen) accounts.setNoviceGuideState(key, true);
  if (machine().options().desktop) {
    machine().get<DesktopLogin>().welcome();
  } else {
    machine().post(GE_ENTER_GAME);
  }
}

void QuickStart::enterNewWorld(WorldType type) {
  // Whoever starts a world closes the lobby first.
  if (Frame* lobby = getglobal("LobbyFrame")) lobby->Hide();
  // The model is asked for rather than taken from kRoleModel, since an existing role may have
  // another.
  if (!AccountManager->requestCreateWorld(type, kWorldName, Terrain::Huge, "",
                                          AccountManager->getRoleModel())) {
    machine().log().error("can't start a world now");
  }
}

}  // namespace vorn::standin
