// The buttons behind an archive row: deleting, sharing, and steering a transfer.
#include "ui/mobile/menu/archive_actions.h"

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/shared_worlds/share_dialog.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kDeleteDownloadQuestion{16};
constexpr StringId kDeleteQuestion{17};

// The id belongs to the button's parent, not to the button. A parent that is no row gives -1,
// which WorldOfRow turns into null, so callers test the world and not the row.
int RowOf(const Frame* button) { return GetIndexForClientId(button->GetParentFrame()->GetClientID()); }

const WorldDesc* WorldOf(const Frame* button) { return WorldOfRow(RowOf(button)); }

// Does the deletion for both confirmations. The world is looked up by its id, as it may have left
// the list while the box was open.
void DeleteWorld(const BoxData& data) {
  const WorldDesc* world = AccountManager->findWorldDesc(data.world);
  if (!world) return;
  // A running download is paused before its world is deleted.
  if (world->openpushtype == Transfer::Downloading) AccountManager->pauseDownloadWorld(data.world);
  // Has to come before the request: the row is found through the id, which works only while the
  // world is still listed.
  MarkWorldDeleted(data.world);
  HideArchiveInfoOf(data.world);
  AccountManager->requestDeleteWorld(data.world);
}

// Reached from the row's button and from the mobile data box. In the second case the row is 0 if
// the world has gone meanwhile, and nothing happens.
void ContunueShare(int row) {
  const WorldDesc* world = WorldOfRow(row);
  if (!world) return;
  AccountManager->requestContinueOpenWorld(world->worldid);
  // CanEnterDuringUpload compares a world's row with this one to tell whether it is the one being
  // uploaded.
  archives.ShareingMapIndex = row;
}

void PauseShare(int row) {
  const WorldDesc* world = WorldOfRow(row);
  if (!world) return;
  AccountManager->requestPauseOpenWorld(world->worldid);
  // Rows count from 1, so 0 stands for no upload.
  archives.ShareingMapIndex = 0;
}

void ArchiveDelete_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  if (!CanUseNet() || !world) return;
  // Set before the question, so the next refresh shuts the swiped rows even if the player
  // declines.
  archives.IsNeedReset = true;
  AskToDeleteWorld(*world);
}

void ArchiveShare_OnClick(Frame* self) { OpenShareDialog(RowOf(self), ShareMode::Share); }

void ArchiveUpdate_OnClick(Frame* self) { OpenShareDialog(RowOf(self), ShareMode::Update); }

void ArchiveCancel_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  if (!world) return;
  // Leaves the swiped row open when the list is next refreshed. The tip follows only if the
  // request was accepted.
  archives.IsNeedReset = false;
  if (AccountManager->requestOpenOWorld(world->worldid, Sharing::None)) {
    ShowGameTips("取消了分享，小伙伴们看不到这个地图了");
  }
}

void ArchiveUpload_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  if (!CanUseNet() || !world) return;
  const NetworkState network = ClientMgr->getNetworkState();
  if (network == NetworkState::None) return ShowGameTips(kNoNetworkForUpload);
  // Any connection other than mobile data starts at once.
  if (network != NetworkState::MobileData) return ContunueShare(RowOf(self));
  // The box carries the world's id and not its row, because rows can move while it is open. The
  // confirmation finds the row again with RowOfWorld.
  MessageBox(BoxType::ContinueSharing, kMobileDataWarning, confirm::kResumeUploadOnMobileData,
             {.world = world->worldid});
}

void ArchiveUploadPause_OnClick(Frame* self) { PauseShare(RowOf(self)); }

void ArchiveCancelUpload_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  if (!world) return;
  archives.IsNeedReset = false;
  archives.ShareingMapIndex = 0;
  AccountManager->requestAbortOpenWorld(world->worldid);
}

void ArchiveLoad_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  // On mobile data ResumeDownload answers false after asking, so the flag keeps its value until a
  // download really goes on.
  if (world && ResumeDownload(world->worldid)) archives.IsNeedReset = false;
}

void ArchiveLoadPause_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  if (!world) return;
  AccountManager->pauseDownloadWorld(world->worldid);
  archives.IsNeedReset = false;
}

// Asks the host for the author's data. The page to return to and the author are noted only after
// the request was accepted, so a failure leaves navigation as it was.
void ArchiveAuthor_OnClick(Frame* self) {
  const WorldDesc* world = WorldOf(self);
  if (!world || !CanUseNet()) return;
  const Uin author = world->realowneruin;
  if (!AccountManager->requestBuddyWatch(author)) return ShowGameTips("查看失败");
  navigation.ForFrameName = "LobbyFrameArchiveFrame";
  navigation.SearchWatchUin = author;
  Show("LoadLoopFrame");
}

}  // namespace

// The two kinds of world differ in the question alone; both confirmations end in DeleteWorld.
void AskToDeleteWorld(const WorldDesc& world) {
  const BoxData data{.world = world.worldid};
  if (IsDownload(world.openpushtype)) {
    MessageBox(BoxType::Delete, kDeleteDownloadQuestion, confirm::kDeleteUnfinishedDownload, data);
  } else {
    MessageBox(BoxType::Delete, kDeleteQuestion, confirm::kDeleteWorld, data);
  }
}

// False covers two cases: no network, and a question that the player has yet to answer. Callers
// can't take it as a failure.
bool ResumeDownload(WorldId world) {
  switch (ClientMgr->getNetworkState()) {
    case NetworkState::None:
      ShowGameTips(kNoNetworkForDownload);
      return false;
    case NetworkState::MobileData:
      MessageBox(BoxType::ContinueDownload, kMobileDataWarning, confirm::kResumeDownloadOnMobileData,
                 {.world = world});
      return false;
    default:
      AccountManager->continueDownloadWorld(world);
      return true;
  }
}

void RegisterArchiveActions(Registry& registry) {
  VORN_BIND(registry, ArchiveDelete_OnClick);
  VORN_BIND(registry, ArchiveShare_OnClick);
  VORN_BIND(registry, ArchiveUpdate_OnClick);
  VORN_BIND(registry, ArchiveCancel_OnClick);
  VORN_BIND(registry, ArchiveUpload_OnClick);
  VORN_BIND(registry, ArchiveUploadPause_OnClick);
  VORN_BIND(registry, ArchiveCancelUpload_OnClick);
  VORN_BIND(registry, ArchiveLoad_OnClick);
  VORN_BIND(registry, ArchiveLoadPause_OnClick);
  VORN_BIND(registry, ArchiveAuthor_OnClick);
  OnConfirm(confirm::kDeleteWorld, {.left = DeleteWorld});
  OnConfirm(confirm::kDeleteUnfinishedDownload, {.left = DeleteWorld});
  OnConfirm(confirm::kResumeUploadOnMobileData,
            {.left = [](const BoxData& data) { ContunueShare(RowOfWorld(data.world)); }});
}

}  // namespace vorn::mobile
