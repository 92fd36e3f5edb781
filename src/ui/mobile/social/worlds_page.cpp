// The social panel's right side: the watched player's shared worlds. Every watch answer arrives here.
#include <fmt/core.h>

#include <array>

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/menu/shared_worlds/rating.h"
#include "ui/mobile/social/friend_download.h"
#include "ui/mobile/social/friends.h"
#include "ui/mobile/social/social_panel.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Lists the worlds that the watched player shares, with details of the selected one, and receives
// the answers to watch requests. An answer makes the event handler copy the worlds into state,
// repaint the rows and the details, open the panel if needed, and then let MatchLeftSideTo check
// that the answer fits the left page. Painting reads only that copy, so
// UpdateFriendShareAchiveList has to run before UpdateDownAchive. ClearDownAchive takes the same
// path with the profile dropped, which empties the page.
constexpr int FRIEND_ACHIVE_MAX = 10;
constexpr StringId kNoSharedWorlds{3125};
constexpr int kRowSlot = 0;

constexpr double kFirstRowY = 8;
constexpr double kShortPlaneWidth = 344, kLongPlaneWidth = 275;
constexpr ListExtent kList{.least = 303, .rowsInView = 3, .pitch = 100};

struct WorldRow {
  Frame *button, *typeIcon, *name, *checked;
};

struct State {
  std::array<WorldRow, FRIEND_ACHIVE_MAX> rows{};
  std::vector<BuddyWorldDesc> t_friendShareAchiveList;
  // 0 until the first answer, which selects row 1.
  int CurSelectAchiveIndex = 0;  // from 1, and kept from one player to the next
} state;

Frame* Page(std::string_view suffix = {}) { return Ui("FriendUIFrameRightDownAchive", suffix); }
Frame* Info(std::string_view suffix = {}) { return Ui("FriendUIFrameRightDownAchiveAchiveInfo", suffix); }

const BuddyWorldDesc* SelectedWorld() {
  return NthOf(state.t_friendShareAchiveList, state.CurSelectAchiveIndex);
}

// The title says whose they are: until an answer comes, they are still those of the player before.
void UpdateFriendShareAchiveList() {
  state.t_friendShareAchiveList = OpenWorldsOfWatched();
  BuddyInfo* owner = BuddyManager->getWatchBuddyInfo();
  Page("Title")->SetText(owner ? LiteralText(owner->getNickName()) + "的地图" : "分享的地图");
}

void UpdateCheckAchive() {
  // The array counts from 0 and the selection from 1, so a selection of 0 marks no row.
  for (int i = 0; i < FRIEND_ACHIVE_MAX; ++i)
    state.rows[i].checked->SetShown(i + 1 == state.CurSelectAchiveIndex);
}

void UpdateDownAchiveInfo() {
  const BuddyWorldDesc* world = SelectedWorld();
  Info()->SetShown(world != nullptr);
  if (!world) {
    // The selection outlives a change of player: with row 5 selected and only 2 worlds in the new
    // list, nothing is found, and the log notes an index out of range. An empty list is an
    // ordinary case and is not logged.
    if (!state.t_friendShareAchiveList.empty()) ClientMgr->clientLog("当前选择的存档下标越界");
    return;
  }
  SetWorldTypeIcon(Info("GameModel"), world->owtype);
  Info("FileSize")->SetText(MegabytesText(world->fileSize));
  Info("DownNum")->SetText(fmt::format("下载#cffff00{}#n次", world->downloadNum), kWhite);
  Info("Desc")->SetText(world->memo.empty() ? Str(kNoDescription) : "描述：" + LiteralText(world->memo),
                        kWhite);
  Info("Version")->SetText(hasUpdate2ShareVersion(world->owid, world->shareVersion) ? "可更新" : "", kWhite);
  SetArchiveGradeUI(Info("Grade"), world->creditfloat);
  SetRoomTag(Info("TagIcon"), Info("Tag"), DisplayLabel(world->gameLabel, world->worldtype));
}

void UpdateDownAchive() {
  const int count = static_cast<int>(state.t_friendShareAchiveList.size());
  // The plane narrows from 344 to 275 once there are more worlds than the 3 rows in view, so the
  // fourth world brings the change.
  Ui("DownAchiveBoxPlane")
      ->SetSize(count > kList.rowsInView ? kLongPlaneWidth : kShortPlaneWidth, kList.of(count));
  for (int i = 0; i < FRIEND_ACHIVE_MAX; ++i) {
    const WorldRow& row = state.rows[i];
    row.button->SetShown(i < count);
    // Rows past the end of the list are hidden and skipped, since the lines below index the list.
    if (i >= count) continue;
    SetWorldTypeIcon(row.typeIcon, state.t_friendShareAchiveList[i].owtype);
    row.name->SetText(LiteralText(state.t_friendShareAchiveList[i].owname));
  }
  UpdateDownAchiveInfo();
}

void FriendUIFrameRightDownAchive_OnLoad(Frame* self) {
  self->RegisterEvent(GE_WATCHBUDDY_SUCCESS);
  for (int i = 0; i < FRIEND_ACHIVE_MAX; ++i) {
    Frame* row = Ui("Achive", i + 1);
    state.rows[i] = {row, Ui(row, "GameModel"), Ui(row, "Name"), Ui(row, "Checked")};
    // AchiveBtnTemplate_OnClick takes this number as the new selection, so it counts from 1 as
    // well.
    row->SetClientUserData(kRowSlot, i + 1);
    // Rows stand 100 apart from an offset of 8, which puts the third at 208.
    PlaceAt(row, nullptr, 0, kFirstRowY + kList.pitch * i);
  }
}

