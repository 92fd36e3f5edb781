/*
 * Carries a new world from the player's choices to the host's request, and counts it in the
 * statistics. The creation screens set the mode with ChooseWorldType and finish with
 * StartChosenWorld; other callers fill in a NewWorld and go straight to RequestNewWorld. In either
 * case the counting comes after the host has accepted.
 */
#include "ui/mobile/menu/new_world.h"

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/main_menu_stage.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Each follows the player's nickname.
constexpr StringId kCreativeWorldName{60};
constexpr StringId kExtremeWorldName{3174};

StringId DefaultNameOf(WorldType type) {
  if (type == WorldType::Extreme) return kExtremeWorldName;
  return IsCreativeType(type) ? kCreativeWorldName : kSurvivalWorldName;
}

}  // namespace

// On false the player is already back in the lobby with a message, so a caller has only to return.
bool RequestNewWorld(const NewWorld& world) {
  Show("LoadingFrame");
  if (AccountManager->requestCreateWorld(world.worldType, world.name, world.terrType, world.seed,
                                         world.roleModel)) {
    return true;
  }
  Hide("LoadingFrame");
  ShowLobby();
  ShowGameTips("创建世界失败，请稍后再试");
  return false;
}

// A new world sends two events, one for its creation and one for its entry: a survival world gives
// SurvivalWorld and then EnterSurviveWNum.
void CountNewWorld(WorldType type) {
  if (type == WorldType::Extreme) return;
  ClientMgr->statisticsGameEvent(IsCreativeType(type) ? "CreateWorld" : "SurvivalWorld");
  CountWorldEntry(type);
}

void CountWorldEntry(WorldType type) {
  if (type == WorldType::Extreme) return;
  ClientMgr->statisticsGameEvent(IsCreativeType(type) ? "EnterCreateWNum" : "EnterSurviveWNum");
}

void ChooseWorldType(WorldType type, Frame* nameEdit) {
  worldChoice.CurNewWorldType = type;
  nameEdit->SetDefaultText(AccountManager->getNickName() + Str(DefaultNameOf(type)));
}

void PaintWorldOption(Frame* button, bool chosen, Color chosenColor) {
  Ui(button, "Normal")->SetGray(!chosen);
  Ui(button, "Name")->SetTextColor(chosen ? chosenColor : kUnchosenColor);
}

void StartChosenWorld(Frame* screen, Terrain terrain, std::string_view seed) {
  const NewWorld world{worldChoice.CurNewWorldType, TextOrDefault(Ui(screen, "NameEdit")), terrain,
                       std::string(seed), AccountManager->getRoleModel()};
  // The screen closes before the request, so that it isn't still open when the loading screen, or
  // the lobby after a refusal, comes up.
  screen->Hide();
  if (!RequestNewWorld(world)) return;
  SetGuideFlag(guide_flag::kCreateWorld);
  CountNewWorld(world.worldType);
}

}  // namespace vorn::mobile
