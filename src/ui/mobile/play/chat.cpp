// The chat over the play screen: its input, and the feed that shows the latest lines and fades away.
#include "ui/mobile/play/chat.h"

#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/shared/chat.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Formats arriving chat lines and shows them in a feed that hides itself after a while. Each event
// adds its line through AddArrivingChatLine, makes the feed opaque and restarts ChatDisplayTime,
// which the frame's updates count down. The feed stays solid for 7 seconds, then fades over the
// last 3.
constexpr Color kOwnName{100, 222, 50};
constexpr Color kChatGold{244, 178, 34};

constexpr double kFeedSeconds = 10;
constexpr double kFadeSeconds = 3;  // the last of them
constexpr double kBackgroundAlpha = 0.25;

struct State {
  double ChatDisplayTime = 0;  // seconds until the feed hides
} state;

// A line with no speaker counts as the local player's own. Only the name is coloured: #n ends its
// colour, so the content takes the base colour given to AddText.
std::string PlayerLine(const std::string& speaker, std::string_view content) {
  const std::string me = AccountManager->getNickName();
  const bool mine = speaker.empty() || speaker == me;
  return fmt::format("{}{}：#n{}", ColorCode(mine ? kOwnName : kChatGold), LiteralText(mine ? me : speaker),
                     LiteralText(content));
}

void SetFeedOpacity(double opacity) {
  Ui("ChatContentFrameBkg")->SetBlendAlpha(kBackgroundAlpha * opacity);
  Ui("ChatContentText")->SetBlendAlpha(opacity);
}

void ChatInputFrame_OnShow() { UIFrameMgr->setCurEditBox(Ui("ChatInputBox")); }

void ChatContentFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_UPDATE_CHATMSG); }

void ChatContentFrame_OnEvent(Frame* self) {
  // While the HUD is hidden, the line is not added to the feed at all.
  if (IsHideUI) return self->Hide();
  AddArrivingChatLine(Ui("ChatContentText"));
  self->Show();
  SetFeedOpacity(1);
  state.ChatDisplayTime = kFeedSeconds;
}

void ChatContentFrame_OnUpdate(Frame* self, double elapsed) {
  state.ChatDisplayTime -= elapsed;
  if (state.ChatDisplayTime <= 0) {
    self->Hide();
    // Undoes the fade, so the feed is opaque whenever it is next shown.
    SetFeedOpacity(1);
  } else if (state.ChatDisplayTime <= kFadeSeconds) {
    SetFeedOpacity(state.ChatDisplayTime / kFadeSeconds);
  }
}

}  // namespace

void AddArrivingChatLine(Frame* view) {
  const auto& [type, speaker, content] = CurEventBody().chat;
  if (content.empty() || (type != ChatType::Player && type != ChatType::System)) return;
  // Both kinds of line are filtered before they reach the view.
  const std::string filtered = DefMgr->filterString(content);
  if (type == ChatType::Player) {
    view->AddText(PlayerLine(speaker, filtered), kWhite);
  } else {
    view->AddText(filtered, kChatGold);
  }
  ScrollToNewestLine(view);
}

void RegisterChat(Registry& registry) {
  state = {};
  RegisterChatInput(registry);
  VORN_BIND(registry, ChatInputFrame_OnShow);
  VORN_BIND(registry, ChatContentFrame_OnLoad);
  VORN_BIND(registry, ChatContentFrame_OnEvent);
  VORN_BIND(registry, ChatContentFrame_OnUpdate);
}

}  // namespace vorn::mobile