// A search's answer brings up its page. An answer that was overtaken leaves the host with the wrong profile,
// so the player on the left is fetched again.
void MatchLeftSideTo(Uin answered) {
  if (answered == navigation.SearchWatchUin) {
    // Forgotten once answered, so a later fetch of the same player is not mistaken for a search.
    navigation.SearchWatchUin = 0;
    Hide("FriendUIFrameLeftAttention");
    Show("FriendUIFrameLeftSearch");
    return UpdateSearchInfo();
  }
  // A found player takes precedence over the one selected in the follow list; 0 means that neither
  // page has one.
  const Uin onTheLeft = socialPanel.foundUin != 0 ? socialPanel.foundUin : socialPanel.CurSelectAttentionUin;
  // Suppose A and then B were selected and A's answer comes last: B is on the left, so B is
  // fetched again. B's answer then matches, and the fetching stops.
  if (onTheLeft != 0 && onTheLeft != answered) SetCurFriendAchiveInfo(onTheLeft);
}

void FriendUIFrameRightDownAchive_OnEvent(Frame* self) {
  Hide("LoadLoopFrame");
  UpdateFriendShareAchiveList();
  Page("Tips")->SetText(Str(kNoSharedWorlds));
  // Only an answer can show this tip. OnShow leaves it alone, because an empty list at that point
  // may just mean that the answer is still on its way.
  Page("Tips")->SetShown(state.t_friendShareAchiveList.empty());
  // Later answers keep the row that was selected before.
  if (state.CurSelectAchiveIndex == 0) state.CurSelectAchiveIndex = 1;
  UpdateCheckAchive();
  UpdateDownAchive();
  // An answer can arrive with the panel closed, and it opens the panel and this page.
  if (!IsShown("FriendUIFrame")) Show("FriendUIFrame");
  if (!self->IsShown()) self->Show();
  // Last, because it may send a new request and show the spinner again, which the first line of
  // this handler would otherwise hide.
  if (BuddyInfo* watched = BuddyManager->getWatchBuddyInfo()) MatchLeftSideTo(watched->getUin());
}

void FriendUIFrameRightDownAchive_OnShow() {
  Hide("FriendUIFrameRightChatEditBkg", "FriendUIFrameRightChatEdit");
  Page("Title")->Show();
  // Paints what the host holds at this moment; the event handler repaints when an answer comes.
  UpdateFriendShareAchiveList();
  UpdateDownAchive();
}

void FriendUIFrameRightDownAchive_OnHide() {
  Hide("LoadLoopFrame");
  ClearDownAchive();
}

void AchiveBtnTemplate_OnClick(Frame* self) {
  state.CurSelectAchiveIndex = self->GetClientUserData(kRowSlot);
  UpdateCheckAchive();
  UpdateDownAchiveInfo();
}

void RoomUIFrameAchiveInfoDownBtn_OnClick() {
  // While the spinner shows, a request may be pending and the rows may still be those of the
  // previous player.
  if (!IsShown("LoadLoopFrame")) DownLoadWorld(SelectedWorld());
}

// The chat page, which nothing opens yet.

void FriendUIFrameRightChat_OnShow() {
  Show("FriendUIFrameRightChatEditBkg", "FriendUIFrameRightChatEdit");
  Page("Title")->Hide();
}

void FriendUIFrameRightChatDownBtn_OnClick() {
  Hide("FriendUIFrameRightChat");
  // Goes back from the chat to the worlds of the player selected in the follow list, provided that
  // anybody is followed.
  if (AccountManager->getBuddyNum() > 0) SetCurFriendAchiveInfo(socialPanel.CurSelectAttentionUin);
}

}  // namespace

void SetCurFriendAchiveInfo(Uin uin) {
  // A refused request changes nothing on the page. After an accepted one the page opens at once,
  // and the spinner stays until the answer's event.
  if (!AccountManager->requestBuddyWatch(uin)) return;
  Show("LoadLoopFrame");
  if (!Page()->IsShown()) Page()->Show();
}

void ClearDownAchive() {
  // The profile is dropped first, so that the refresh below finds no worlds and no owner. It then
  // hides the rows and the details and sets the general title.
  BuddyManager->ClearWatchBuddy();
  Ui("DownAchiveBox")->resetOffsetPos();
  Page("Tips")->Hide();
  UpdateFriendShareAchiveList();
  UpdateDownAchive();
}

void RegisterWorldsPage(Registry& registry) {
  // Also drops the row frames, which OnLoad must look up again before anything is painted.
  state = {};
  VORN_BIND(registry, FriendUIFrameRightDownAchive_OnLoad);
  VORN_BIND(registry, FriendUIFrameRightDownAchive_OnEvent);
  VORN_BIND(registry, FriendUIFrameRightDownAchive_OnShow);
  VORN_BIND(registry, FriendUIFrameRightDownAchive_OnHide);
  VORN_BIND(registry, AchiveBtnTemplate_OnClick);
  VORN_BIND(registry, RoomUIFrameAchiveInfoDownBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendUIFrameRightDownChatBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendUIFrameRight_OnShow);
  VORN_BIND(registry, FriendUIFrameRightChat_OnShow);
  VORN_BIND_NOTHING(registry, FriendUIFrameRightChatFlowerBtn_OnClick);
  VORN_BIND_NOTHING(registry, FriendUIFrameRightChatInviteBtn_OnClick);
  VORN_BIND(registry, FriendUIFrameRightChatDownBtn_OnClick);
}

}  // namespace vorn::mobile
