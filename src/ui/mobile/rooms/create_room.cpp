/*
 * Lists those of the player's worlds that may be hosted and keeps track of the one chosen. Each
 * time the screen is shown, the rows are filled from the account's world list, and a filled row's
 * client id is its world's position in that list. A tap on a row stores that id and opens the
 * settings, and WorldToHost leads from the id through the row back to the world. The choice lasts
 * until ClearWorldToHost resets it.
 */
#include "ui/mobile/rooms/create_room.h"

#include <algorithm>
#include <array>

#include "host/account_manager.h"
#include "host/markup.h"
#include "host/platform.h"
#include "host/registry.h"
#include "host/snapshot.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/rooms/card_list.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

struct WorldRow {
  Frame *row, *highlight, *picture, *name, *lastPlayed, *typeIcon;
  // WorldToHost searches by this id and not by position, so a world list that has changed since
  // the rows were painted can't yield a different world.
  WorldId world = 0;
};

struct State {
  std::array<WorldRow, ARCHIVE_MAX> rows{};
  int CurChooseArchiveIdx = 0;  // the position in the player's list, from 1, which is its row's client id
} state;

bool MayBeHosted(const WorldDesc& world) {
  return !IsNewbieWorld(world.worldid) && world.worldtype != WorldType::Extreme;
}

const WorldRow* GetCreateRoomArchive(int clientId) {
  // 0 stands for no choice, and is turned away here so that no row can match it. Other ids come
  // from a tap, by which time the rows have their frames.
  if (clientId == 0) return nullptr;
  const auto found =
      std::ranges::find(state.rows, clientId, [](const WorldRow& row) { return row.row->GetClientID(); });
  return found == state.rows.end() ? nullptr : &*found;
}

void HideArchiveHightlightBox() {
  for (const WorldRow& row : state.rows) row.highlight->Hide();
}

void PaintWorldRow(WorldRow& row, const WorldDesc& world, int position) {
  row.world = world.worldid;
  row.row->SetClientID(position);
  row.name->SetText(LiteralText(world.worldname));
  row.lastPlayed->SetText("上次登录：" + DateOrTimeText(world.logintime, Platform->now()));
  SetWorldTypeIcon(row.typeIcon, world.worldtype);
  row.picture->SetTextureHuires(Snapshot->getSnapshotTexture(world.worldid));
}

void UpdateCreateRoomArchive() {
  WorldList* worlds = AccountManager->getMyWorldList();
  int filled = 0;
  // Worlds that can't be hosted take no row but still count as positions. With the tutorial world,
  // A, an extreme world and B in the list, the first two rows show A and B with client ids 2 and
  // 4.
  for (int i = 0; i < worlds->getNumWorld() && filled < ARCHIVE_MAX; ++i) {
    const WorldDesc* world = worlds->getWorldDesc(i);
    if (world && MayBeHosted(*world)) PaintWorldRow(state.rows[filled++], *world, i + 1);
  }
  for (int i = 0; i < ARCHIVE_MAX; ++i) state.rows[i].row->SetShown(i < filled);
  // The list is never lower than three cards, which is 3 * 186 + 12 = 570. Five worlds make it
  // 942.
  Ui("CreateRoomArchiveBoxPlane")->SetSize(kCardListWidth, CardTop(std::max(filled, kCardsInView)));
}

void RoomFrameListCreateRoomBtn_OnClick() {
  // The tutorial world can't be hosted, so a list that holds nothing else counts as empty.
  const int tutorialWorlds = AccountManager->findWorldDesc(NewbieWorldId) ? 1 : 0;
  if (AccountManager->getMyWorldList()->getNumWorld() == tutorialWorlds) {
    return ShowGameTips("你没有存档，不能创建房间");
  }
  Hide("RoomFrame");
  Show("CreateRoomFrame");
}

void CreateRoomFrame_OnLoad() {
  for (int i = 0; i < ARCHIVE_MAX; ++i) {
    Frame* row = Ui("CreateRoomArchiveBoxArchive", i + 1);
    state.rows[i] = {.row = row,
                     .highlight = Ui(row, "Check"),
                     .picture = Ui(row, "Pic"),
                     .name = Ui(row, "ArchiveName"),
                     .lastPlayed = Ui(row, "ArchiveTime"),
                     .typeIcon = Ui(row, "ArchiveType")};
    PlaceCard(row, i);
  }
}

void CreateRoomFrame_OnShow() {
  Ui("CreateRoomArchiveBox")->resetOffsetPos();
  UpdateCreateRoomArchive();
}

// Empties the name box, so that a name typed for one room isn't there when the screen opens again.
void CreateRoomFrame_OnHide() {
  Ui("CreateRoomFrameSetRoomNameEdit")->Clear();
  Hide("CreateRoomFrameSet");
}

void CreateRoomFrameBackBtn_OnClick() {
  Hide("CreateRoomFrame");
  Show("RoomFrame");
}

// Showing the settings, also again, starts them afresh for the chosen world.
void CreateRoomArchiveBtn_OnClick(Frame* self) {
  // Another tap on the chosen world does nothing, which keeps what has been entered in the
  // settings.
  if (state.CurChooseArchiveIdx == self->GetClientID()) return;
  // Stored before the settings are shown, because they start from the world chosen at that moment.
  state.CurChooseArchiveIdx = self->GetClientID();
  HideArchiveHightlightBox();
  Ui(self, "Check")->Show();
  Show("CreateRoomFrameSet");
}

void CreateRoomArchiveBox_OnMouseMove() {
  // The settings belong to the chosen card, so they close once its middle has been scrolled out of
  // the window.
  const WorldRow* chosen = GetCreateRoomArchive(state.CurChooseArchiveIdx);
  if (chosen && IsScrolledAway(chosen->row)) Hide("CreateRoomFrameSet");
}

}  // namespace

const WorldDesc* WorldToHost() {
  const WorldRow* chosen = GetCreateRoomArchive(state.CurChooseArchiveIdx);
  return chosen ? AccountManager->findWorldDesc(chosen->world) : nullptr;
}

void ClearWorldToHost() {
  HideArchiveHightlightBox();
  state.CurChooseArchiveIdx = 0;
}

void RegisterCreateRoom(Registry& registry) {
  state = {};
  VORN_BIND(registry, RoomFrameListCreateRoomBtn_OnClick);
  // Two buttons lead to this screen through the same check.
  registry.bind<RoomFrameListCreateRoomBtn_OnClick>("RoomFrameShortcutCreateBtn_OnClick");
  VORN_BIND(registry, CreateRoomFrame_OnLoad);
  VORN_BIND(registry, CreateRoomFrame_OnShow);
  VORN_BIND(registry, CreateRoomFrame_OnHide);
  VORN_BIND(registry, CreateRoomFrameBackBtn_OnClick);
  VORN_BIND(registry, CreateRoomArchiveBtn_OnClick);
  VORN_BIND(registry, CreateRoomArchiveBox_OnMouseMove);
}

}  // namespace vorn::mobile
