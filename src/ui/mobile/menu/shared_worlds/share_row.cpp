/*
 * Binds the frames of one browser row to the world that it shows. PaintShareRow writes the world's
 * id and version into the row's user data, and KeyOfRow reads them back when a button is tapped,
 * so both must use the same slots. The download button works alike: its action is chosen from the
 * player's copy and written as a caption, and CaptionedAction turns that caption back into the
 * action.
 */
#include "ui/mobile/menu/shared_worlds/share_row.h"

#include "host/account_manager.h"
#include "host/markup.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/menu/shared_worlds/downloads.h"
#include "ui/mobile/menu/shared_worlds/rating.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

struct Caption {
  DownloadAction action;
  std::string_view text;
  Color color;
};

constexpr Color kGold{253, 230, 66};

// Read both ways, from action to caption and back. Every action needs an entry, because
// PaintDownload uses the one found without a check, and no two texts may be equal.
constexpr Caption kCaptions[] = {
    {DownloadAction::Download, "下载", kGold},
    {DownloadAction::Resume, "继续", kGold},
    {DownloadAction::Cancel, "取消", kGold},
    {DownloadAction::Enter, "进入", kWhite},
};

constexpr int kOfficialBit = 5;  // of a shared world's flag
constexpr int kOfficialHead = 999;
// A full bar is 134 wide, and one at 50 percent is 67.
constexpr double kBarWidthPerPercent = 1.34;
constexpr int kVersionSlot = 1;

DownloadAction ActionFor(const WorldDesc* copy) {
  if (!copy) return DownloadAction::Download;
  // Tested before IsDownload, so that a paused download offers to go on and not to be cancelled.
  if (copy->openpushtype == Transfer::DownloadPaused) return DownloadAction::Resume;
  return IsDownload(copy->openpushtype) ? DownloadAction::Cancel : DownloadAction::Enter;
}

void PaintWorld(const ShareRow& row, const WorldDesc& world) {
  SetWorldTypeIcon(row.typeIcon, world.worldtype);
  row.name->SetText(LiteralText(world.worldname), kYellow);
  row.size->SetText(MegabytesText(world.fileSize));
  row.downloads->SetText(world.downloadNum);
  SetRoomTag(row.tagIcon, row.tag, DisplayLabel(world.gameLabel, world.worldtype));
  // The official mark puts a fixed head in place of the author's own.
  SetHeadIcon(row.head, bitband(world.flag, kOfficialBit) ? kOfficialHead : world.realModel);
  SetArchiveGradeUI(row.grade, world.creditfloat);
}

}  // namespace

ShareKey KeyOfRow(const Frame* row) {
  return {row->GetClientUserDataLL(0), row->GetClientUserData(kVersionSlot)};
}

std::optional<DownloadAction> CaptionedAction(const Frame* button) {
  // A caption that matches none of the four texts gives no action.
  const Caption* caption = FindRow(kCaptions, &Caption::text, Ui(button, "Name")->GetText());
  return caption ? std::optional(caption->action) : std::nullopt;
}

ShareRow FindShareRow(Frame* row) {
  // The parts that slide with a swipe are looked up under the content, the others under the row
  // itself.
  const Frame* content = Ui(row, "SlidingFrameContent");
  return {.row = row,
          .swipe = Ui(row, "SlidingFrame"),
          .follow = Ui(row, "Attention"),
          .unfollow = Ui(row, "CalAttention"),
          .flag = Ui(row, "FlagIcon"),
          .flagName = Ui(row, "FlagIconName"),
          .typeIcon = Ui(content, "ModelIcon"),
          .name = Ui(content, "Name"),
          .tagIcon = Ui(content, "TagIcon"),
          .tag = Ui(content, "Tag"),
          .head = Ui(content, "HeadBtnIcon"),
          .grade = Ui(content, "Grade"),
          .size = Ui(content, "Size"),
          .downloads = Ui(content, "DownTime"),
          .track = Ui(content, "ProgressBarBkg"),
          .progress = Ui(content, "ProgressTex"),
          .action = Ui(content, "DownBtnName")};
}

void PaintShareRow(const ShareRow& row, const WorldDesc* world, bool offerFollowing) {
  // Rows are used again for other worlds, so a row that was swiped open must not stay open for the
  // next one.
  row.swipe->resetOffsetPos();
  row.flag->Hide();
  row.flagName->Clear();
  row.row->SetShown(world != nullptr);
  // Written for a null world too: the zeros keep a hidden row from being taken for the world that
  // it showed before.
  row.row->SetClientUserDataLL(0, world ? world->worldid : 0);
  row.row->SetClientUserData(kVersionSlot, world ? world->shareVersion : 0);
  if (!world) return;

  // At most one of the two buttons is shown, and neither in the player's own list.
  const bool followed = offerFollowing && AccountManager->isAttentionWorld(world->worldid);
  row.follow->SetShown(offerFollowing && !followed);
  row.unfollow->SetShown(followed);
  PaintWorld(row, *world);
  PaintDownload(row, GetMyWorldDesc(world->worldid, world->shareVersion));
}

void PaintDownload(const ShareRow& row, const WorldDesc* copy) {
  const Caption* caption = FindRow(kCaptions, &Caption::action, ActionFor(copy));
  row.action->SetText(caption->text, caption->color);
  // Without a download the bar is hidden and its width set to 0, so no old progress is left in it.
  const bool underWay = copy && IsDownload(copy->openpushtype);
  row.track->SetShown(underWay);
  row.progress->SetShown(underWay);
  row.progress->SetWidth(underWay ? kBarWidthPerPercent * copy->openpushprocess : 0);
}

}  // namespace vorn::mobile
