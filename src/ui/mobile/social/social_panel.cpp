// The social panel's frame: its title, its buttons, and the model view between its two sides.
#include "ui/mobile/social/social_panel.h"

#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/lobby.h"
#include "ui/mobile/store/role_page.h"
#include "ui/mobile/store/skin_page.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNotInARoom{3136};
constexpr double kTitleWidth = 205;

struct State {
  ModelActor* actor = nullptr;  // the one in the centre view
} state;

bool RoomGameRuns() { return ClientCurGame->isInGame() && InRoom(); }

// An actor stands in one view at a time, so the screens behind lend theirs for as long as the panel shows.
void FriendUIFrame_OnShow() {
  if (ClientCurGame->isInGame()) ClientCurGame->setOperateUI(true);
  if (IsShown("LobbyFrame")) ClearLobbyFrameModelView();
  // The skin page is tested before the role page here and in OnHide, so the page that was cleared
  // is the one restored.
  if (IsShown("StoreFrameSkin")) {
    DetachAllSkinModel();
  } else if (IsShown("StoreFrameRole")) {
    DetachAllRoleModel();
  }
  SetArchiveDealMsg(false);
  // Gray is only a look: the button still takes clicks, and answers with a toast when no room game
  // runs.
  Ui("FriendUIFrameLeftRoomBtnNormal")->SetGray(!RoomGameRuns());
  Ui("FriendUIFrameLeftRoomBtnPushedBG")->SetGray(!RoomGameRuns());
}

void FriendUIFrame_OnHide() {
  if (ClientCurGame->isInGame()) ClientCurGame->setOperateUI(false);
  SetArchiveDealMsg(true);
  // Hidden before the lobby and the store set up their models again, so a page that empties the
  // centre view on closing has done so by then.
  Hide("FriendUIFrameRightChat", "FriendUIFrameLeftAttention", "FriendUIFrameLeftSearch",
       "FriendUIFrameRightDownAchive");
  UpdateFriendUIFrameLeftTitleRich(TitleType::Search);  // for an opening with no page on the left
  if (IsShown("LobbyFrame")) SetLobbyFrameModelView();
  if (IsShown("StoreFrameSkin")) {
    UpdateStoreSkin();
  } else if (IsShown("StoreFrameRole")) {
    UpdateStoreRole();
  }
}

void FriendUIFrameLeftRoomBtn_OnClick() {
  if (!RoomGameRuns()) return ShowGameTips(kNotInARoom);
  // This frame's OnHide turns the operate UI off and RoomUIFrame_OnShow turns it on, so hiding has
  // to come first for it to end up on.
  Hide("FriendUIFrame");
  Show("RoomUIFrame");
}

void FriendUIFrameLeftArrow_OnClick() { Hide("FriendUIFrame"); }

void FriendUIFrameRightArrow_OnClick() { Hide("FriendUIFrame"); }

void FriendUIFrameLeftTitleLeftBtn_OnClick(Frame* self) {
  // The search page goes before the follow list comes, which keeps at most one left page open.
  Hide("FriendUIFrameLeftSearch");
  Show("FriendUIFrameLeftAttention");
  self->Hide();
}

}  // namespace

void UpdateFriendUIFrameLeftTitleRich(TitleType titleType) {
  const std::string text = titleType == TitleType::Search
                               ? Str(kSearchTitle)
                               : fmt::format("好友{}/{}", AccountManager->getBuddyNum(), FRIEND_NUM_MAX);
  Frame* title = Ui("FriendUIFrameLeftTitleName");
  title->SetText(text, kWhite);
  // Centres the title in a width of 205 beside the left button: a text 85 wide is moved by 60. The
  // text must be set first, because its width is measured here.
  title->SetPoint(Anchor::Left, Ui("FriendUIFrameLeftTitleLeftBtn"), Anchor::Right,
                  (kTitleWidth - TextWidth(title)) / 2, 0);
}

void SetCentreActor(ModelActor* actor) {
  Frame* view = Ui("FriendUIFrameCenterRoleView");
  // Runs for null too, which is how the view is emptied; the effect and the scale matter only with
  // an actor in it.
  ReplaceActor(view, state.actor, actor);
  if (!actor) return;
  view->stopEffect(kPedestalEffect);
  view->setActorScale(kNaturalScale);
}

void RegisterSocialPanel(Registry& registry) {
  state = {};
  // The pages share this one through the header, and it is reset together with the frame's own
  // state.
  socialPanel = {};
  VORN_BIND(registry, FriendUIFrame_OnShow);
  VORN_BIND(registry, FriendUIFrame_OnHide);
  VORN_BIND(registry, FriendUIFrameLeftRoomBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendUIFrameLeftMailBtn_OnClick);
  VORN_BIND(registry, FriendUIFrameLeftArrow_OnClick);
  VORN_BIND(registry, FriendUIFrameRightArrow_OnClick);
  VORN_BIND(registry, FriendUIFrameLeftTitleLeftBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendUIFrameLeftTitleRightBtn_OnClick);
}

}  // namespace vorn::mobile
