// The room browser: its requests to the room server, their answers, and the dialog that searches by owner.
#include <fmt/core.h>

#include <optional>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/rooms/room_info.h"
#include "ui/mobile/rooms/room_list.h"
#include "ui/mobile/rooms/room_row.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNotANumber{145};
constexpr StringId kListRequestRefused{146};
constexpr StringId kNoFavouriteRoomOpen{151};
constexpr StringId kOwnerNotFound{152};

constexpr double kFaceSize = 75;
constexpr double kPushedFaceSize = 72;

struct State {
  // True from a list request that went out until its answer. OnServerAnswer uses it to tell a
  // login answer that arrives in between.
  bool awaitingList = false;
} state;

void PaintFilter() {
  // A filter that is neither of the two greys both icons.
  Ui("RoomFrameListSurvivalBtnIcon")->SetGray(roomList.FilterType != GameLabel::Survival);
  Ui("RoomFrameListCreateBtnIcon")->SetGray(roomList.FilterType != GameLabel::Creative);
  const RoomTypeInfo* type = FindRoomType(roomList.FilterType);
  if (!type) return;
  Ui("RoomFrameListRoomTypeBtnNormal")->SetTexUV({type->faceX, type->faceY, kFaceSize, kFaceSize});
  Ui("RoomFrameListRoomTypeBtnPushedBG")
      ->SetTexUV({type->faceX, type->faceY, kPushedFaceSize, kPushedFaceSize});
}

std::string VersionLine() {
  return fmt::format("当前版本：{}\t\t最新版本：#cf4b222{}#n\t\t当前网络：#cf4b222{}",
                     ClientMgr->clientVersionToStr(ClientMgr->clientVersion()),
                     ClientMgr->clientVersionToStr(AccountManager->getRSLatestVersion()),
                     NetworkName(AccountManager->getNetProvince(), AccountManager->getNetIsp()));
}

// Requests. Each of these two takes the host's word on whether a request went out, and passes it on. The
// header's controls stay until an answer comes, so every request says which list it is for.

bool AwaitList(bool sent, RoomListType list = RoomListType::RoomLobby) {
  // A refused request shows a tip and changes nothing else, so the list on the screen keeps its
  // type and its rooms.
  if (!sent) {
    ShowGameTips(kListRequestRefused);
    return false;
  }
  state.awaitingList = true;
  roomList.CurRoomListType = list;
  Show("LoadLoopFrame");
  return true;
}

bool AwaitFreshList(bool sent, RoomListType list = RoomListType::RoomLobby) {
  if (!AwaitList(sent, list)) return false;
  // Runs after the request has gone out, so a refusal doesn't cost the player the rooms already
  // held.
  AccountManager->clearRoomList();
  roomList.CurGetRoomNum = 0;
  roomList.RoomListNeedResetPos = true;
  return true;
}

// Starts over with the default filter and asks for rooms of all types. The host's list is emptied
// before the request here, so after a refusal the caller has to leave the screen or redraw the
// rows.
bool InitRoomList() {
  roomList = {};
  PaintFilter();
  AccountManager->clearRoomList();
  return AwaitList(AccountManager->requestRoomList(GameLabel::All));
}

void RequestRoomList() { AwaitFreshList(AccountManager->requestRoomList(roomList.FilterType)); }

void FilterBy(GameLabel label) {
  // Tapping the filter in force sends nothing, as asking again is the refresh button's part.
  if (roomList.FilterType == label) return;
  roomList.FilterType = label;
  PaintFilter();
  RequestRoomList();
}

void RoomFrameListRoomTypeBtn_OnClick() { Show("ArchiveTypeFrame"); }

void RoomFrameListRefreshBtn_OnClick() { RequestRoomList(); }

void RoomFrameListSurvivalBtn_OnClick() { FilterBy(GameLabel::Survival); }

void RoomFrameListCreateBtn_OnClick() { FilterBy(GameLabel::Creative); }

