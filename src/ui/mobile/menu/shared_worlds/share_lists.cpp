/*
 * Keeps copies of the worlds in the browser's three lists and paints one list at a time into a
 * fixed set of rows. The rebuilding functions copy records from the host with Refill and then call
 * Paint; the others paint what was copied last. Which list is on the page is read from its title
 * each time, so the title must be set before anything here asks for the current list. The row
 * frames are found once, when the list box loads, and painting depends on that.
 */
#include "ui/mobile/menu/shared_worlds/share_lists.h"

#include <algorithm>
#include <array>

#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/menu/shared_worlds/downloads.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kRowWidth = 588;
constexpr int kRowPitch = 140;
constexpr int kRowGap = 10;
constexpr int kLeastPlaneHeight = 410;
constexpr int kRowsBeforeEndButton = 15;

using Worlds = std::vector<WorldDesc>;

struct State {
  std::array<ShareRow, SHARE_LIST_MAX_NUM> rows{};
  Worlds t_WatchOWWorld, t_AttentionWathchOWorld, t_MyShareOWorld;
  bool ShareListNeedReset = false, AttentionListNeetReset = false, MyShareListNeedReset = false;
} state;

// Refers into the state, so a change made through it changes the list itself, and clearing the
// flag clears the original.
struct List {
  Worlds& worlds;
  bool& needsRewind;
};

List ListOf(ShareList list) {
  if (list == ShareList::Followed) return {state.t_AttentionWathchOWorld, state.AttentionListNeetReset};
  if (list == ShareList::Mine) return {state.t_MyShareOWorld, state.MyShareListNeedReset};
  return {state.t_WatchOWWorld, state.ShareListNeedReset};
}

void Paint(ShareList list) {
  const auto [worlds, needsRewind] = ListOf(list);
  // The flag is cleared as it is read, so one request rewinds one painting, and later repaints
  // keep the player's place.
  if (std::exchange(needsRewind, false)) Ui("ShareListBox")->resetOffsetPos();
  const bool others = list != ShareList::Mine;
  const int count = std::min(static_cast<int>(worlds.size()), SHARE_LIST_MAX_NUM);
  // Goes through all the rows, since those past the end of the list must be emptied of what
  // another list left there.
  for (int i = 0; i < SHARE_LIST_MAX_NUM; ++i)
    PaintShareRow(state.rows[i], i < count ? &worlds[i] : nullptr, others);

  Frame* endButton = Ui("ShareListBoxSearchBtn");
  endButton->SetShown(others && count >= kRowsBeforeEndButton);
  // The place just below the last row: after 15 rows that is 15 * 140 = 2100.
  PlaceAt(endButton, nullptr, 0, count * kRowPitch);
  // Leaves one more pitch than there are rows, for the end button: 15 rows give 16 * 140 - 10 =
  // 2230. Two rows give exactly 410, and fewer are raised to it.
  Ui("ShareListBoxPlane")->SetSize(kRowWidth, std::max((count + 1) * kRowPitch - kRowGap, kLeastPlaneHeight));
}

// Overwrites the old records in place, which spares their texts a new allocation each. A record that the
// host no longer has (a followed world that is no longer shared) is skipped, and a list keeps no more than
// its rows can show. However long the host says its list is, it has ended once as many records as there are
// rows were missing.
void Refill(Worlds& worlds, int count, auto recordAt, auto belongs) {
  // The clamp turns a negative count into an empty list, and caps a long one at the number of
  // rows.
  worlds.resize(std::clamp(count, 0, SHARE_LIST_MAX_NUM));
  auto next = worlds.begin();
  for (int i = 0, missing = 0; i < count && next != worlds.end() && missing < SHARE_LIST_MAX_NUM; ++i) {
    const WorldDesc* world = (AccountManager->*recordAt)(i);
    if (!world) {
      ++missing;
    } else if (belongs(world->open)) {
      *next++ = *world;
    }
  }
  // Cuts off the records that weren't overwritten, which are old or blank. With a count of 5 and
  // two records skipped, the last two go.
  worlds.erase(next, worlds.end());
}

// The main list and the player's own are both drawn from the host's watched worlds, and differ
// only in the sharing that they accept.
void RefillFromWatched(Worlds& worlds, auto belongs) {
  Refill(worlds, AccountManager->getWarchOwNum(), &IAccountManager::getWarchOwDesc, belongs);
}

