// The HUD's one-tap actions: sneaking, dismounting, flying and the options.
#include "host/client_cur_game.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Passes taps on the HUD's action buttons to CurMainPlayer, or opens the options. The handlers
// keep no state of their own: sneaking is read from the button's check, and flight from whether
// the fly-down button is showing. The player's actions do nothing while there is no player.
constexpr StringId kSneakingEnded{104};
constexpr StringId kSneakingBegun{105};

constexpr int kUp = 1;
constexpr int kDown = -1;

void PlayMainFrameSneakBtn_OnClick(Frame* self) {
  if (!CurMainPlayer) return;
  // The handler never sets the check itself, so it counts on IsChecked still giving the state
  // before this tap: unchecked means start sneaking.
  const bool sneak = !self->IsChecked();
  CurMainPlayer->setSneaking(sneak);
  ShowGameTips(sneak ? kSneakingBegun : kSneakingEnded);
}

void PlayMainFrameRideBtn_OnClick() {
  if (CurMainPlayer) CurMainPlayer->dismountActor();
}

// The check follows the flight instead of flipping: laying the HUD out hides the two buttons in mid-air.
void PlayMainFrameFlyBtn_OnClick(Frame* self) {
  if (!CurMainPlayer) return;
  const bool fly = !IsShown("PlayMainFrameFlyDown");
  Ui("PlayMainFrameFlyDown")->SetShown(fly);
  CurMainPlayer->setFlying(fly);
  Toggle("PlayMainFrameFlyUp");
  self->SetChecked(fly);
}

// Vertical movement lasts from press to release, so both handlers of a button must pass the same
// direction: fly-down begins with -1 and cancels with -1.
void BeginMove(int direction) {
  if (CurMainPlayer) CurMainPlayer->setMoveUp(direction);
}

void EndMove(int direction) {
  if (CurMainPlayer) CurMainPlayer->cancelMoveUp(direction);
}

void PlayMainFrameFlyDown_OnMouseDown() { BeginMove(kDown); }
void PlayMainFrameFlyDown_OnMouseUp() { EndMove(kDown); }
void PlayMainFrameFlyUp_OnMouseDown() { BeginMove(kUp); }
void PlayMainFrameFlyUp_OnMouseUp() { EndMove(kUp); }
void PlayMainFrameSettingBtn_OnClick() {
  // With the options already open, another tap changes nothing.
  if (!ClientCurGame->isInGame() || IsShown("GameOptionFrame")) return;
  Show("GameOptionFrame");
  ClientCurGame->setOperateUI(true);
}

}  // namespace

void RegisterActionButtons(Registry& registry) {
  VORN_BIND(registry, PlayMainFrameSneakBtn_OnClick);
  VORN_BIND(registry, PlayMainFrameRideBtn_OnClick);
  VORN_BIND(registry, PlayMainFrameFlyBtn_OnClick);
  VORN_BIND(registry, PlayMainFrameFlyDown_OnMouseDown);
  VORN_BIND(registry, PlayMainFrameFlyDown_OnMouseUp);
  VORN_BIND_NOTHING(registry, PlayMainFrameFlyDown_OnClick);
  VORN_BIND(registry, PlayMainFrameFlyUp_OnMouseDown);
  VORN_BIND(registry, PlayMainFrameFlyUp_OnMouseUp);
  VORN_BIND_NOTHING(registry, PlayMainFrameFlyUp_OnClick);
  VORN_BIND(registry, PlayMainFrameSettingBtn_OnClick);
  VORN_BIND_NOTHING(registry, PlayMainFrameVipBtn_OnClick);
}

}  // namespace vorn::mobile
