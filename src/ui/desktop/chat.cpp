// Chat in a world: the input line, and the overlay that shows what arrives for a few seconds.
#include "ui/shared/chat.h"

#include <fmt/core.h>

#include <string>

#include "host/game_event.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/desktop/front_end.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

constexpr double kDisplaySeconds = 5;

struct State {
  double ChatDisplayTime = 0;  // seconds until the overlay hides
} state;

// "#A003" and "#L…@@@" are codes of the host's text view. 说 goes in UTF-8, like every text the host draws:
// in another encoding it would show as broken bytes. A system message is the host's own, codes and all; what
// players typed shows as typed.
void AddChatLine(ChatType type, std::string_view speaker, std::string_view content) {
  Frame* view = Ui("ChatContentText");
  const std::string text = type == ChatType::System ? std::string(content) : LiteralText(content);
  if (speaker.empty()) {
    view->AddText(text, kWhite);
  } else {
    view->AddText(fmt::format("#A003[#L{}@@@#n]说:{}", LiteralText(speaker), text), kYellow);
  }
  ScrollToNewestLine(view);
}

void ChatInputBox_OnEscapePressed() {
  Hide("ChatInputFrame");
  ResumePlay();
}

void ChatContentFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_UPDATE_CHATMSG); }

void ChatContentFrame_OnEvent(Frame* self) {
  if (IsHideUI) return self->Hide();
  const auto& chat = CurEventBody().chat;
  if (chat.chattype == ChatType::Player || chat.chattype == ChatType::System)
    AddChatLine(chat.chattype, chat.speaker, chat.content);
  self->Show();
  state.ChatDisplayTime = kDisplaySeconds;
}

void ChatContentFrame_OnUpdate(Frame* self, double elapsed) {
  state.ChatDisplayTime -= elapsed;
  if (state.ChatDisplayTime <= 0) self->Hide();
}

}  // namespace

void RegisterChat(Registry& registry) {
  state = {};
  RegisterChatInput(registry);
  VORN_BIND(registry, ChatInputBox_OnEscapePressed);
  VORN_BIND(registry, ChatContentFrame_OnLoad);
  VORN_BIND(registry, ChatContentFrame_OnEvent);
  VORN_BIND(registry, ChatContentFrame_OnUpdate);
}

}  // namespace vorn::desktop
