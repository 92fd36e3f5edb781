// The pop-up beside a tapped row of either lobby list: the world's author, description and picture.
#include <fmt/core.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/registry.h"
#include "host/snapshot.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kArrowBelowRowTop = 50;

// The version matters only beside the browser's rows. Beside the other list its background is
// hidden and its text emptied, since the same pop-up serves both.
void PaintNeededVersion(const WorldDesc& world) {
  const bool browsing = IsShown("LobbyFrameMoreGame");
  Ui("ArchiveInfoFrameNeedCltVerBkg")->SetShown(browsing);
  Ui("ArchiveInfoFrameNeedCltVer")
      ->SetText(browsing ? LiteralText(world.ownerCltVer) : "", NeedsNewerClient(world) ? kRed : kYellow);
}

void UpdateShareArchiveInfo(const WorldDesc& world) {
  SetHeadIcon(Ui("ArchiveInfoFrameHeadBtnIcon"), world.realModel);
  Ui("ArchiveInfoFrameName")->SetText(LiteralText(world.realNickName));
  Ui("ArchiveInfoFrameVorn")->SetText(fmt::format("[{}]", world.realowneruin));
  Ui("ArchiveInfoFrameShareVersion")
      ->SetText(hasUpdate2ShareVersion(world.worldid, world.shareVersion) ? "可更新" : "");
  Ui("ArchiveInfoFrameDesc")
      ->SetText(world.memo.empty() ? Str(kNoDescription) : LiteralText(world.memo), kWhite);
  PaintNeededVersion(world);
  SetWorldTypeIcon(Ui("ArchiveInfoFrameModelIcon"), world.worldtype);

  // An extreme world has no label, and must not keep that of the world before it.
  const GameLabel label = DisplayLabel(world.gameLabel, world.worldtype);
  SetRoomTag(Ui("ArchiveInfoFrameTagIcon"), Ui("ArchiveInfoFrameTag"),
             FindRoomType(label) ? label : GameLabel::Other);
  Ui("ArchiveInfoFramePic")->SetTextureHuires(Snapshot->getSnapshotTexture(world.worldid));
}

void ArchiveInfoFrame_OnShow(Frame* self) {
  // A row that is half scrolled away must not take the arrow off the pop-up's edge.
  Frame* arrow = Ui(self, "Arrow");
  // The arrow's height within the pop-up. With the row's top at 300 and the pop-up's at 200, it is
  // 300 + 50 - 200 = 150. A row top of 120 gives -30, which the clamp raises to 0; the upper bound
  // keeps the whole arrow above the lower edge.
  const double level = self->GetClientUserData(kRowTopSlot) + kArrowBelowRowTop - self->GetRealTop();
  // Half the arrow's width to the left centres it on the pop-up's right edge.
  arrow->SetPoint(Anchor::TopLeft, self, Anchor::TopRight, -arrow->GetWidth() / 2,
                  std::clamp(level, 0.0, self->GetHeight() - arrow->GetHeight()));
  // With no world chosen there is nothing to show, and the pop-up closes itself again.
  if (!archives.ArchiveWorldDesc) return self->Hide();
  UpdateShareArchiveInfo(*archives.ArchiveWorldDesc);
}

void ArchiveInfoFrame_OnClick() { Hide("ArchiveInfoFrame"); }

void ArchiveInfoFrameCloseBtn_OnClick() { Hide("ArchiveInfoFrame"); }

void ArchiveInfoFrameHeadBtn_OnClick() {
  if (!archives.ArchiveWorldDesc) return;
  const Uin author = archives.ArchiveWorldDesc->realowneruin;
  // A tap on the player's own head does nothing. Two ids that are both kUnassignedUin are equal
  // too, but aren't taken as a sign that the world is the player's own.
  if (author == AccountManager->getUin() && author != kUnassignedUin) return;
  // When the request isn't accepted, the pop-up stays and no navigation is recorded.
  if (!AccountManager->requestBuddyWatch(author)) return;
  Hide("ArchiveInfoFrame");
  navigation.SearchWatchUin = author;
  // Records the page that the player comes from, before the loading frame opens. The first page
  // found shown is taken, and the return ends the search, so the frame opens once at most. With
  // neither page shown it doesn't open.
  for (const std::string_view page : {"LobbyFrameArchiveFrame", "LobbyFrameMoreGame"}) {
    if (!IsShown(page)) continue;
    navigation.ForFrameName = page;
    return Show("LoadLoopFrame");
  }
}

}  // namespace

void RegisterWorldInfo(Registry& registry) {
  VORN_BIND(registry, ArchiveInfoFrame_OnShow);
  VORN_BIND(registry, ArchiveInfoFrame_OnClick);
  VORN_BIND(registry, ArchiveInfoFrameCloseBtn_OnClick);
  VORN_BIND(registry, ArchiveInfoFrameHeadBtn_OnClick);
  VORN_BIND_NOTHING(registry, ArchiveInfoFramePraiseBtn_OnClick);
}

}  // namespace vorn::mobile
