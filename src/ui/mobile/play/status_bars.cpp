// The HUD's bars of health, food and experience.
#include "ui/mobile/play/status_bars.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "host/mob.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/inventory.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kRideHpWidth = 243;
constexpr double kRideHpHeight = 21;
constexpr double kExpBarWidth = 578;

// What the bars show, so that an event moves only those whose value has changed.
struct State {
  int CurPlayerHp = 0;
  int CurPlayerFoodLevel = 0;
  int CurPlayerFoodSatLevel = 0;
  int CurPlayerExpVal = 0;
} state;

// Rounded up, so that whoever lives shows some.
int ShownHp(LivingAttrib& living) { return static_cast<int>(std::ceil(living.getHP())); }

double Share(double part, double whole) { return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0; }

void PaintExp(int exp) {
  Ui("PlayerExpBarStarText")->SetText(StarBadgeText(exp / EXP_STAR_RATIO));
  Ui("PlayerExpBarExp")->SetWidth(kExpBarWidth * Share(exp % EXP_STAR_RATIO, EXP_STAR_RATIO));
}

}  // namespace

void ResetStatusBars() {
  PlayerAttrib* player = MainPlayerAttrib;
  if (!player) return;
  state = {ShownHp(*player), player->getFoodLevel(), player->getFoodSatLevel(), player->getExp()};
  Ui("PlayerHPBar")->SetCurValue(Share(state.CurPlayerHp, player->getMaxHP()), true);
  Ui("PlayerFoodLevelBar")->SetCurValue(Share(state.CurPlayerFoodLevel, kMaxFoodLevel), true);
  PaintExp(state.CurPlayerExpVal);
}

void PaintRideHp(Mob& mount) {
  LivingAttrib& living = *mount.getMobAttrib();
  const int hp = ShownHp(living);
  Ui("RideHpFrameHp")->SetSize(kRideHpWidth * Share(hp, living.getMaxHP()), kRideHpHeight);
  Ui("RideHpFrameHpFont")->SetText(fmt::format("{}/{}", hp, living.getMaxHP()));
}

void RegisterStatusBars(Registry&) { state = {}; }

}  // namespace vorn::mobile
