// The HUD's bars of health, food, breath and experience, and those of a mount.
#include "ui/mobile/play/status_bars.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/client_mgr.h"
#include "host/game_event.h"
#include "host/mob.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/inventory.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kRideHpWidth = 243;
constexpr double kRideHpHeight = 21;
// Both the size of the full charge bar and the part of the texture it shows.
constexpr TexRect kFullCharge{0, 0, 260, 21};
constexpr double kExpBarWidth = 578;

// A loss waits a moment and then drains slowly, so that it is noticed.
constexpr double kDrainDelay = 0.15;
constexpr double kDrainSeconds = 1;

constexpr double kSparkleOverhang = 20;
constexpr int kSparkleFrameMs = 80;

// What the bars show, so that an event moves only those whose value has changed.
struct State {
  int CurPlayerHp = 0;
  int CurPlayerFoodLevel = 0;
  int CurPlayerFoodSatLevel = 0;
  int CurPlayerExpVal = 0;
} state;

// Rounded up, so that whoever lives shows some, and held to what a whole number holds.
int ShownHp(LivingAttrib& living) {
  // Health of 0.2 shows as 1, and 0 stays 0.
  const double hp = std::ceil(living.getHP());
  // Clamping would let a NaN through, as every comparison with it is false, and converting it to
  // int is undefined.
  if (std::isnan(hp)) return 0;
  // The clamp precedes the cast because converting a double beyond the range of int is undefined
  // too.
  return static_cast<int>(
      std::clamp<double>(hp, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Whole multiples of EXP_STAR_RATIO become stars and the remainder fills the bar: two and a half
// times the ratio shows two stars and half a bar.
void PaintExp(int exp) {
  const int stars = exp / EXP_STAR_RATIO;
  Ui("PlayerExpBarStarText")
      ->SetText(IsShown("StarConvertFrame") ? std::to_string(stars) : StarBadgeText(stars));
  Ui("PlayerExpBarExp")->SetWidth(kExpBarWidth * Share(exp % EXP_STAR_RATIO, EXP_STAR_RATIO));
}

void SetExpBar() {
  // Without a player the last value stands in, so the next line returns and nothing is painted.
  const int exp = MainPlayerAttrib ? MainPlayerAttrib->getExp() : state.CurPlayerExpVal;
  if (exp == state.CurPlayerExpVal) return;
  PaintExp(exp);
  Frame* sparkle = Ui("PlayerExpBarUVAnimationTex");
  // The sparkle hangs on the right end of the fill, whose width PaintExp has just set.
  sparkle->SetPoint(Anchor::Right, Ui("PlayerExpBarExp"), Anchor::Right, kSparkleOverhang, 0);
  PlayOnce(sparkle, kSparkleFrameMs);
  // Both divisions drop the remainder, so this holds when a gain completes a star. If the ratio
  // were 100, going from 95 to 105 would play the star and its sound, while 105 to 120 would play
  // the sparkle alone.
  if (exp / EXP_STAR_RATIO > state.CurPlayerExpVal / EXP_STAR_RATIO) {
    PlayOnce(Ui("PlayerExpBarStarUV"));
    PlayUiSound("sounds/ui/info/experience_star.ogg");
  }
  // Stored last, since the star test above still needs the old value.
  state.CurPlayerExpVal = exp;
}

// Null without a player and while nothing is ridden, so callers test a single pointer.
Mob* RiddenMount() { return CurMainPlayer ? CurMainPlayer->getRidingHorse() : nullptr; }

void PlayHPBar_OnLoad(Frame* self) { self->RegisterEvent(GE_PLAYERATTR_CHANGE); }

void PlayHPBar_OnEvent(Frame* self) {
  if (!MainPlayerAttrib) return;
  const int hp = ShownHp(*MainPlayerAttrib);
  const double share = Share(hp, MainPlayerAttrib->getMaxHP());
  // A gain is set without the delay and the slow drain that a loss gets. With the shown health
  // unchanged the bar is left alone, so that other attribute changes don't disturb a drain under
  // way.
  if (hp > state.CurPlayerHp) self->SetCurValue(share, false);
  if (hp < state.CurPlayerHp) self->SetCurValue(share, false, kDrainDelay, kDrainSeconds);
  state.CurPlayerHp = hp;
}

void RideHpFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_PLAYERATTR_CHANGE); }

void RideHpFrame_OnEvent() {
  if (Mob* mount = RiddenMount()) PaintRideHp(*mount);
}

void RideChargeFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_PLAYERATTR_CHANGE); }

