// The lobby's archive page: starting a world, and the ways to a new one.
#include "ui/mobile/menu/archive_page.h"

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/pending_work.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/lobby_hints.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/mobile/menu/shared_worlds/browser.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kChooseWorldFirst{13};
constexpr StringId kWorldIsUploading{14};
constexpr StringId kWorldIsDownloading{15};
constexpr StringId kTutorialUnfinished{90};
constexpr StringId kWorldOnOtherDevice{159};
constexpr StringId kFetchWorldQuestion{160};
constexpr StringId kCreateCaption{3002};

// Fetches the player's own world onto this device. The index is 0 if the world left the list while
// the question was open, and then nothing is requested. The version is checked first, so a world
// this client can't play isn't downloaded.
void DownMyWorld2Net(int index) {
  if (ClientMgr->getNetworkState() == NetworkState::None) return ShowGameTips(kNoNetworkForDownload);
  const WorldDesc* world = WorldOfRow(index);
  if (!world || !CanPlayVersionOf(*world)) return;
  archives.IsNeedReset = false;
  ClientMgr->statisticsGameEvent("LoadWorld");
  AccountManager->requestDownWorld(world->worldid, DownloadKind::OwnWorld);
}

// Starts the selected world or says why it can't. The checks go from the general to the
// particular: no worlds at all leads to creating one, then come a missing selection, an upload and
// a download. What is left can be entered if its data is on this device.
void LobbyFrameStartBtn_OnClick() {
  if (AccountManager->getMyWorldList()->getNumWorld() == 0) return LobbyFrameCreateNewWorldBtn_OnClick();
  const WorldDesc* world = WorldOfRow(archives.SelectArchiveIndex);
  if (!world) return ShowGameTips(kChooseWorldFirst);
  if (!CanEnterDuringUpload(world->worldid)) return;
  if (IsDownload(world->openpushtype)) return ShowGameTips(kWorldIsDownloading);
  if (world->openpushtype != Transfer::NoLocalData) return EnterArchive(world->worldid);

  // Without local data, a world that isn't shared can't be fetched, so the player gets a notice. A
  // shared one gets a question that leads to DownMyWorld2Net.
  if (world->open == Sharing::None) {
    MessageBox(BoxType::Notice, kWorldOnOtherDevice, confirm::kWorldNotShared);
  } else {
    MessageBox(BoxType::Confirm, kFetchWorldQuestion, confirm::kFetchOwnWorld, {.world = world->worldid});
  }
}

void ArchiveFrameDownBtn_OnClick() {
  Hide("LobbyFrameArchiveFrame");
  ShowMainListControls();
  Show("LobbyFrameMoreGame");
}

void LobbyFrameArchiveFrame_OnLoad() {
  Ui("LobbyFrameArchiveFrameCreateNewWorldBtnText")->SetText(Str(kCreateCaption));
}

void LobbyFrameArchiveFrame_OnShow() {
  ShowFunctionsBarWith("LobbyFrame");
  Hide("LobbyFrameBackBtn");
  // The rows are filled before the default is chosen, as the scroll position and the highlight
  // depend on them.
  UpdateArchive();
  SetDefaultArchiveBtn();
  // Comes before the guide check, because ShowCreateHintIfDue may run right after it.
  Hide("LobbyFrameArchiveFrameCreateNewWorldBtnBlink");
  // Until the tutorial's flag is set, each showing of this page asks about it again in place of
  // the hint.
  if (HasGuideFlag(guide_flag::kNoviceTeach)) return ShowCreateHintIfDue();
  MessageBox(BoxType::Continue, kTutorialUnfinished, confirm::kTutorialUnfinished);
}

void LobbyFrameArchiveFrame_OnHide() {
  Hide("GongNengFrame", "LobbyFrameArchiveFrameCreateNewWorldBtnBlink", "ArchiveInfoFrame");
}

// By its id and not by the first row, which holds another world once the player has deleted the tutorial's.
void ResumeTutorial() {
  Hide("GuideGrayBkgFrame");
  EnterArchive(NewbieWorldId);
}

void DeclineTutorial() {
  // Declining counts as done, which stops the question from coming back.
  SetGuideFlag(guide_flag::kNoviceTeach);
  Hide("GuideGrayBkgFrame");
  ShowCreateHintIfDue();
}

