// The screen shown while a world loads, and the spinner shown while a request is under way.
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Hints are string ids in an unbroken run, because a number drawn between the two ends is used as
// it is.
constexpr int kFirstHint = 3202;
constexpr int kLastHint = 3239;

constexpr double kBarLength = 1100;
constexpr double kZombieInSmoke = 60;
constexpr double kSpinDegreesPerTick = 10;

struct Runner {
  std::string_view frame;
  int intervalMs;
};

constexpr Runner kRunners[] = {
    {"LoadProgressBarSmoke", 120}, {"LoadProgressBarZombie", 100}, {"LoadProgressBarChicken", 120}};

// The zombie chases the chicken along the bar.
void ShowProgress(double share) {
  Frame* bar = Ui("LoadProgressBar");
  Frame* smoke = Ui("LoadProgressBarSmoke");
  Frame* zombie = Ui("LoadProgressBarZombie");
  bar->SetValue(share);
  // Only the smoke is placed by the progress: at a share of 0.5 its right edge stands 550 along
  // the bar. The zombie hangs on the smoke and the chicken on the zombie, so both move with it.
  smoke->SetPoint(Anchor::BottomRight, bar, Anchor::BottomLeft, share * kBarLength, 0);
  zombie->SetPoint(Anchor::BottomLeft, smoke, Anchor::BottomRight, -kZombieInSmoke, 0);
  Ui("LoadProgressBarChicken")->SetPoint(Anchor::BottomLeft, zombie, Anchor::BottomRight, 0, 0);
}

void LoadingFrame_OnLoad(Frame* self) { RegisterEvents(self, GE_LOAD_PROGRESS, GE_LOAD_COMPLETE); }

void LoadingFrame_OnShow() {
  for (const Runner& runner : kRunners) PlayLooping(Ui(runner.frame), runner.intervalMs);
  // Puts the bar and its runners back to the start, as they still stand where the last load left
  // them.
  ShowProgress(0);
  Ui("LoadingFrameTips")->SetText(Str(StringId{Platform->randomInt(kFirstHint, kLastHint)}));
}

void LoadingFrame_OnEvent(Frame* self, EventId event) {
  // Progress that arrives while the screen is hidden is dropped; otherwise a negative one could
  // bring up the lobby over another screen.
  if (event != GE_LOAD_PROGRESS || !self->IsShown()) return;
  const int percent = CurEventBody().loadprogress.progress;
  constexpr double kWhole = 100;  // percent
  // From 0 up the number is a percentage, so 45 becomes a share of 0.45. A negative one takes the
  // loading screen down and returns to the lobby.
  if (percent >= 0) return ShowProgress(percent / kWhole);
  self->Hide();
  Show("BackgroundFrame", "LobbyFrame");  // not every way into a world starts in the lobby
}

void LoadLoopFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void LoadLoopFrame_OnUpdate() {
  Frame* spinner = Ui("LoadLoopFrameTex");
  // The angle is read back from the frame, so the spinner needs no state and carries on from where
  // it last stopped.
  const double angle = spinner->GetAngle() + kSpinDegreesPerTick;
  spinner->SetAngle(angle > kFullTurn ? 0 : angle);
}

}  // namespace

void RegisterLoadingScreen(Registry& registry) {
  VORN_BIND(registry, LoadingFrame_OnLoad);
  VORN_BIND(registry, LoadingFrame_OnShow);
  VORN_BIND(registry, LoadingFrame_OnEvent);
  VORN_BIND(registry, LoadLoopFrame_OnLoad);
  VORN_BIND(registry, LoadLoopFrame_OnUpdate);
}

}  // namespace vorn::mobile
