// The private chat with one buddy.
#include <fmt/core.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/desktop/buddies.h"
#include "ui/desktop/helpers.h"
#include "ui/shared/chat.h"
#include "ui/shared/nickname.h"

namespace vorn::desktop {
namespace {

struct State {
  Uin partner = 0;  // stays when another buddy is selected in the list
  int CurDisplayedChatNum = 0;
} state;

Frame* Conversation() { return Ui("BuddyChatFrameContent"); }

// Without a speaker it is the player's own line.
void AddOneLineToBuddyChat(const std::string* speaker, std::string_view text) {
  const std::string name = speaker ? "#c00C4FF" + LiteralText(*speaker) : "#cFFD100" + ShownNickname();
  Conversation()->AddText(fmt::format("{}: #n{}", name, LiteralText(text)), kWhite);
  ++state.CurDisplayedChatNum;
}

void UpdateBuddyChatContent() {
  const BuddyEntry* buddy = BuddyManager->findBuddy(state.partner);
  if (!buddy) return;
  while (state.CurDisplayedChatNum < buddy->getNumChatInfo()) {
    const BuddyChatInfo& line = buddy->getChatInfo(state.CurDisplayedChatNum);
    AddOneLineToBuddyChat(line.frombuddy ? &buddy->name : nullptr, line.content);
  }
  const int lines = Conversation()->GetTextLines(), linesPerPage = Conversation()->GetAccurateViewLines();
  SetScrollBar("BuddyChatFrameScrollBar", linesPerPage, lines);
  Ui("BuddyChatFrameScrollBar")->SetValue(lines - linesPerPage);
  ScrollToNewestLine(Conversation());
}

void BuddyChatFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_BUDDY_CHAT); }

void BuddyChatFrame_OnEvent() { UpdateBuddyChatContent(); }

void BuddyChatFrameClose_OnClick() { Hide("BuddyChatFrame"); }

void BuddyChatScrollBar_OnValueChanged(Frame* self) {
  Conversation()->SetDispPos(static_cast<int>(self->GetValue()));
}

// The line appears once the host lists it.
void BuddyChatEditbox_OnEnterPressed(Frame* self) {
  BuddyManager->sendPrivateChat(state.partner, TakeTypedLine(self));
}

}  // namespace

// The window is placed by the row but doesn't hang on it, because the list scrolls and gives its rows to
// others.
void ResetChatContentFrame() {
  const Frame* row = buddies.CurSelectBuddyItemFrame;
  if (!row) return;
  state = {.partner = buddies.CurSelectBuddyUIN};
  const BuddyEntry* buddy = BuddyManager->findBuddy(state.partner);
  Ui("BuddyChatFrameTitle")->SetText(buddy ? LiteralText(buddy->name) : "");
  Conversation()->Clear();
  Ui("BuddyChatFrameInput")->Clear();

  Frame* window = Ui("BuddyChatFrame");
  const double top = std::min(row->GetRealTop(), UIFrameMgr->GetScreenHeight() - window->GetHeight());
  PlaceAt(window, Ui("LobbyFrame"), row->GetRealRight() + kGapBesideBuddy, top);
  window->Show();
  UpdateBuddyChatContent();
}

void RegisterBuddyChat(Registry& registry) {
  state = {};
  VORN_BIND(registry, BuddyChatFrame_OnLoad);
  VORN_BIND(registry, BuddyChatFrame_OnEvent);
  VORN_BIND(registry, BuddyChatFrameClose_OnClick);
  VORN_BIND(registry, BuddyChatScrollBar_OnValueChanged);
  VORN_BIND(registry, BuddyChatEditbox_OnEnterPressed);
}

}  // namespace vorn::desktop