void RoomFrameListMoreRoomBtn_OnClick() {
  const int held = AccountManager->getNumRoom();
  if (held >= Room_List_Max_Num) return ShowGameTips("已达上限，请刷新");
  const EpochSeconds oldest = AccountManager->getRoomListEarliestCreateTime();
  // Takes AwaitList and not AwaitFreshList, because the rooms already held must stay. The earliest
  // creation time among them goes along with the request.
  if (!AwaitList(AccountManager->requestRoomList(roomList.FilterType, oldest))) return;
  // Keeps the number of rooms held before the answer, and the next line lets the list stay where
  // it was scrolled to. A fresh list sets 0 and true instead.
  roomList.CurGetRoomNum = held;
  roomList.RoomListNeedResetPos = false;
}

void RoomFrameListCollectRoomBtn_OnClick() {
  if (AccountManager->getAccountData()->getCollectUinNum() == 0) return ShowGameTips("你还没有收藏房间");
  // The rooms held are not cleared, so if no favourite is open OnListAnswer can go back to the
  // lobby's list without asking for it again.
  AwaitList(AccountManager->requestRoomListByCollect(), RoomListType::Collect);
}

bool SearchByOwner(std::string_view text, RoomListType list) {
  const std::optional<Uin> owner = ParseUin(text);
  if (!owner) ShowGameTips(kNotANumber);
  // The test of owner comes first, so text that is no number sends no request. The result says
  // whether one went out.
  return owner && AwaitFreshList(AccountManager->requestRoomListByUin(*owner), list);
}

// The box also loses the focus when the browser closes around it.
void RoomFrameListSearchEdit_OnFocusLost(Frame* self) {
  // The text is cleared once its search is under way. After a refusal or a typing error it stays
  // to be corrected.
  if (self->IsShown() && SearchByOwner(self->GetText(), RoomListType::Search)) self->Clear();
}

// Answers.

bool FoundRooms() { return RoomListResult{CurEventBody().room.result} == RoomListResult::Listed; }

void OnListAnswer() {
  state.awaitingList = false;
  Hide("LoadLoopFrame");
  if (!InRoomLobby() && FoundRooms()) {
    roomList.CurGetRoomNum = 0;
  } else if (!InRoomLobby()) {
    // Read before the next line overwrites the type, since the tip and the new request depend on
    // it.
    const bool searched = roomList.CurRoomListType == RoomListType::Search;
    roomList.CurRoomListType = RoomListType::RoomLobby;
    ShowGameTips(searched ? kOwnerNotFound : kNoFavouriteRoomOpen);
    // The search has emptied the host's list. The rows stay drawn while their rooms are fetched again.
    if (searched && AwaitFreshList(AccountManager->requestRoomList(roomList.FilterType))) return;
  }
  Hide("RoomFrameInfo");
  UpdateRoomList();
}

void OnServerAnswer(RoomResult result) {
  // The answer on which the lobby opens the browser reaches the browser too, whose own request is then under
  // way.
  if (result == RoomResult::LoggedIn && state.awaitingList) return;
  Hide("LoadLoopFrame");
  OnConnectAnswer(result);
}

// The screen.

void BackToLobby() {
  Hide("RoomFrame");
  Show("LobbyFrame");
}

void RoomFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GIE_UPDATE_ROOM, GIE_PING_RESULT, GIE_RSCONNECT_RESULT);
  FindRoomRows();
}

void RoomFrame_OnShow() {
  // RoomFrame_Hide turns this off again.
  AccountManager->needGetRoomPic(true);
  // Without a first request there would be nothing to wait for, so the player goes straight back
  // to the lobby.
  if (!InitRoomList()) return BackToLobby();
  ClearRoomRows();
  Ui("RoomFrameVersionTips")->SetText(roomState.IsLanRoom ? "" : VersionLine(), kWhite);
  Ui("RoomFrameVersionTipsBkg")->SetShown(!roomState.IsLanRoom);
}

// A connection can be granted while a dialog is open, and none may follow the player into the room.
void RoomFrame_Hide() {
  AccountManager->needGetRoomPic(false);
  Hide("RoomFrameInfo", "LoadLoopFrame", "LinkRoomPassWordFrame", "SearchRoomFrame", "ArchiveTypeFrame");
  HideRoomHightlightBox();
  roomList.CurGetRoomNum = 0;
}

void RoomFrame_OnEvent(Frame* self, EventId event) {
  // Answers that arrive while the browser is hidden are dropped.
  if (!self->IsShown()) return;
  const EventBody& body = CurEventBody();
  if (event == GIE_UPDATE_ROOM) OnListAnswer();
  if (event == GIE_PING_RESULT) UpdateNetDelay(body.pingroom.uin, body.pingroom.pingms);
  if (event == GIE_RSCONNECT_RESULT) OnServerAnswer(RoomResult{body.roomseverdata.result});
}

