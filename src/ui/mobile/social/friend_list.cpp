// The friend list, whose rows lead to each friend's profile and are swiped to unfollow.
#include "ui/mobile/social/friend_list.h"

#include <algorithm>
#include <array>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/social/friends.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr double kPlaneWidth = 886;
// One pitch of 114 separates the rows, which are placed at 0, 114, 228 and so on.
constexpr ListExtent kList{.least = 453, .rowsInView = 4, .pitch = 114};

// The delete button and the swipe strip belong to the row itself, while the frames in the second
// group sit inside the strip's content and are looked up through it.
struct FriendRow {
  Frame *row, *deleteButton, *swipe;
  Frame *name, *head, *likes, *viewButton, *messageButton;
};

struct State {
  std::array<FriendRow, FRIEND_NUM_MAX> rows{};
  FriendsPoll UpdateFriendInfoTime;
} state;

void PaintRow(const FriendRow& row, Uin uin) {
  // An open delete button must not pass to the friend who moves up into the row.
  if (UinOf(row.row) != uin) row.swipe->resetOffsetPos();
  // This must come after the comparison above, which needs the number of the friend who held the
  // row before. Delete and view clicks read the number from their own frame.
  for (Frame* frame : {row.row, row.deleteButton, row.messageButton, row.viewButton})
    frame->SetClientUserData(kUinSlot, uin);
  row.name->SetText(LiteralText(AccountManager->getBuddyName(uin)));
  SetHeadIcon(row.head, AccountManager->getBuddyModel(uin));
  row.likes->SetText(AccountManager->getBuddyCredit(uin));
}

void UpdateFriendInfo() {
  // Friends beyond the last row are not shown, and the cap keeps the loop and the plane within the
  // rows that exist.
  const int count = std::min(AccountManager->getBuddyNum(), FRIEND_NUM_MAX);
  Ui("FriendBoxPlane")->SetSize(kPlaneWidth, kList.of(count));
  Ui("FriendFrameTipsDesc")->SetShown(count <= 0);
  for (int i = 0; i < FRIEND_NUM_MAX; ++i) {
    state.rows[i].row->SetShown(i < count);
    // Hidden rows are not repainted and keep their old number. If another friend later takes such
    // a row, PaintRow notices the difference and closes its strip.
    if (i < count) PaintRow(state.rows[i], AccountManager->getBuddyUin(i));
  }
}

void ResetSlidingFrame() {
  // Closes the strips of all rows, including those whose friend has not changed, which PaintRow
  // leaves open.
  for (const FriendRow& row : state.rows) row.swipe->resetOffsetPos();
}

void FriendFrame_OnLoad(Frame* self) {
  // Three events are registered, and FriendFrame_OnEvent tells them apart by id, the last one by
  // elimination.
  RegisterEvents(self, GE_WATCHBUDDY_SUCCESS, GE_UPDATE_BUDDY_MSG, GE_ADDBUDDY_SUCCESS);
  for (int i = 0; i < FRIEND_NUM_MAX; ++i) {
    Frame* row = Ui("Friend", i + 1);
    const Frame* content = Ui(row, "SlidingFrameContent");
    state.rows[i] = {row,
                     Ui(row, "Delete"),
                     Ui(row, "SlidingFrame"),
                     Ui(content, "Name"),
                     Ui(content, "HeadIcon"),
                     Ui(content, "PraiseNum"),
                     Ui(content, "ToSeeBtn"),
                     Ui(content, "MessageBtn")};
    PlaceAt(row, nullptr, 0, kList.pitch * i);
    // The rows count no unread messages.
    Ui(content, "MessageBtnNormal")->SetGray(true);
    Ui(content, "MessageBtnNum")->Clear();
  }
}

void FriendFrame_OnEvent(Frame* self, EventId event) {
  // A hidden list ignores the answers, as they may be meant for another screen; it is painted
  // afresh when shown.
  if (!self->IsShown()) return;
  if (event == GE_WATCHBUDDY_SUCCESS) {
    HandOverToProfile(self);
  } else if (event == GE_UPDATE_BUDDY_MSG) {
    // Repaints the rows from the manager's current data, with no new request made here.
    UpdateFriendInfo();
  } else if (IsUnfollowAnswer()) {
    Hide("LoadLoopFrame");
    UpdateFriendInfo();
  }
}

void FriendFrame_OnShow() {
  // Inside a world the other frames are cleared away first, with this one named as the exception.
  if (ClientCurGame->isInGame()) HideAllFrame("FriendFrame");
  ShowFunctionsBarWith("FriendFrame");
  state.UpdateFriendInfoTime.askNow();
  // A strip left open at the last visit would otherwise still offer its delete button.
  ResetSlidingFrame();
  UpdateFriendInfo();
}

void FriendFrame_OnHide() { HideBarAndSpinner(); }

void FriendFrame_OnUpdate(double elapsed) { state.UpdateFriendInfoTime.tick(elapsed); }

void FriendFrameBackBtn_OnClick() {
  Hide("FriendFrame");
  // The lobby comes back only in the main menu; inside a world, closing the list is enough.
  if (InMainMenu()) Show("LobbyFrame");
}

void FriendFrameAddFriendBtn_OnClick() {
  Hide("FriendFrame");
  Show("AddFriendFrame");
}

void FriendFrameMsgBtn_OnClick() { Show("FriendMsgFrame"); }

// The list is not changed here. The row disappears when the answer to the unfollow arrives and
// FriendFrame_OnEvent repaints.
void FriendDelete_OnClick(Frame* self) { AskToUnfollow(UinOf(self)); }

// Names this screen as the starting point; the profile opens once GE_WATCHBUDDY_SUCCESS arrives
// while the list is still visible.
void FriendContentToSeeFriendBtn_OnClick(Frame* self) { WatchFrom("FriendFrame", UinOf(self)); }

}  // namespace

void SetFriendListDealMsg(bool isDeal) {
  Ui("FriendBox")->setDealMsg(isDeal);
  // The outer list and the strip in each row are separate frames, so both have to be switched
  // together. The rows must have been gathered by FriendFrame_OnLoad, since their pointers are
  // null before that.
  for (const FriendRow& row : state.rows) row.swipe->setDealMsg(isDeal);
}

void RegisterFriendList(Registry& registry) {
  // Forgets the row frames and the poll of an earlier registration, so loading has to fill them
  // again.
  state = {};
  VORN_BIND(registry, FriendFrame_OnLoad);
  VORN_BIND(registry, FriendFrame_OnEvent);
  VORN_BIND(registry, FriendFrame_OnShow);
  VORN_BIND(registry, FriendFrame_OnHide);
  VORN_BIND(registry, FriendFrame_OnUpdate);
  VORN_BIND(registry, FriendFrameBackBtn_OnClick);
  VORN_BIND(registry, FriendFrameAddFriendBtn_OnClick);
  VORN_BIND(registry, FriendFrameMsgBtn_OnClick);
  VORN_BIND(registry, FriendDelete_OnClick);
  VORN_BIND(registry, FriendContentToSeeFriendBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendContentMessageBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendContentFlower_OnClick);
  VORN_BIND_NOTHING(registry, FriendContentInviteBtn_OnClick);
}

}  // namespace vorn::mobile
