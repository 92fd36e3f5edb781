/*
 * Moves an arrow and a gleam at one button on each of two lobby pages, and takes the arrow away
 * when the mask is clicked. ShowCreateHintIfDue puts up the first page's set; after that
 * LobbyFrame_OnUpdate does the moving on every tick. Both pages share one bounce, one gleam
 * position and one timer, so the state belongs to the lobby and not to a hint.
 */
#include "ui/mobile/menu/lobby_hints.h"

#include "host/registry.h"
#include "ui/mobile/common/bounce.h"
#include "ui/mobile/common/guide.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kCreateHint{84};
constexpr double kCreateHintBubbleY = 100;

constexpr double kSweepSeconds = 1.5;
constexpr double kGleamWidth = 90;
constexpr double kLeapPastButton = 150;

struct Hint {
  std::string_view page, button, arrow, gleam;
  double gleamSpeed;  // per tick
};

constexpr Hint kHints[] = {
    {"LobbyFrameArchiveFrame", "LobbyFrameArchiveFrameCreateNewWorldBtn", "LobbyFrameArchiveFrameArrow",
     "LobbyFrameArchiveFrameCreateNewWorldBtnBlink", 15},
    {"LobbyFrameRoleInfo", "LobbyFrameRoleInfoLongBtn", "LobbyFrameRoleInfoArrow",
     "LobbyFrameRoleInfoLongBtnBlink", 25},
};

struct State {
  double NoviceblinkTime = kSweepSeconds;  // until the gleam starts over
  double gleamPosition = 0;
  Bounce bounce;
} state;

void Sweep(const Hint& hint, double seconds) {
  Frame* gleam = Ui(hint.gleam);
  if (!gleam->IsShown()) return;
  state.gleamPosition += hint.gleamSpeed;
  state.NoviceblinkTime -= seconds;
  if (state.NoviceblinkTime < 0) {
    state.NoviceblinkTime = kSweepSeconds;
    state.gleamPosition = 0;
  }
  const Frame* button = Ui(hint.button);
  // Near the right end the gleam leaps out of the button instead of sliding over its edge. On a
  // button 300 wide the limit is 210: at speed 15 the fifteenth tick reaches 225, which becomes
  // 375. It stays out there until the timer sets the position back to 0.
  if (state.gleamPosition > button->GetWidth() - kGleamWidth) state.gleamPosition += kLeapPastButton;
  gleam->SetPoint(Anchor::Left, button, Anchor::Left, state.gleamPosition, 0);
}

void LobbyFrame_OnUpdate(double seconds) {
  for (const Hint& hint : kHints) {
    BounceAbove(Ui(hint.arrow), Ui(hint.button), state.bounce);
    Sweep(hint, seconds);
  }
}

void LobbyNovice_OnClick() {
  if (!guideState.NoviceClickSwitch) return;
  Hide("LobbyNovice", "GuideTipsFrame");
  for (const Hint& hint : kHints) {
    // Only the arrow of the page in view goes; its gleam keeps sweeping for as long as it is
    // shown.
    if (IsShown(hint.page)) return Hide(hint.arrow);
  }
}

}  // namespace

void ShowCreateHintIfDue() {
  if (HasGuideFlag(guide_flag::kCreateWorld)) return;
  Show("LobbyNovice");
  ShowGuideBubble(kCreateHintBubbleY, kCreateHint);
  Show("LobbyFrameArchiveFrameArrow", "LobbyFrameArchiveFrameCreateNewWorldBtnBlink");
  state.NoviceblinkTime = kSweepSeconds;
}

void RegisterLobbyHints(Registry& registry) {
  state = {};
  VORN_BIND(registry, LobbyFrame_OnUpdate);
  VORN_BIND(registry, LobbyNovice_OnClick);
}

}  // namespace vorn::mobile