void RideChargeFrame_OnEvent(Frame* self) {
  Mob* mount = RiddenMount();
  // Hides the frame when the player dismounts as well as when the charge is back at 0.
  self->SetShown(mount && mount->getCurCharge() > 0);
  if (!mount) return;
  TexRect filled = kFullCharge;
  // Narrows the frame and its texture part together, so the picture is cut off and not squeezed.
  // Half a charge shows the left 130 of 260.
  filled.w *= Share(mount->getCurCharge(), mount->getMaxCharge());
  Frame* fill = Ui("RideChargeFrameCharge");
  fill->SetSize(filled.w, filled.h);
  fill->SetTexUV(filled);
}

void PlayOxygenBar_OnLoad(Frame* self) { RegisterEvents(self, GE_PLAYERATTR_CHANGE, GE_SHOW_OXYGEN); }

void PlayOxygenBar_OnEvent(Frame* self, EventId event) {
  // GE_SHOW_OXYGEN decides whether the bar is visible, and an attribute change sets its level,
  // also while it is hidden. In a creative world a request to show it leaves it hidden.
  if (event == GE_SHOW_OXYGEN) {
    self->SetShown(CurEventBody().oxygen.show && CurWorld && !CurWorld->isCreativeMode());
  } else if (MainPlayerAttrib) {
    self->SetCurValue(Share(MainPlayerAttrib->getOxygen(), kMaxOxygen), false);
  }
}

void PlayFoodLevelBar_OnLoad(Frame* self) { self->RegisterEvent(GE_PLAYERATTR_CHANGE); }

void PlayFoodLevelBar_OnEvent(Frame* self) {
  if (!MainPlayerAttrib) return;
  const int food = MainPlayerAttrib->getFoodLevel();
  const int saturation = MainPlayerAttrib->getFoodSatLevel();
  // The attribute event covers health and experience as well, so this keeps their changes from
  // restarting the food bar's glide.
  if (food == state.CurPlayerFoodLevel && saturation == state.CurPlayerFoodSatLevel) return;
  state.CurPlayerFoodLevel = food;
  state.CurPlayerFoodSatLevel = saturation;
  self->SetCurValue(Share(food, kMaxFoodLevel), false, kDrainDelay, kDrainSeconds);
}

void PlayerExpBar_OnLoad(Frame* self) { self->RegisterEvent(GE_PLAYERATTR_CHANGE); }

void PlayerExpBar_OnEvent() { SetExpBar(); }

void PlayerExpBarStar_OnClick() {
  if (!IsShown("StarConvertFrame")) Show("StarConvertFrame");
}

}  // namespace

// Storing the present values matters as much as painting them: the next event then finds no
// difference, and a player who comes in with health and stars sets off no drain, sparkle or sound.
// Without a player both the bars and the stored values stay as they are.
void ResetStatusBars() {
  PlayerAttrib* player = MainPlayerAttrib;
  if (!player) return;
  // The values must follow the order of the fields in State.
  state = {ShownHp(*player), player->getFoodLevel(), player->getFoodSatLevel(), player->getExp()};
  Ui("PlayerHPBar")->SetCurValue(Share(state.CurPlayerHp, player->getMaxHP()), true);
  Ui("PlayerFoodLevelBar")->SetCurValue(Share(state.CurPlayerFoodLevel, kMaxFoodLevel), true);
  PaintExp(state.CurPlayerExpVal);
}

// The mount must have attributes. Health of 12.3 out of 20 is written as 13/20 and fills 13/20 of
// the width, about 158, so the bar and the text agree.
void PaintRideHp(Mob& mount) {
  LivingAttrib& living = *mount.getMobAttrib();
  const int hp = ShownHp(living);
  Ui("RideHpFrameHp")->SetSize(kRideHpWidth * Share(hp, living.getMaxHP()), kRideHpHeight);
  Ui("RideHpFrameHpFont")->SetText(fmt::format("{}/{}", hp, living.getMaxHP()));
}

void RegisterStatusBars(Registry& registry) {
  // The zeros hold until ResetStatusBars takes the player's values.
  state = {};
  VORN_BIND(registry, PlayHPBar_OnLoad);
  VORN_BIND(registry, PlayHPBar_OnEvent);
  VORN_BIND_NOTHING(registry, PlayHPBar_OnShow);
  VORN_BIND(registry, RideHpFrame_OnLoad);
  VORN_BIND(registry, RideHpFrame_OnEvent);
  VORN_BIND(registry, RideChargeFrame_OnLoad);
  VORN_BIND(registry, RideChargeFrame_OnEvent);
  VORN_BIND(registry, PlayOxygenBar_OnLoad);
  VORN_BIND(registry, PlayOxygenBar_OnEvent);
  VORN_BIND(registry, PlayFoodLevelBar_OnLoad);
  VORN_BIND(registry, PlayFoodLevelBar_OnEvent);
  VORN_BIND(registry, PlayerExpBar_OnLoad);
  VORN_BIND(registry, PlayerExpBar_OnEvent);
  VORN_BIND(registry, PlayerExpBarStar_OnClick);
}

}  // namespace vorn::mobile
