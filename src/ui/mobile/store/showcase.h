// What the role, skin and mount pages share: the store's model view, the row of heads above each page, and
// the way a purchase is celebrated. Every actor may be null.
#pragma once

#include <string_view>

#include "host/model_actor.h"
#include "ui/mobile/common/bounce.h"

namespace vorn::mobile {

// The model view.

Frame* StoreView();

// Stands an actor on the view's pedestal, and takes it off.
void PutOnPedestal(ModelActor* actor);
void TakeOffPedestal(ModelActor* actor);

enum class Entrance { Idle, ShowOff };

// The same for a role or a skin, which also strikes a pose.
void PresentRole(ModelActor* actor, Entrance entrance);

// Runs the timer of the next show-off. True when it has just begun.
bool TickShowOff(double seconds);

// The row of heads. Its frames are named after the page.

// Shows each arrow that has somewhere to lead. Positions count from 1.
void ShowArrows(std::string_view page, int position, int count);
void BobArrows(std::string_view page, Bounce& bounce);

void MarkHead(const Frame* head, bool locked, bool worn);

// Puts a frame right behind the text of a label.
void PlaceAfterText(Frame* frame, const Frame* label);

// A celebration: a pop-up with a `View` that borrows the store's actor, and an `Effect` that grows with it.

void BeginCelebration(const Frame* popup, ModelActor* actor);
void PlayUnlockSound();
void GrowCelebration(const Frame* popup);
void EndCelebration(const Frame* popup, ModelActor* actor);

}  // namespace vorn::mobile
