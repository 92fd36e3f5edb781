// Close buttons, tabs and effects of the item screens.
#include "ui/mobile/items/item_screen.h"

#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kCloseIconSize = 72;
constexpr double kPressedCloseIconSize = 64;
constexpr double kIdleTabAlpha = 0.6;

}  // namespace

void PressCloseIcon(Frame* button) {
  Ui(button, "Icon")->SetSize(kPressedCloseIconSize, kPressedCloseIconSize);
}

void ReleaseCloseIcon(Frame* button) { Ui(button, "Icon")->SetSize(kCloseIconSize, kCloseIconSize); }

// Hides the button's direct parent, so a close button bound to this must sit right inside the
// frame that it closes.
void CloseOwnScreen(Frame* button) { button->GetParentFrame()->Hide(); }

void SetTabSelected(Frame* tab, bool selected) {
  tab->SetChecked(selected);
  Ui(tab, "Icon")->SetBlendAlpha(selected ? 1 : kIdleTabAlpha);
}

void SuspendEatingHint() {
  if (AtGuideStep(GuideStep::EatBread)) HideGuideFingerFrame();
}

// The step is tested again rather than remembered from SuspendEatingHint, so a lesson that has
// moved on while the screen was open brings no finger back.
void ResumeEatingHint() {
  if (AtGuideStep(GuideStep::EatBread)) hooks.ShowCurNoviceGuideTask();
}

}  // namespace vorn::mobile
