// The guide's bubble: an avatar with a text box, which slides in from the screen's edge.
#include <fmt/core.h>

#include <algorithm>

#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kSlideLength = 270;
constexpr double kSlidePerTick = 70;

constexpr double kBoxWidth = 290;
constexpr double kBoxInset = 30;
constexpr double kBoxPadding = 22;
constexpr double kLineHeight = 26;
constexpr double kTextTop = 15;

// The avatar stands on the side that the bubble comes from.
struct Side {
  Anchor corner, avatarCorner;
  double inwards;  // along x
  double textLeft;
};

constexpr Side kFromLeft{Anchor::TopLeft, Anchor::BottomLeft, 1, 60};
constexpr Side kFromRight{Anchor::TopRight, Anchor::BottomRight, -1, 20};

struct State {
  double x = 0, y = 0;
  Side side = kFromLeft;
  double offset = 0;
} state;

void PlaceBubble(Frame* bubble) {
  bubble->SetPoint(state.side.corner, nullptr, Anchor::TopLeft, state.x + state.side.inwards * state.offset,
                   state.y);
  guideState.NoviceClickSwitch = state.offset >= kSlideLength;
}

void FillBubble(const Side& side, std::string_view words) {
  Frame* box = Ui("GuideTipsFrameBkg");
  Frame* text = Ui("GuideTipsFrameText");
  Ui("GuideTipsFrameHeadIcon")->SetPoint(side.avatarCorner, nullptr, side.avatarCorner, 0, 0);
  box->SetPoint(side.avatarCorner, nullptr, side.avatarCorner, side.inwards * kBoxInset, 0);
  PlaceAt(text, box, side.textLeft, kTextTop);
  text->SetText(words, kWhite);
  box->SetSize(kBoxWidth, kLineHeight * text->GetTextLines() + kBoxPadding);
}

void GuideTipsFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

// A bubble that is refilled while it shows keeps its offset, so the masks go on taking taps.
void GuideTipsFrame_OnShow(Frame* self) { PlaceBubble(self); }

void GuideTipsFrame_OnUpdate(Frame* self) {
  if (state.offset >= kSlideLength) return;
  state.offset = std::min(state.offset + kSlidePerTick, kSlideLength);
  PlaceBubble(self);
}

// A mask must not go on waiting for a bubble that was hidden on its way in.
void GuideTipsFrame_OnHide() {
  state.offset = 0;
  guideState.NoviceClickSwitch = true;
}

}  // namespace

void SetGuideTipsInfo(double x, double y, BubbleSlide direction, std::string_view text,
                      std::optional<int> voice) {
  state.x = x;
  state.y = y;
  state.side = direction == BubbleSlide::Rightwards ? kFromLeft : kFromRight;
  FillBubble(state.side, text);
  Show("GuideTipsFrame");
  Ui("GuideFontFrame")->SetShown(CurGuideStep() == GuideStep::PlaceTable);
  if (voice) PlayGuideSounds(*voice);
}

void ShowGuideBubble(double y, StringId text, std::optional<int> voice) {
  SetGuideTipsInfo(kBubbleOffScreen, y, BubbleSlide::Rightwards, Str(text), voice);
}

void PlayGuideSounds(int voice) { PlayUiSound(fmt::format("sounds/ui/guide/guide_{}.ogg", voice)); }

void RegisterGuideBubble(Registry& registry) {
  state = {};
  guideState = {};
  VORN_BIND(registry, GuideTipsFrame_OnLoad);
  VORN_BIND(registry, GuideTipsFrame_OnShow);
  VORN_BIND(registry, GuideTipsFrame_OnUpdate);
  VORN_BIND(registry, GuideTipsFrame_OnHide);
}

}  // namespace vorn::mobile
