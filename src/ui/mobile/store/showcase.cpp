/*
 * Drives the store's model view and the effects around it. The pages stand an actor on the
 * pedestal, tick its show-off timer, and lend it to a pop-up for a celebration, which
 * BeginCelebration starts and EndCelebration must close to bring the actor back. The timer and the
 * growth are single values shared by all callers.
 */
#include "ui/mobile/store/showcase.h"

#include <algorithm>

#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kShowOffSeconds = 10;

constexpr double kLeftArrowX = -20, kRightArrowX = 655, kArrowY = 42;
constexpr double kGapAfterText = 10;

constexpr int kCelebrationEffect = 1034;
constexpr double kGlowWidth = 600, kGlowHeight = 360;
constexpr double kFirstGrowth = 0.2;
constexpr double kGrowthPerTick = 1;

struct State {
  double PlayAnimTime = kShowOffSeconds;  // until the next show-off
  double RoleViewScale = 1;               // how far a celebration has grown
} state;

// Also restarts the countdown, so a pose struck on entrance puts off the next timed one by the
// full 10 seconds.
void ShowOff() {
  StoreView()->playActorAnim(kShowOffAnimation);
  state.PlayAnimTime = kShowOffSeconds;
}

void SetGrowth(const Frame* popup, double growth) {
  state.RoleViewScale = growth;
  Ui(popup, "Effect")->SetSize(kGlowWidth * growth, kGlowHeight * growth);
  // The x scale serves all three axes, which keeps the actor's proportions. At a growth of 0.2 the
  // glow measures 120 by 72.
  const double scale = kRoleScale.x * growth;
  Ui(popup, "View")->setActorScale({scale, scale, scale});
}

}  // namespace

Frame* StoreView() { return Ui("StoreFrameRoleView"); }

void PutOnPedestal(ModelActor* actor) {
  if (actor) actor->attachUIModelView(StoreView());
  StoreView()->playEffect(kPedestalEffect);
}

void TakeOffPedestal(ModelActor* actor) {
  // The effect belongs to the view, so it stops even when there is no actor.
  StoreView()->stopEffect(kPedestalEffect);
  if (actor) actor->detachUIModelView(StoreView());
}

void PresentRole(ModelActor* actor, Entrance entrance) {
  PutOnPedestal(actor);
  entrance == Entrance::ShowOff ? ShowOff() : StoreView()->playActorAnim(kIdleAnimation);
  StoreView()->setActorScale(kRoleScale);
}

bool TickShowOff(double seconds) {
  state.PlayAnimTime -= seconds;
  if (state.PlayAnimTime >= 0) return false;
  ShowOff();
  return true;
}

void ShowArrows(std::string_view page, int position, int count) {
  Ui(page, "LeftBtn")->SetShown(position > 1);
  Ui(page, "RightBtn")->SetShown(position < count);
}

void BobArrows(std::string_view page, Bounce& bounce) {
  const int offset = bounce.advance();
  Frame* left = Ui(page, "LeftBtnNormal");
  Frame* right = Ui(page, "RightBtnNormal");
  // Both arrows swing outwards: an offset of 5 puts the left one at -25 and the right one at 660.
  if (left->IsShown()) PlaceAt(left, Ui(page), kLeftArrowX - offset, kArrowY);
  if (right->IsShown()) PlaceAt(right, Ui(page), kRightArrowX + offset, kArrowY);
}

void MarkHead(const Frame* head, bool locked, bool worn) {
  Ui(head, "Lock")->SetShown(locked);
  Ui(head, "Tick")->SetShown(worn);
}

void PlaceAfterText(Frame* frame, const Frame* label) {
  // The label's text must be set first, as its width is measured here.
  frame->SetPoint(Anchor::Left, label, Anchor::Left, TextWidth(label) + kGapAfterText, 0);
}

void BeginCelebration(const Frame* popup, ModelActor* actor) {
  Frame* view = Ui(popup, "View");
  // The actor leaves the store's view before it joins that of the pop-up.
  TakeOffPedestal(actor);
  if (actor) actor->attachUIModelView(view);
  view->playEffect(kCelebrationEffect);
  view->playActorAnim(kShowOffAnimation);
  SetGrowth(popup, kFirstGrowth);
}

void PlayUnlockSound() { PlayUiSound("sounds/ui/info/shop_unlock.ogg"); }

void GrowCelebration(const Frame* popup) {
  // The cap keeps the growth from passing full size: 0.2 + 1 is cut to 1, after which further
  // ticks change nothing.
  if (state.RoleViewScale < 1) SetGrowth(popup, std::min(state.RoleViewScale + kGrowthPerTick, 1.0));
}

void EndCelebration(const Frame* popup, ModelActor* actor) {
  Frame* view = Ui(popup, "View");
  view->stopEffect(kCelebrationEffect);
  if (actor) actor->detachUIModelView(view);
  PutOnPedestal(actor);
}

void RegisterShowcase(Registry& /*registry*/) { state = {}; }

}  // namespace vorn::mobile
