// What the player does with a row of the browser: looking at its world, downloading it and following it.
#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_actions.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/mobile/menu/shared_worlds/downloads.h"
#include "ui/mobile/menu/shared_worlds/share_lists.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kFollowLimit{25};
constexpr StringId kNowFollowing{26};
constexpr StringId kUnfollowQuestion{27};

constexpr int kMostFollowedWorlds = 100;

// Where the mobile-data question keeps them.
constexpr int kVersionSlot = 1;
constexpr int kListSlot = 2;

// The content lies two levels below its row. A button inside the content must therefore pass its
// parent, not itself.
const Frame* RowOfContent(const Frame* content) { return content->GetParentFrame()->GetParentFrame(); }

// The row holds only a key; the record is looked up in the list that the page's title names. Null
// for an empty row, or when that list no longer holds this version.
const WorldDesc* ListedWorld(const Frame* row) {
  const ShareKey key = KeyOfRow(row);
  return GetWorldDescForType(CurrentShareList(), key.world, key.version);
}

constexpr DownloadKind KindOf(ShareList list) {
  if (list == ShareList::Mine) return DownloadKind::OwnWorld;
  return list == ShareList::Followed ? DownloadKind::Followed : DownloadKind::Browsed;
}

// With 99 followed worlds one more is allowed, with 100 none.
bool CanFollowMore() { return AccountManager->getAttentionOwNum() < kMostFollowedWorlds; }

// Looks the world up again by its key, because the list may have been rebuilt while the
// mobile-data question was open. The world is followed only after its download was queued, and
// only if it isn't from the player's own list. At the limit the download goes on without the
// following.
void MoreGameDownLoadWorld(ShareList type, WorldId owid, int version) {
  const WorldDesc* world = GetWorldDescForType(type, owid, version);
  if (!world || !CanPlayVersionOf(*world) || !StartDownload(owid, KindOf(type))) return;
  if (type != ShareList::Mine && !AccountManager->isAttentionWorld(owid) && CanFollowMore()) {
    AccountManager->addAttentionIds(owid);
  }
}

// Reads back the slots that Download filled. The list travels with the question, so the answer
// doesn't depend on which list is shown by then.
void DownloadAsAsked(const BoxData& data) {
  MoreGameDownLoadWorld(ShareList{data.numbers[kListSlot]}, data.world, data.numbers[kVersionSlot]);
}

// Answers false when a box about a limit opened, over which the rows stay as they are.
bool Download(const WorldDesc& world) {
  const ShareList list = CurrentShareList();
  // One of the player's own shared worlds needs room among the own worlds as well as among the
  // downloads.
  if (list == ShareList::Mine && !HasRoomForOwnWorld()) return false;
  if (!HasRoomForDownload()) return false;
  BoxData data{.world = world.worldid};
  data.numbers[kVersionSlot] = world.shareVersion;
  data.numbers[kListSlot] = static_cast<int>(list);
  // On false the player has been told why not, or has been asked; a yes to the question runs
  // DownloadAsAsked with the same data. The result is true in both cases, so the caller repaints
  // the rows.
  if (CanDownloadNow(confirm::kDownloadOnMobileData, data)) DownloadAsAsked(data);
  return true;
}

void ShareArchiveContent_OnClick(Frame* self) {
  const Frame* row = RowOfContent(self);
  const WorldDesc* world = ListedWorld(row);
  if (!world) return;
  ShowArchiveInfo(*world, row);
  AccountManager->requestWatchOWPic(world->worldid);
}

void ShareArchiveDownBtn_OnClick(Frame* self) {
  const WorldDesc* world = ListedWorld(RowOfContent(self->GetParentFrame()));
  if (!world) return;
  // The caption decides, not the present state of the copy, so that a tap does what the button
  // promised even if the download has moved on since the last painting.
  const std::optional<DownloadAction> action = CaptionedAction(self);
  if (action == DownloadAction::Download) {
    if (!Download(*world)) return;
  } else {
    // Without a copy the caption is out of date, and there is nothing to resume, cancel or enter.
    const WorldDesc* copy = GetMyWorldDesc(world->worldid, world->shareVersion);
    if (!copy) return;
    // Deleting waits for the player's answer, so nothing has changed yet that the rows would have
    // to show.
    if (action == DownloadAction::Cancel) return AskToDeleteWorld(*copy);
    if (action == DownloadAction::Resume) ResumeDownload(copy->worldid);
    if (action == DownloadAction::Enter) {
      if (!CanEnterDuringUpload(copy->worldid)) return;
      EnterArchive(copy->worldid);
    }
  }
  RepaintCurrentShareList();
}

// Following changes which worlds the followed list holds, so that one is rebuilt. The main list
// holds the same worlds as before and needs only its buttons painted.
void ShowFollowingChange() {
  CurrentShareList() == ShareList::Followed ? UpdateAttentionWatchOw() : UpdateMoreGameShareInfo();
}

void ShareAttention_OnClick(Frame* self) {
  if (!CanFollowMore()) return ShowGameTips(kFollowLimit);
  const WorldId world = KeyOfRow(self->GetParentFrame()).world;
  // An empty row has the key 0 and is ignored. The tip and the repainting follow only if the host
  // took the id.
  if (world <= 0 || !AccountManager->addAttentionIds(world)) return;
  ShowGameTips(kNowFollowing);
  ShowFollowingChange();
}

void ShareCalAttention_OnClick(Frame* self) {
  const WorldId world = KeyOfRow(self->GetParentFrame()).world;
  // The question carries the world's id, not the row, which may stand for another world when the
  // answer comes.
  if (world > 0) MessageBox(BoxType::Confirm, kUnfollowQuestion, confirm::kUnfollowWorld, {.world = world});
}

void Unfollow(const BoxData& data) {
  if (data.world <= 0) return;
  // The pop-up goes first, since the row that it stands beside may vanish or move when the list is
  // rebuilt.
  HideArchiveInfoOf(data.world);
  AccountManager->removeAttentionIds(data.world);
  ShowFollowingChange();
}

}  // namespace

void RegisterShareActions(Registry& registry) {
  VORN_BIND(registry, ShareArchiveContent_OnClick);
  VORN_BIND(registry, ShareArchiveDownBtn_OnClick);
  VORN_BIND(registry, ShareAttention_OnClick);
  VORN_BIND(registry, ShareCalAttention_OnClick);
  OnConfirm(confirm::kDownloadOnMobileData, {.left = DownloadAsAsked});
  OnConfirm(confirm::kUnfollowWorld, {.left = Unfollow});
}

}  // namespace vorn::mobile
