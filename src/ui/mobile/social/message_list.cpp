// The list of messages over the friend list. Nothing fills its rows yet.
#include "host/registry.h"
#include "ui/mobile/social/friend_list.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int Friend_Msg_Max_Num = 30;
constexpr double kRowWidth = 404, kRowHeight = 85, kRowPitch = 96;

void SetFriendMsgBtnState(bool entering) {
  for (int row = 1; row <= Friend_Msg_Max_Num; ++row) {
    Ui("FriendMsg", row, "EnterBtn")->SetShown(entering);
    Ui("FriendMsg", row, "DelBtn")->SetShown(!entering);
  }
}

void FriendMsgFrame_OnLoad() {
  for (int i = 0; i < Friend_Msg_Max_Num; ++i) PlaceAt(Ui("FriendMsg", i + 1), nullptr, 0, kRowPitch * i);
  Ui("FriendMsgBoxPlane")->SetSize(kRowWidth, (Friend_Msg_Max_Num - 1) * kRowPitch + kRowHeight);
}

void FriendMsgFrame_OnShow() {
  SetFriendListDealMsg(false);
  Ui("FriendMsgFrameDelBtn")->DisChecked();
  SetFriendMsgBtnState(true);
}

void FriendMsgFrame_OnHide() { SetFriendListDealMsg(true); }

void FriendMsgFrameCloseBtn_OnClick() { Hide("FriendMsgFrame"); }

// The toggle flips after this, so one that is still checked is being switched off.
void FriendMsgFrameDelBtn_OnClick(Frame* self) { SetFriendMsgBtnState(self->IsChecked()); }

}  // namespace

void RegisterMessageList(Registry& registry) {
  VORN_BIND(registry, FriendMsgFrame_OnLoad);
  VORN_BIND(registry, FriendMsgFrame_OnShow);
  VORN_BIND(registry, FriendMsgFrame_OnHide);
  VORN_BIND_NOTHING(registry, FriendMsgFrame_OnEvent);
  VORN_BIND_NOTHING(registry, FriendMsgEnterBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendMsgDelBtn_OnClick);
  VORN_BIND(registry, FriendMsgFrameCloseBtn_OnClick);
  VORN_BIND(registry, FriendMsgFrameDelBtn_OnClick);
}

}  // namespace vorn::mobile
