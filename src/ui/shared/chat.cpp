/*
 * Opens the chat input and sends what was typed. Opening marks the interface as operated, and that
 * mark keeps AccelKey_Enter from opening it again; sending clears the mark, and Enter then hides
 * the frame.
 */
#include "ui/shared/chat.h"

#include <algorithm>

#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn {
namespace {

void ChatInputBox_OnEnterPressed(Frame* self) {
  SendChatLine(self);
  Hide("ChatInputFrame");
}

void Accelkey_AltGroup(std::string_view /*frame*/, int /*index*/) {}

}  // namespace

void AccelKey_Enter() {
  if (!ClientCurGame->isInGame() || ClientCurGame->isOperateUI()) return;
  Show("ChatInputFrame");
  ClientCurGame->setOperateUI(true);
}

std::string TakeTypedLine(Frame* editBox) {
  std::string line = editBox->GetText();
  editBox->AddStringToHistory(line);
  editBox->Clear();
  return line;
}

void SendChatLine(Frame* editBox) {
  ClientCurGame->sendChat(TakeTypedLine(editBox));
  ClientCurGame->setOperateUI(false);
  UIFrameMgr->setCurEditBox(nullptr);
}

void ScrollToNewestLine(Frame* view) {
  // With 30 lines and 8 in view the position is 22. A text shorter than the view would give a
  // negative one, hence the floor of 0.
  view->SetDispPos(std::max(view->GetTextLines() - view->GetAccurateViewLines(), 0));
}

void RegisterChatInput(Registry& registry) {
  IsHideUI = false;
  VORN_EXPOSE(registry, AccelKey_Enter);
  VORN_EXPOSE(registry, Accelkey_AltGroup);
  VORN_BIND(registry, ChatInputBox_OnEnterPressed);
}

}  // namespace vorn
