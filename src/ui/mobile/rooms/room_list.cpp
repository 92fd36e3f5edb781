/*
 * Keeps a fixed set of rows in step with the host's room list, and remembers which room was
 * tapped. FindRoomRows must come first, as it caches and places the rows that the other functions
 * walk through. An answer then goes through UpdateRoomList, which paints a row for each room,
 * hides the spare ones and refits the scrolling plane; pings come separately, through
 * UpdateNetDelay. Positions count from 1 like the rows' client ids, while the host counts rooms
 * from 0.
 */
#include "ui/mobile/rooms/room_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/rooms/card_list.h"
#include "ui/mobile/rooms/room_row.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kShortListHeight = 756;

constexpr std::string_view kLobbyControls[] = {"RoomFrameListRoomTypeBtn", "RoomFrameListRefreshBtn",
                                               "RoomFrameListSearch", "RoomFrameListCollectRoomBtn",
                                               "RoomFrameListShortcuts"};

struct State {
  std::array<RoomRow, Room_List_Max_Num> rows{};
  Uin chosenOwner = 0;  // the one that `CurChooseRoomIdx` stood for
} state;

// Position 1 is the host's room 0. Position 0, which stands for no choice, gives null without
// asking the host.
const RoomDesc* RoomAt(int position) {
  return position > 0 ? AccountManager->getIthRoom(position - 1) : nullptr;
}

const RoomRow* GetRoomFrameRoom(int clientId) {
  const auto found =
      std::ranges::find(state.rows, clientId, [](const RoomRow& row) { return row.row->GetClientID(); });
  return found == state.rows.end() ? nullptr : &*found;
}

void SetRoomListBtnsState() {
  for (const std::string_view name : kLobbyControls) Ui(name)->SetShown(InRoomLobby());
  Frame* title = Ui("RoomFrameListSearchTitle");
  title->SetShown(!InRoomLobby());
  title->SetText(roomList.CurRoomListType == RoomListType::Collect ? "收藏的房间" : "搜索结果");
}

// The room lobby's list keeps a card's height free for the button that fetches more.
void FitListTo(int rooms) {
  // With 7 rooms the lobby counts 8 cards, the last one for the button; search results and
  // favourites count just 7.
  const int cards = InRoomLobby() ? rooms + 1 : rooms;
  Ui("RoomListBoxPlane")->SetSize(kCardListWidth, rooms <= kCardsInView ? kShortListHeight : CardTop(cards));

  const bool noRooms = InRoomLobby() && rooms == 0;
  Ui("RoomListBox")->SetShown(!noRooms);
  Ui("RoomFrameListNoRoomTitle")->SetShown(noRooms);
  Ui("RoomFrameListNoLanRoomTitle")->SetShown(noRooms && roomState.IsLanRoom);

  Frame* more = Ui("RoomListBoxMoreRoomBtn");
  // A full page suggests that more rooms exist: if 10 were held when the request went out, the
  // button shows only when the list now has exactly 10 + kRoomsPerPage. Cards are placed from 0,
  // so index `rooms` is the slot right after the last room.
  more->SetShown(InRoomLobby() && !roomState.IsLanRoom && rooms - roomList.CurGetRoomNum == kRoomsPerPage);
  PlaceCard(more, rooms);
}

// A row whose room the host has let go of stays drawn until the next answer, and takes no taps.
void RoomBtn_OnClick(Frame* self) {
  const std::optional<int> position = LayoutId(self, 1, Room_List_Max_Num);
  const RoomDesc* room = position ? RoomAt(*position) : nullptr;
  if (!room) return;
  roomList.CurChooseRoomIdx = *position;
  // The owner identifies the room from here on, since the next answer may put another room at this
  // position.
  state.chosenOwner = room->owneruin;
  HideRoomHightlightBox();
  Ui(self, "Check")->Show();
  Show("RoomFrameInfo");
}

void RoomBtnCollect_OnClick(Frame* self) {
  const std::optional<int> position = LayoutId(self->GetParentFrame(), 1, Room_List_Max_Num);
  const RoomDesc* room = position ? RoomAt(*position) : nullptr;
  // The toggle returns true for a new favourite, so the icon is coloured for favourites and grey
  // for the others.
  if (room) Ui(self, "Icon")->SetGray(!ToggleFavouriteOwner(room->owneruin));
}

void RoomListBox_OnMouseMove() {
  const RoomRow* chosen = GetRoomFrameRoom(roomList.CurChooseRoomIdx);
  if (chosen && IsScrolledAway(chosen->row)) Hide("RoomFrameInfo");
}

}  // namespace

void FindRoomRows() {
  for (int i = 0; i < Room_List_Max_Num; ++i) {
    // Frame names count from 1 and card slots from 0: RoomListBoxRoom1 goes into slot 0.
    state.rows[i] = FindRoomRow(Ui("RoomListBoxRoom", i + 1));
    PlaceCard(state.rows[i].row, i);
  }
}

void ClearRoomRows() {
  Hide("RoomListBox", "RoomFrameListNoRoomTitle", "RoomFrameListNoLanRoomTitle");
  SetRoomListBtnsState();
}

void UpdateRoomList() {
  HideRoomHightlightBox();
  const int rooms = std::min(AccountManager->getNumRoom(), Room_List_Max_Num);
  // The same count as before the request means that it brought nothing new. A request that started
  // from 0 rooms can't trigger this, as `rooms` must not be 0.
  if (rooms != 0 && rooms == roomList.CurGetRoomNum) ShowGameTips("没有更多房间了");
  // A false flag keeps the scroll position for this one answer, and is true again afterwards.
  if (std::exchange(roomList.RoomListNeedResetPos, true)) Ui("RoomListBox")->resetOffsetPos();
  for (int position = 1; RoomRow & row : state.rows) {
    const RoomDesc* room = RoomAt(position++);
    row.row->SetShown(room != nullptr);
    if (room) PaintRoomRow(row, *room);
  }
  FitListTo(rooms);
  SetRoomListBtnsState();
}

void UpdateNetDelay(Uin uin, int pingms) {
  for (const RoomRow& row : state.rows) {
    // The row's owner may be left over from a room that is gone, so the row's position must still
    // hold a room before the ping is painted.
    if (row.owner == uin && RoomAt(row.row->GetClientID())) PaintRoomSignal(row, pingms);
  }
}

void HideRoomHightlightBox() {
  for (const RoomRow& row : state.rows) row.highlight->Hide();
}

const RoomDesc* ChosenRoom() {
  if (roomList.CurChooseRoomIdx == 0) return nullptr;
  // Walks the host's list up to its first null and compares owners. If the room tapped at position
  // 3 now stands at 5, the one at 5 is returned.
  for (int position = 1; const RoomDesc* room = RoomAt(position); ++position) {
    if (room->owneruin == state.chosenOwner) return room;
  }
  return nullptr;
}

bool ToggleFavouriteOwner(Uin owner) {
  AccountData* account = AccountManager->getAccountData();
  const bool adding = !account->isCollectUin(owner);
  adding ? account->addCollectUin(owner) : account->delCollectUin(owner);
  ShowGameTips(adding ? "收藏成功" : "取消收藏");
  return adding;
}

void RegisterRoomList(Registry& registry) {
  // This leaves the row pointers null, so FindRoomRows has to run again before the rows are
  // painted or their highlights hidden.
  state = {};
  roomList = {};
  VORN_BIND(registry, RoomBtn_OnClick);
  VORN_BIND(registry, RoomBtnCollect_OnClick);
  VORN_BIND(registry, RoomListBox_OnMouseMove);
}

}  // namespace vorn::mobile