void RoomFrameBackBtn_OnClick() {
  // In the lobby's list the first tap closes the room's details and the next one leaves. From
  // search results or favourites the button returns to the lobby's list, with the filter reset.
  if (InRoomLobby()) return IsShown("RoomFrameInfo") ? Hide("RoomFrameInfo") : BackToLobby();
  Hide("SearchRoomFrame", "RoomFrameInfo");
  // InitRoomList has emptied the host's list even when its request is refused. No answer will
  // redraw the rows then, so it is done here.
  if (!InitRoomList()) UpdateRoomList();
}

// The search dialog.

// With a number in the box beside the button, the same tap has already sent that search.
void RoomFrameListSearchBtn_OnClick() {
  if (!IsShown("LoadLoopFrame")) Show("SearchRoomFrame");
}

void SearchRoomFrame_OnLoad(Frame* self) { self->RegisterEvent(GIE_UPDATE_ROOM); }

void SearchRoomFrame_OnHide() { Ui("SearchRoomFrameUinEdit")->Clear(); }

void SearchRoomFrame_OnEvent(Frame* self) {
  if (!self->IsShown()) return;
  Hide("LoadLoopFrame");
  // A miss keeps the dialog open for another try. Its search went out under the lobby's type, so
  // the browser need not switch back.
  if (!FoundRooms()) return ShowGameTips("房主暂时没有开设房间");
  self->Hide();
  // The type must change before UpdateRoomList draws, and from then on the back button leads to
  // the lobby's list.
  roomList.CurRoomListType = RoomListType::Search;
  roomList.CurGetRoomNum = 0;
  UpdateRoomList();
}

void SearchRoomFrameSearchBtn_OnClick() {
  const std::string& text = Ui("SearchRoomFrameUinEdit")->GetText();
  if (text.empty()) return ShowGameTips("请输入房主翡洛号");
  SearchByOwner(text, RoomListType::RoomLobby);  // only a hit leaves that list
}

void SearchRoomFrameCloseBtn_OnClick() {
  // The dialog can't be closed during a search, because SearchRoomFrame_OnEvent ignores an answer
  // that finds it hidden.
  if (!IsShown("LoadLoopFrame")) Hide("SearchRoomFrame");
}

}  // namespace

void RegisterRoomBrowser(Registry& registry) {
  state = {};
  VORN_BIND(registry, RoomFrameListRoomTypeBtn_OnClick);
  VORN_BIND(registry, RoomFrameListRefreshBtn_OnClick);
  VORN_BIND(registry, RoomFrameListSurvivalBtn_OnClick);
  VORN_BIND(registry, RoomFrameListCreateBtn_OnClick);
  VORN_BIND(registry, RoomFrameListMoreRoomBtn_OnClick);
  VORN_BIND(registry, RoomFrameListCollectRoomBtn_OnClick);
  VORN_BIND(registry, RoomFrameListSearchEdit_OnFocusLost);
  VORN_BIND(registry, RoomFrame_OnLoad);
  VORN_BIND(registry, RoomFrame_OnShow);
  VORN_BIND(registry, RoomFrame_Hide);
  VORN_BIND(registry, RoomFrame_OnEvent);
  VORN_BIND(registry, RoomFrameBackBtn_OnClick);
  VORN_BIND_NOTHING(registry, RoomFrameListBackBtn_OnClick);
  VORN_BIND(registry, RoomFrameListSearchBtn_OnClick);
  VORN_BIND(registry, SearchRoomFrame_OnLoad);
  VORN_BIND(registry, SearchRoomFrame_OnHide);
  VORN_BIND(registry, SearchRoomFrame_OnEvent);
  VORN_BIND(registry, SearchRoomFrameSearchBtn_OnClick);
  VORN_BIND(registry, SearchRoomFrameCloseBtn_OnClick);
  OnPickLabel(LabelUse::RoomFilter, {.screen = "RoomFrame",
                                     .label = &roomList.FilterType,
                                     .repaint = PaintFilter,
                                     .picked = RequestRoomList});
}

}  // namespace vorn::mobile