void MakeRoomForDownloads() {
  // Set before the page is shown, since its OnShow handler refreshes the list and reads the flag.
  archives.IsNeedReset = true;
  LeaveForArchivePage();
}

}  // namespace

void LobbyFrameCreateNewWorldBtn_OnClick() {
  // Without room the player stays in the lobby; any message is left to HasRoomForOwnWorld.
  if (!HasRoomForOwnWorld()) return;
  Show("CreateWorldFrame");
  Hide("LobbyFrame");
}

// The loading screen goes up before the request, and a refusal puts the lobby back with a tip. The
// download preference is dropped either way, so the next default row is the world played last.
void EnterArchive(WorldId world) {
  archives.IsDownWorld = false;
  Hide("LobbyFrame");
  Show("LoadingFrame");
  if (!AccountManager->requestEnterWorld(world)) {
    Hide("LoadingFrame");
    Show("LobbyFrame");
    return ShowGameTips(kRequestFailed);
  }
  const WorldDesc* entered = AccountManager->findWorldDesc(world);
  // A world without a record is counted as Survival.
  CountWorldEntry(entered ? entered->worldtype : WorldType::Survival);
}

bool CanEnterDuringUpload(WorldId world) {
  // An upload that the host took up again after a restart was never started from a row.
  const WorldDesc* record = AccountManager->findWorldDesc(world);
  // Two signs are accepted: the record's own transfer state, or its row being the one whose upload
  // was started last. A world without a record doesn't count as uploading.
  const bool uploadsIt = record && (record->openpushtype == Transfer::Uploading ||
                                    RowOfWorld(world) == archives.ShareingMapIndex);
  // Blocks only while the client is really sharing. A paused or finished upload that still has its
  // mark doesn't keep the player out.
  if (!uploadsIt || !ClientMgr->isSharingOWorld()) return true;
  ShowGameTips(kWorldIsUploading);
  return false;
}

// The owner's version is text, so the host converts it to a number before comparing. Equal
// versions are fine.
bool NeedsNewerClient(const WorldDesc& world) {
  return ClientMgr->clientVersion() < ClientMgr->clientVersionFromStr(world.ownerCltVer);
}

bool CanPlayVersionOf(const WorldDesc& world) {
  if (!NeedsNewerClient(world)) return true;
  ShowGameTips("您的游戏版本过低，请更新");
  return false;
}

void ShowArchivePage() {
  Show("LobbyFrame");
  Ui("LobbyFrameRoleInfo")->SetClientString("");  // or it would bring the browser back, with a request
  Hide("LobbyFrameRoleInfo", "LobbyFrameMoreGame");
  Show("LobbyFrameArchiveFrame");
}

void LeaveForArchivePage() {
  // The store, say, or the friend list. Hiding the profile makes the bar forget it.
  const std::string page = std::exchange(navigation.CurShowFrameName, {});
  Hide("ToSeeFriendFrame", "FriendUIFrame");
  // The lobby is left alone, as ShowArchivePage needs it on screen.
  if (!page.empty() && page != "LobbyFrame") Hide(page);
  ShowArchivePage();
}

// The panel's client string names the page it covered. An empty one leads to the archive page,
// which is why ShowArchivePage clears it before hiding the profile.
void ShowReplacedPage(const Frame* panel) {
  const std::string& page = panel->GetClientString();
  Show(page.empty() ? "LobbyFrameArchiveFrame" : page);
}

void RegisterArchivePage(Registry& registry) {
  VORN_BIND(registry, LobbyFrameArchiveFrame_OnLoad);
  VORN_BIND(registry, LobbyFrameArchiveFrame_OnShow);
  VORN_BIND(registry, LobbyFrameArchiveFrame_OnHide);
  VORN_BIND(registry, LobbyFrameStartBtn_OnClick);
  VORN_BIND(registry, LobbyFrameCreateNewWorldBtn_OnClick);
  VORN_BIND(registry, ArchiveFrameDownBtn_OnClick);
  // The row is worked out when the player confirms and not when the box opens, so a list that
  // changed in between can't fetch another world.
  OnConfirm(confirm::kFetchOwnWorld,
            {.left = [](const BoxData& data) { DownMyWorld2Net(RowOfWorld(data.world)); }});
  OnConfirm(confirm::kTutorialUnfinished, {.left = ResumeTutorial, .right = DeclineTutorial});
  OnConfirm(confirm::kDownloadLimit, {.left = MakeRoomForDownloads});
}

}  // namespace vorn::mobile
