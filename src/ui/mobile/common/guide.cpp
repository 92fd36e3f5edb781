// The tutorial's progress, as the host stores it with the account.
#include "ui/mobile/common/guide.h"

#include <iterator>

#include "host/account_manager.h"
#include "host/world.h"
#include "ui/mobile/common/hooks.h"

namespace vorn::mobile {
namespace {

// The order must follow `GuideStep`: step n has its key at index n - 1, so `BreakBlock`, step 4,
// finds "destroy" at index 3. The assertion below compares only the lengths, so two swapped keys
// would pass it.
constexpr std::string_view kStepKeys[] = {
    "welcome", "rotationview", "move",        "destroy",     "finishone",  "lumber",  "finishtwo",
    "openBP",  "chooseBPmake", "makeCT",      "finishthree", "chooseCT",   "placeCT", "openCT",
    "makeWP",  "finishfour",   "chooseBread", "eatBread",    "finishfive", "wearEP1", "wearEP2",
    "wearEP3", "wearEP4",      "wearEP5",     "killzombie",  "end"};
static_assert(std::ssize(kStepKeys) == static_cast<int>(GuideStep::End));

void SetCurGuideStep(GuideStep step) { AccountManager->setCurNoviceGuideTask(static_cast<int>(step)); }

}  // namespace

bool HasGuideFlag(std::string_view flag) { return AccountManager->getNoviceGuideState(flag); }

void SetGuideFlag(std::string_view flag) {
  if (!HasGuideFlag(flag)) AccountManager->setNoviceGuideState(flag, true);
}

// Takes steps from `Welcome` (1) to `End` (26) and checks no bounds, so a task number of 0 must
// not be passed on to it.
std::string_view GuideKey(GuideStep step) { return kStepKeys[static_cast<int>(step) - 1]; }

bool InTutorialWorld() { return CurWorld && IsNewbieWorld(CurWorld->getOWID()); }

GuideStep CurGuideStep() { return GuideStep{AccountManager->getCurNoviceGuideTask()}; }

void MarkGuideStepDone(GuideStep step) {
  AccountManager->setNoviceGuideState(GuideKey(step), true);
  SetCurGuideStep(StepAfter(step));
}

void CompleteGuideStep(GuideStep step) {
  MarkGuideStepDone(step);
  hooks.ShowCurNoviceGuideTask();
}

void PassGuideStep(GuideStep step) {
  // This goes first because `HideGuideFingerFrame` asks for the current step, and completing the
  // step changes it.
  HideGuideFingerFrame();
  CompleteGuideStep(step);
}

void RollBackGuideSteps(GuideStep first, GuideStep last) {
  SetCurGuideStep(first);
  // `last` may be `End`: the step after it ends the loop before its key is looked up.
  for (GuideStep step = first; step <= last; step = StepAfter(step)) {
    AccountManager->setNoviceGuideState(GuideKey(step), false);
  }
}

void RepeatGuideSteps(GuideStep first, GuideStep last) {
  RollBackGuideSteps(first, last);
  hooks.ShowCurNoviceGuideTask();
}

}  // namespace vorn::mobile
