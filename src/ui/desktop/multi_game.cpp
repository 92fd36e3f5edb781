// The multiplayer screen: the player's own worlds beside those that others have opened.
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Paints two lists of worlds into eight rows each and keeps one selection that spans both. A click
// stores the world's id and the list it came from; the enter and open buttons look that id up
// again before they ask the host for anything. A change event names one of the two lists, and just
// that list is repainted.
constexpr int WORLDLIST_MAX_ROWS = 8;
constexpr int kOpenRowIdBase = 100;  // the client ids of the open worlds' rows lie above it

struct State {
  WorldId selectedWorld = 0;  // an id, not a record: the lists change under the selection
  bool selectedIsMine = false;
  Frame* LastCheckedWorldItem = nullptr;
} state;

WorldList* ListOf(bool mine) {
  return mine ? AccountManager->getMyWorldList() : AccountManager->getOpenWorldList();
}

// Looked up anew on each call, so callers must test for null: the world may have left its list
// since the click.
const WorldDesc* CurSelectWorldDesc() {
  return ListOf(state.selectedIsMine)->findWorldDesc(state.selectedWorld);
}

void UpdateWorldList(bool mine) {
  for (int position = 0; position < WORLDLIST_MAX_ROWS; ++position) {
    Frame* row = Ui(mine ? "MyWorldListItem" : "OpenWorldListItem", position + 1);
    // A position without a world gives null, and its row is blanked. With three worlds, rows 4 to
    // 8 are emptied.
    const WorldDesc* world = ListOf(mine)->getWorldDesc(position);
    row->DisChecked();
    Ui(row, "WorldName")->SetText(world ? (world->isopen ? "*" : "") + LiteralText(world->worldname) : "");
    Ui(row, "OwnerName")->SetText(world ? LiteralText(world->ownernick) : "");
  }
  // The loop has just unchecked that row, so the pointer is dropped. The selected id stays, and
  // the buttons go on acting on it.
  if (mine == state.selectedIsMine) state.LastCheckedWorldItem = nullptr;
}

void MultiGameFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_WORLDLIST_CHANGE); }

void MultiGameFrame_OnEvent() { UpdateWorldList(CurEventBody().worldlist.myworld); }

void MultiGameFrameBackBtn_OnClick() {
  Hide("MultiGameFrame");
  Show("LobbyFrame");
}

void WorldListItem_OnClick(Frame* self) {
  // Each list's rows count up from its own base: 1 for the player's worlds, 101 for the open ones.
  const bool mine = self->GetClientID() <= kOpenRowIdBase;
  const int base = mine ? 0 : kOpenRowIdBase;
  // Id 103 is above 100, so base is 100, ids 101 to 108 are accepted, and 103 - 100 - 1 gives
  // position 2, the third open world. Id 9 counts as the player's own but falls outside 1 to 8 and
  // is refused.
  const std::optional<int> id = LayoutId(self, base + 1, base + WORLDLIST_MAX_ROWS);
  if (!id) return;
  const WorldDesc* world = ListOf(mine)->getWorldDesc(*id - base - 1);
  // A click on an empty row leaves the earlier selection and its mark alone.
  if (!world) return;
  // Unchecking comes before checking, so a second click on the same row leaves it checked.
  if (state.LastCheckedWorldItem) state.LastCheckedWorldItem->DisChecked();
  self->Checked();
  state = {world->worldid, mine, self};
}

void LobbyEnterWorldBtn_MouseClick() {
  if (CurSelectWorldDesc()) ClientCurGame->requestEnterWorld(state.selectedWorld);
}

void LobbyOpenWorldBtn_MouseClick() {
  const WorldDesc* world = CurSelectWorldDesc();
  // Ownership is tested by uin, not by list, so the player's own world can also be switched when
  // it was picked among the open ones.
  if (world && world->owneruin == AccountManager->getUin())
    ClientCurGame->requestOpenWorld(world->worldid, !world->isopen);
}

void LobbyRefreshWorldBtn_MouseClick() { ClientCurGame->requestRefreshOpenWorlds(0); }

}  // namespace

void RegisterMultiGame(Registry& registry) {
  state = {};
  VORN_BIND(registry, MultiGameFrame_OnLoad);
  VORN_BIND(registry, MultiGameFrame_OnEvent);
  VORN_BIND(registry, MultiGameFrameBackBtn_OnClick);
  VORN_BIND(registry, WorldListItem_OnClick);
  VORN_BIND(registry, LobbyEnterWorldBtn_MouseClick);
  VORN_BIND(registry, LobbyOpenWorldBtn_MouseClick);
  VORN_BIND(registry, LobbyRefreshWorldBtn_MouseClick);
}

}  // namespace vorn::desktop
