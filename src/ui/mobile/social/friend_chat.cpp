// The offline chat with one friend. Whoever opens it first puts the friend's number into the frame.
#include <algorithm>

#include "host/account_manager.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/social/friends.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr Color kFriendColor{9, 255, 0};
constexpr double kPlaneWidth = 910;
constexpr ListExtent kLines{.least = 395, .rowsInView = 8, .pitch = 50};

struct State {
  Uin ChatFriendUin = 0;
  // Asked at once when the chat is shown, then driven by the elapsed time from OnUpdate.
  FriendsPoll UpdateTime;
} state;

// Answers how much of it lies beyond the box.
double SizePlane() {
  // Depends on the number of lines the view holds at this moment, so text must be added before the
  // plane is measured.
  const double height = kLines.of(Ui("FriendChatBoxContent")->GetTextLines());
  Ui("FriendChatBoxPlane")->SetSize(kPlaneWidth, height);
  return height - kLines.least;
}

// Scrolls to the newest line. If the plane comes out 595 high, 200 of it lies beyond the 395 that
// fit, and the offset becomes -200; a plane of 395 stays at the top.
void UpdateChatBoxContentPosition() { Ui("FriendChatBox")->setCurOffsety(-SizePlane()); }

// A message names only its sender, so all of the player's own are part of every conversation.
std::vector<BuddyChatMsg> Conversation() {
  std::vector<BuddyChatMsg> t_chatMsg;
  for (int i = 0; i < BuddyManager->getChatMsgNum(); ++i) {
    const BuddyChatMsg* message = BuddyManager->getChatMsg(i);
    if (message && (message->uin == state.ChatFriendUin || message->uin == AccountManager->getUin()))
      t_chatMsg.push_back(*message);
  }
  // The sort is stable, so messages with the same time keep the order in which the manager lists
  // them.
  std::ranges::stable_sort(t_chatMsg, {}, &BuddyChatMsg::time);
  return t_chatMsg;
}

void UpdateChatMsg() {
  Frame* view = Ui("FriendChatBoxContent");
  // The whole log is rebuilt each time, so without clearing it first every message would appear
  // again.
  view->Clear();
  for (const BuddyChatMsg& message : Conversation()) {
    // The sender decides both the name and the colour; whatever is not from the friend is the
    // player's own, as Conversation lets no one else through.
    const bool theirs = message.uin == state.ChatFriendUin;
    const std::string speaker =
        theirs ? AccountManager->getBuddyName(message.uin) : AccountManager->getNickName();
    view->AddText(LiteralText(speaker) + "：" + LiteralText(message.msg), theirs ? kFriendColor : kWhite);
  }
  UpdateChatBoxContentPosition();
}

void FriendChatFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_UPDATE_BUDDY_MSG); }

void FriendChatFrame_OnEvent(Frame* self) {
  // A hidden chat leaves the unread count alone, since nobody has seen the message. A visible one
  // repaints and then clears it.
  if (!self->IsShown()) return;
  UpdateChatMsg();
  BuddyManager->clearCurChatBuddyNoReadNum(state.ChatFriendUin);
}

void FriendChatFrame_OnShow(Frame* self) {
  // The opener must store the friend's number on the frame before showing it. It is kept in the
  // state because the send button and the event handler need it later.
  state.ChatFriendUin = UinOf(self);
  state.UpdateTime.askNow();
  UpdateChatMsg();
}

void FriendChatFrame_OnUpdate(double elapsed) {
  // Keeps the plane fitted to the text without touching the scroll offset, so someone reading
  // older lines is not pulled back to the end.
  SizePlane();
  state.UpdateTime.tick(elapsed);
}

void FriendChatFrameSendBtn_OnClick() {
  Frame* field = Ui("FriendChatFrameChatEdit");
  if (!CanUseNet() || field->GetText().empty()) return;
  AccountManager->sendBuddyOffLineChat(state.ChatFriendUin, field->GetText());
  AccountManager->addBuddyChatMsg(field->GetText());
  // Cleared last, because both calls above read the text from the field.
  field->Clear();
}

void FriendChatFrameBackBtn_OnClick() {
  Hide("FriendChatFrame");
  Show("FriendFrame");
}

}  // namespace

void RegisterFriendChat(Registry& registry) {
  state = {};
  VORN_BIND(registry, FriendChatFrame_OnLoad);
  VORN_BIND(registry, FriendChatFrame_OnEvent);
  VORN_BIND(registry, FriendChatFrame_OnShow);
  VORN_BIND(registry, FriendChatFrame_OnUpdate);
  VORN_BIND(registry, FriendChatFrameSendBtn_OnClick);
  VORN_BIND(registry, FriendChatFrameBackBtn_OnClick);
}

}  // namespace vorn::mobile
