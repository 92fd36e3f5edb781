// The social panel's search for a player by number, and its result.
#include "host/account_manager.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/social/friends.h"
#include "ui/mobile/social/social_panel.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Finds a player in two halves: the button sends a watch request for the typed number, and
// UpdateSearchInfo paints the profile once the worlds page has received the answer. In between,
// navigation.SearchWatchUin marks the request as a search. The result is kept in
// socialPanel.foundUin, which the add button uses and which returns to 0 when the page hides.
Frame* Result(std::string_view suffix) { return Ui("FriendUIFrameLeftSearchResultBtn", suffix); }

void DetachSearchModelView() { SetCentreActor(nullptr); }

void FriendUIFrameLeftSearchBtn_OnClick() {
  Frame* field = Ui("FriendUIFrameLeftEditUin");
  const std::optional<Uin> uin = ReadTypedUin(field);
  // Stopping here leaves the typed number in the field for another try; past this point it is
  // cleared, even if the request is refused.
  if (!uin || !IsNotYetFollowed(*uin) || !CanUseNet()) return;
  DetachSearchModelView();
  if (AccountManager->requestBuddyWatch(*uin)) {
    // MatchLeftSideTo compares an answer with this number to know that the search page should
    // open.
    navigation.SearchWatchUin = *uin;
    Show("LoadLoopFrame");
  }
  field->Clear();
}

void Search_OnShow() {
  Show("FriendUIFrameLeftTitleLeftBtn");
  UpdateFriendUIFrameLeftTitleRich(TitleType::Search);
}

void Search_OnHide() {
  // With 0 here, MatchLeftSideTo falls back to the player selected in the follow list.
  socialPanel.foundUin = 0;
  DetachSearchModelView();
  Hide("FriendUIFrameLeftTitleLeftBtn");
  ClearDownAchive();
}

// The player on the row, whom a late answer may have replaced in the host.
void SearchAddBtn_OnClick() {
  if (BuddyManager->getWatchBuddyInfo()) FollowAndWait(socialPanel.foundUin);
}

}  // namespace

void UpdateSearchInfo() {
  BuddyInfo* found = BuddyManager->getWatchBuddyInfo();
  if (!found) return;
  // Set before the lines below, which take the number, the model and the button's state from it.
  socialPanel.foundUin = found->getUin();
  SetHeadIcon(Result("Head"), found->getModel(), found->getSkinMode());
  Result("Name")->SetText(LiteralText(found->getNickName()));
  Result("Uin")->SetText(socialPanel.foundUin);
  SetCentreActor(GetOtherPlayer2Uin(socialPanel.foundUin, OtherPlayer::Watched));
  UpdateSearchAddBtnState();
}

void UpdateSearchAddBtnState() {
  SetUsable(Result("AddBtn"), !AccountManager->isBuddy(socialPanel.foundUin));
}

void RegisterSearchPage(Registry& registry) {
  VORN_BIND(registry, FriendUIFrameLeftSearchBtn_OnClick);
  VORN_BIND_NOTHING(registry, Search_OnLoad);
  VORN_BIND_NOTHING(registry, Search_OnEvent);
  VORN_BIND(registry, Search_OnShow);
  VORN_BIND(registry, Search_OnHide);
  VORN_BIND(registry, SearchAddBtn_OnClick);
}

}  // namespace vorn::mobile
