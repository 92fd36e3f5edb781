// The guide's pointing finger, with its ring and its motions.
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kFingerWidth = 47;
constexpr double kFingerHeight = 61;
// The ring is centred on this spot, so it surrounds the tip and not the middle of the picture.
constexpr double kFingertip = 10;  // from the picture's top-left corner, both ways
constexpr double kArrowLift = 30;

// Speeds are per tick.
constexpr double kRingShrink = 0.03;
constexpr double kRingSmallest = 0.7;
constexpr double kSlideRightSpeed = 3;
constexpr double kSlideRightFade = 0.03;
constexpr double kSlideUpSpeed = 5;
constexpr double kPulseSpeed = 0.1;
constexpr double kPulseLargest = 1.5;
constexpr double kPressSpeed = 0.025;
constexpr double kPressSmallest = 0.75;
constexpr double kPressFade = 0.1;
constexpr double kPressPauseSeconds = 0.5;

// A new finger takes the motion up where the last one left it.
struct State {
  GuideFinger finger;
  // How far a slide has come from the finger's own place. The two slides share it; the other
  // motions leave it alone.
  double offset = 0;
  double scale = 1;
  double scaleStep = kPulseSpeed;
  // Seconds left of the rest that `Press` takes at its smallest size, before it fades.
  double pause = kPressPauseSeconds;
  double ringScale = 1;
} state;

Frame* Finger() { return Ui("GuideFingerFrameFinger"); }

// Offsets count from the place the caller gave, not from where the finger is now, so repeated
// calls don't add up.
void MoveFinger(double dx, double dy) {
  PlaceAt(Finger(), nullptr, state.finger.x + dx, state.finger.y + dy);
}

void ScaleFinger(double scale) {
  state.scale = scale;
  Finger()->SetSize(kFingerWidth * scale, kFingerHeight * scale);
}

void ScaleRing(double scale) {
  state.ringScale = scale;
  Ui("GuideFingerFrameEffect")->SetSize(state.finger.ringSize * scale, state.finger.ringSize * scale);
}

// Answers true, with the finger opaque again, when it has faded away.
bool FadeFinger(double amount) {
  const double alpha = Finger()->GetBlendAlpha() - amount;
  Finger()->SetBlendAlpha(alpha > 0 ? alpha : 1);
  return alpha <= 0;
}

// The finger goes on moving while it fades. At 0.03 a tick the fade takes some 34 ticks, so it
// ends about 100 units beyond `distance` and then starts again at 0.
void SlideRight() {
  state.offset += kSlideRightSpeed;
  if (state.offset >= state.finger.distance && FadeFinger(kSlideRightFade)) state.offset = 0;
  MoveFinger(state.offset, 0);
}

void SlideUp() {
  state.offset += kSlideUpSpeed;
  if (state.offset >= state.finger.distance) state.offset = 0;
  MoveFinger(0, -state.offset);
}

// Swings between 1 and 1.5 in steps of 0.1, turning round at either end. The lower test also lifts
// a finger that `Press` left smaller than 1.
void Pulse() {
  double scale = state.scale + state.scaleStep;
  if (scale > kPulseLargest) {
    scale = kPulseLargest;
    state.scaleStep = -kPulseSpeed;
  } else if (scale < 1) {
    scale = 1;
    state.scaleStep = kPulseSpeed;
  }
  ScaleFinger(scale);
}

// From full size the finger shrinks for about 10 ticks to 0.75, rests there for half a second,
// fades over about 10 more and starts again at 1. The pause stays below zero during the fade,
// which keeps the fade going from tick to tick.
void Press(double elapsed) {
  double scale = state.scale - kPressSpeed;
  if (scale <= kPressSmallest) {
    scale = kPressSmallest;
    state.pause -= elapsed;
    if (state.pause < 0 && FadeFinger(kPressFade)) {
      state.pause = kPressPauseSeconds;
      scale = 1;
    }
  }
  ScaleFinger(scale);
}

void GuideFingerFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void GuideFingerFrame_OnUpdate(double elapsed) {
  if (state.finger.ringSize > 0) {
    // Going from 1 down towards 0.7 takes about ten ticks, and then the ring jumps back to full
    // size.
    const double scale = state.ringScale - kRingShrink;
    ScaleRing(scale < kRingSmallest ? 1 : scale);
  }
  switch (state.finger.motion) {
    case FingerMotion::SlideRight:
      return SlideRight();
    case FingerMotion::SlideUp:
      return SlideUp();
    case FingerMotion::Pulse:
      return Pulse();
    case FingerMotion::Press:
      return Press(elapsed);
    case FingerMotion::Still:
      return;
  }
}

}  // namespace

void SetGuideFingerInfo(const GuideFinger& finger) {
  // Must be stored before the calls below, since `MoveFinger` and `ScaleRing` read the place and
  // the ring's size from it.
  state.finger = finger;
  MoveFinger(0, 0);
  // The last finger may have been replaced halfway through a fade.
  Finger()->SetBlendAlpha(1);
  Ui("GuideFingerFramePushTitle")->SetShown(finger.pushCaption);

  Frame* ring = Ui("GuideFingerFrameEffect");
  ring->SetShown(finger.ringSize > 0);
  // Anchored to the finger itself, so the ring follows a slide without being moved on each tick.
  ring->SetPoint(Anchor::Center, Finger(), Anchor::TopLeft, kFingertip, kFingertip);
  ScaleRing(1);

  Frame* arrow = Ui("GuideFingerFrameArrow");
  arrow->SetShown(finger.motion == FingerMotion::SlideRight);
  arrow->SetAngle(kFullTurn / 2);
  PlaceAt(arrow, nullptr, finger.x, finger.y - kArrowLift);
  Show("GuideFingerFrame");
}

void HideGuideFingerFrame() {
  Hide("GuideFingerFrame", "GuideTipsFrame");
  // At this step, taking the finger away is what brings up the task frame, so the call has to come
  // while the step is still current.
  if (CurGuideStep() == GuideStep::FirstReward) {
    Show("GuideTaskFrame");
    ClientCurGame->stopEffect();
  }
}

void RegisterGuideFinger(Registry& registry) {
  state = {};
  VORN_EXPOSE(registry, HideGuideFingerFrame);
  VORN_BIND(registry, GuideFingerFrame_OnLoad);
  VORN_BIND(registry, GuideFingerFrame_OnUpdate);
  VORN_BIND_NOTHING(registry, GuideFingerFrame_OnHide);
}

}  // namespace vorn::mobile