void UpdateMyShareOWInfo() { Paint(ShareList::Mine); }

const ShareRow* GetMoreGameShareBtn(const WorldDesc& myWorldDesc) {
  // A world without an origin has no row. The check also keeps a key of 0 and 0 from matching an
  // empty row.
  if (myWorldDesc.fromowid <= 0) return nullptr;
  const auto found = std::ranges::find(state.rows, ShareKey{myWorldDesc.fromowid, myWorldDesc.shareVersion},
                                       [](const ShareRow& row) { return KeyOfRow(row.row); });
  return found == state.rows.end() ? nullptr : &*found;
}

void ShareListBox_OnLoad() {
  // The layout counts its rows from 1, the array from 0.
  for (int i = 0; i < SHARE_LIST_MAX_NUM; ++i) state.rows[i] = FindShareRow(Ui("ShareBtn", i + 1));
}

}  // namespace

// A title with neither text counts as the main list, which is how search results come under it.
ShareList CurrentShareList() {
  const std::string& title = Ui("LobbyFrameMoreGameTitle")->GetText();
  if (Contains(title, "我的关注")) return ShareList::Followed;
  return Contains(title, "我的分享") ? ShareList::Mine : ShareList::Main;
}

const WorldDesc* GetWorldDescForType(ShareList type, WorldId owid, int version) {
  for (const WorldDesc& world : ListOf(type).worlds) {
    if (world.worldid == owid && world.shareVersion == version) return &world;
  }
  return nullptr;
}

void RewindShareList(ShareList list) { ListOf(list).needsRewind = true; }

void UpdateWatchOw() {
  // Worlds open to their owner alone are left out here, but UpdateMyShareOWorld keeps them.
  RefillFromWatched(state.t_WatchOWWorld, [](Sharing open) { return open == Sharing::Everybody; });
  UpdateMoreGameShareInfo();
}

void UpdateAttentionWatchOw() {
  // Accepts every kind of sharing, so only records that the host doesn't have are skipped.
  Refill(state.t_AttentionWathchOWorld, AccountManager->getAttentionOwNum(),
         &IAccountManager::getAttentionWorldDesc, [](Sharing) { return true; });
  UpdateMoreGameAttentionInfo();
}

void UpdateMyShareOWorld() {
  RefillFromWatched(state.t_MyShareOWorld, [](Sharing open) { return open != Sharing::None; });
  UpdateMyShareOWInfo();
}

void RebuildCurrentShareList() {
  switch (CurrentShareList()) {
    case ShareList::Main:
      return UpdateWatchOw();
    case ShareList::Followed:
      return UpdateAttentionWatchOw();
    case ShareList::Mine:
      return UpdateMyShareOWorld();
  }
}

void UpdateMoreGameShareInfo() { Paint(ShareList::Main); }

void UpdateMoreGameAttentionInfo() { Paint(ShareList::Followed); }

void RepaintCurrentShareList() { Paint(CurrentShareList()); }

// Goes from the copy to its origin's id and version, which are the key of a row. Nothing is
// painted if the copy is gone or no row shows its origin, and the other rows aren't touched.
void UpdateLobbyFrameMoreGameDown(WorldId myWorldId) {
  const WorldDesc* copy = AccountManager->findWorldDesc(myWorldId);
  const ShareRow* row = copy ? GetMoreGameShareBtn(*copy) : nullptr;
  // Of two copies, the row stands for the one that its button acts on.
  if (row) PaintDownload(*row, GetMyWorldDesc(copy->fromowid, copy->shareVersion));
}

// Only a copy of the very version listed counts: a player with version 2 of a world listed as
// version 3 finds it among the others. Both lists keep the order of the followed one.
std::pair<Worlds, Worlds> GetListForAttentionList() {
  Worlds t_existList, t_noexistList;
  for (const WorldDesc& world : state.t_AttentionWathchOWorld) {
    (GetMyWorldDesc(world.worldid, world.shareVersion) ? t_existList : t_noexistList).push_back(world);
  }
  return {std::move(t_existList), std::move(t_noexistList)};
}

void RegisterShareLists(Registry& registry) {
  // This also forgets the row frames, so the box's OnLoad must run before the next painting.
  state = {};
  VORN_BIND(registry, ShareListBox_OnLoad);
}

}  // namespace vorn::mobile
