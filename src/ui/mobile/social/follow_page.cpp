// The social panel's list of followed players.
#include <algorithm>
#include <array>

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/social/friends.h"
#include "ui/mobile/social/social_panel.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNobodyFollowed{3100};

constexpr double kPlaneWidth = 275;
constexpr ListExtent kList{.least = 460, .rowsInView = 5, .pitch = 92};

// The child frames of one row, gathered in Attention_OnLoad so that a repaint need not look them
// up by name.
struct AttentionRow {
  Frame *button, *head, *name, *number, *likeButton, *deleteButton, *checked;
};

struct State {
  std::array<AttentionRow, FRIEND_NUM_MAX> rows{};
} state;

void PaintRow(const AttentionRow& row, Uin uin) {
  SetHeadIcon(row.head, AccountManager->getBuddyModel(uin), AccountManager->getBuddySkinModel(uin));
  row.name->SetText(LiteralText(AccountManager->getBuddyName(uin)));
  row.number->SetText(uin);
  // The number goes on each frame that can be clicked, because a click handler gets only its own
  // frame and reads the number from there.
  for (Frame* frame : {row.button, row.likeButton, row.deleteButton}) frame->SetClientUserData(kUinSlot, uin);
}

void UpdateAttentionList() {
  // The list may hold more players than there are rows, so the count is capped before it is used
  // as a limit for the rows.
  const int count = std::min(AccountManager->getBuddyNum(), FRIEND_NUM_MAX);
  Ui("AttentionBoxPlane")->SetSize(kPlaneWidth, kList.of(count));
  Frame* tip = Ui("FriendUIFrameLeftAttentionTips");
  tip->SetShown(count == 0);
  if (count == 0)
    tip->SetText(Str(ClientMgr->getNetworkState() == NetworkState::None ? kNoNetwork : kNobodyFollowed));
  for (int i = 0; i < FRIEND_NUM_MAX; ++i) {
    const AttentionRow& row = state.rows[i];
    row.button->SetShown(i < count);
    if (i < count) PaintRow(row, AccountManager->getBuddyUin(i));
    // The mark follows the player's number and not the row, so it moves along when the list
    // shifts. It has to come after PaintRow, which writes the number being compared. Hidden rows
    // keep an old number, hence the test against count.
    row.checked->SetShown(i < count && UinOf(row.button) == socialPanel.CurSelectAttentionUin);
  }
}

// Null selects nobody.
void Select(const Frame* button) {
  // Marks the one row whose button was passed and clears the rest; a null button matches no loaded
  // row.
  for (const AttentionRow& row : state.rows) row.checked->SetShown(row.button == button);
  // Zero stands for nobody selected, and Attention_OnEvent tests for it.
  socialPanel.CurSelectAttentionUin = button ? UinOf(button) : 0;
  SetCentreActor(button ? GetOtherPlayer2Uin(UinOf(button), OtherPlayer::Followed) : nullptr);
}

void AttentionInit() {
  Hide("FriendUIFrameRightChat");
  if (AccountManager->getBuddyNum() > 0) {
    // The first row must already be painted, since Select takes the number from its button.
    // Callers therefore run UpdateTitleAndList first.
    Select(state.rows.front().button);
    return SetCurFriendAchiveInfo(socialPanel.CurSelectAttentionUin);
  }
  // With nobody to select, the download panel is emptied and still shown, so nothing of the last
  // player remains in it.
  Select(nullptr);
  ClearDownAchive();
  Show("FriendUIFrameRightDownAchive");
}

void UpdateTitleAndList() {
  UpdateFriendUIFrameLeftTitleRich(TitleType::FollowList);
  UpdateAttentionList();
}

void DelAttentionHandle() {
  UpdateTitleAndList();
  // The selected player may be the one just removed, so the selection starts over from the first
  // row.
  AttentionInit();
}

void Attention_OnLoad(Frame* self) {
  self->RegisterEvent(GE_ADDBUDDY_SUCCESS);
  for (int i = 0; i < FRIEND_NUM_MAX; ++i) {
    Frame* row = Ui("Attention", i + 1);
    state.rows[i] = {row,
                     Ui(row, "Head"),
                     Ui(row, "Name"),
                     Ui(row, "Uin"),
                     Ui(row, "FriendlyBtn"),
                     Ui(row, "DelBtn"),
                     Ui(row, "Checked")};
    PlaceAt(row, nullptr, 0, kList.pitch * i);
  }
}

void Attention_OnShow() {
  AccountManager->getBuddyOffLineChat();
  Ui("AttentionBox")->resetOffsetPos();
  UpdateTitleAndList();
  AttentionInit();
}

// Clears the shared selection too, so the next showing begins with the first row.
void Attention_OnHide() { Select(nullptr); }

void Attention_OnEvent(Frame* self) {
  if (!IsShown("FriendUIFrame")) return;
  Hide("LoadLoopFrame");
  // This event answers both following and unfollowing, and the two part ways here.
  if (IsUnfollowAnswer()) {
    // A hidden list selects nobody: that would replace the profile which another screen is showing.
    if (self->IsShown()) DelAttentionHandle();
    return;
  }
  if (!IsShown("ToSeeFriendFrame")) AnnounceNewFriend();  // a profile over the panel says it itself
  AccountManager->getBuddyOffLineChat();
  if (self->IsShown()) {
    UpdateTitleAndList();
    // A selection already made survives a new follow. Only when nobody was selected, as with a
    // list that had been empty, is the first row chosen.
    if (socialPanel.CurSelectAttentionUin == 0) AttentionInit();
  } else if (IsShown("FriendUIFrameLeftSearch")) {
    UpdateSearchAddBtnState();
  }
}

void AttentionBtn_OnClick(Frame* self) {
  Select(self);
  // The worlds are loaded only when their panel is visible and the chat is not.
  if (IsShown("FriendUIFrameRightDownAchive") && !IsShown("FriendUIFrameRightChat"))
    SetCurFriendAchiveInfo(UinOf(self));
}

void AttentionDelBtn_OnClick(Frame* self) { AskToUnfollow(UinOf(self)); }

}  // namespace

void RegisterFollowPage(Registry& registry) {
  // Clears the row pointers but not socialPanel, which is shared with other code.
  state = {};
  VORN_BIND(registry, Attention_OnLoad);
  VORN_BIND(registry, Attention_OnShow);
  VORN_BIND(registry, Attention_OnHide);
  VORN_BIND(registry, Attention_OnEvent);
  VORN_BIND(registry, AttentionBtn_OnClick);
  VORN_BIND_NOTHING(registry, AttentionFriendlyBtn_OnClick);
  VORN_BIND(registry, AttentionDelBtn_OnClick);
}

}  // namespace vorn::mobile
