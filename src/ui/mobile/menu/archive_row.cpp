/*
 * Turns a world's description into what its archive row shows, and paints that onto the row's
 * frames. `RowStateOf` first settles the buttons, bars, note and marks as plain data, and
 * `PaintArchiveRow` then applies them to the frames that `FindArchiveRow` looked up by suffix.
 * `PaintArchiveHighlight` sets the name and the colours that depend on selection, so a row is
 * complete after both painters have run. The helpers for login times and type icons take plain
 * values and need no row.
 */
#include "ui/mobile/menu/archive_row.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/markup.h"
#include "host/platform.h"
#include "ui/mobile/common/guide.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr char kNeverPlayed[] = "未登录过";

using enum RowButton;

// In the order of `RowButton`.
constexpr std::string_view kButtonSuffixes[] = {"Delete", "Share",       "Author", "CancelUpload",
                                                "Upload", "UploadPause", "Cancel", "Update",
                                                "Load",   "LoadPause"};

constexpr TexRect kSurvivalIcon{822, 84, 76, 76};
constexpr TexRect kCreativeIcon{901, 84, 76, 76};
constexpr TexRect kExtremeIcon{750, 1, 72, 73};

constexpr Color kForeignTint{158, 247, 247};
constexpr Color kSelectedText{255, 230, 67};
constexpr Color kUnselectedText{96, 96, 96};

// A full bar is 68 wide, and one at 50 percent is 34.
constexpr double kBarWidthPerPercent = 0.68;
constexpr int kMostDaysApart = 7;

// `percent` drives the bar and the running text, while `storedPercent` appears in the paused text
// alone. Any transfer but Downloading and Waiting counts as paused, which swaps LoadPause for
// Load.
RowState DownloadState(Transfer transfer, int percent, int storedPercent) {
  RowState state{.buttons = {Delete, LoadPause}, .note = RowNote::Download, .downloadPercent = percent};
  if (transfer == Transfer::Downloading) {
    state.downloadText = fmt::format("正在下载：{}%", percent);
  } else if (transfer == Transfer::Waiting) {
    state.downloadText = "等待下载";
  } else {
    state.buttons = {Delete, Load};
    state.downloadText = fmt::format("暂停下载：{}%", storedPercent);
  }
  return state;
}

// The bar of another player's world follows `openpushprocess`. `foreign` is set after the choice,
// so it holds with or without a download.
RowState OthersWorldState(const WorldDesc& world, int storedPercent) {
  RowState state = IsDownload(world.openpushtype)
                       ? DownloadState(world.openpushtype, world.openpushprocess, storedPercent)
                       : RowState{.buttons = {Delete, Author}};
  state.foreign = true;
  return state;
}

// When idle, sharing is tested before the world type: a shared Extreme world still gets Cancel and
// Update, but an unshared one gets no Share button.
RowState OwnWorldState(const WorldDesc& world, int storedPercent) {
  switch (world.openpushtype) {
    case Transfer::Idle:
      if (world.open != Sharing::None) return {.buttons = {Cancel, Update}};
      if (world.worldtype == WorldType::Extreme) return {.buttons = {Delete}};
      return {.buttons = {Delete, Share}};
    case Transfer::Uploading:
      return {.buttons = {CancelUpload, UploadPause}, .uploadPercent = world.openpushprocess};
    case Transfer::UploadPaused:
      return {.buttons = {CancelUpload, Upload}, .uploadPercent = world.openpushprocess};
    case Transfer::NoLocalData:
      return {.buttons = {Delete}};
    default:
      // For the player's own world `openpushprocess` serves as upload progress above, so a
      // download shows the stored percentage in both bar and text.
      return DownloadState(world.openpushtype, storedPercent, storedPercent);
  }
}

// Without a percentage both frames are hidden and the fill goes back to zero width, so a reused
// row keeps nothing of an earlier bar.
void PaintBar(Frame* track, Frame* fill, std::optional<int> percent) {
  track->SetShown(percent.has_value());
  fill->SetShown(percent.has_value());
  fill->SetWidth(kBarWidthPerPercent * percent.value_or(0));
}

}  // namespace

RowState RowStateOf(const WorldDesc& world, int storedPercent) {
  RowState state;
  // The tutorial's world is settled before ownership and transfers are looked at, but the shared
  // and failed marks below still apply to it.
  if (IsNewbieWorld(world.worldid)) {
    state = {.buttons = {Delete}, .note = RowNote::SwipeHint, .foreign = true, .showsHead = false};
  } else {
    state =
        IsOthersWorld(world) ? OthersWorldState(world, storedPercent) : OwnWorldState(world, storedPercent);
  }
  state.shared = world.open != Sharing::None;
  state.failed = world.worldtype == WorldType::Extreme && world.flag == kWorldFailedFlag;
  return state;
}

// Division drops the part day, so 2 days and 20 hours give 2, and 10 days give 7. There is no
// lower limit: a first time that lies over a day earlier gives a negative number.
int GetApartDay(EpochSeconds time1, EpochSeconds time2) {
  return static_cast<int>(std::min<EpochSeconds>((time1 - time2) / kSecondsPerDay, kMostDaysApart));
}

std::string LastLoginText(EpochSeconds logintime, EpochSeconds now) {
  const std::string prefix = "上次登录   ";
  if (logintime == 0) return prefix + kNeverPlayed;
  // Rounding the login down to a day boundary counts days begun, not spans of 24 hours. A login
  // one hour before a boundary, seen two hours later, lies 25 hours after the rounded time, so it
  // gives 1 and reads as yesterday.
  const int days = GetApartDay(now, logintime - logintime % kSecondsPerDay);
  if (days == 1) return prefix + "昨天";
  if (days > 1) return fmt::format("{}{}天前", prefix, days);
  const CalendarTime time = Platform->localTime(logintime);
  return fmt::format("{}{:02}:{:02}", prefix, time.hour, time.minute);
}

std::string DateOrTimeText(EpochSeconds logintime, EpochSeconds now) {
  if (logintime == 0) return kNeverPlayed;
  const CalendarTime time = Platform->localTime(logintime);
  // Elapsed seconds decide here, not day boundaries as in `LastLoginText`; exactly one day already
  // gives the date.
  if (now - logintime >= kSecondsPerDay) return fmt::format("{}/{}/{}", time.year, time.month, time.day);
  return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

void SetWorldTypeIcon(Frame* icon, WorldType type) {
  // Extreme is tested first, and a type that is neither Extreme nor creative falls back to the
  // survival icon.
  icon->SetTexUV(type == WorldType::Extreme ? kExtremeIcon
                 : IsCreativeType(type)     ? kCreativeIcon
                                            : kSurvivalIcon);
}

ArchiveRow FindArchiveRow(Frame* row) {
  const Frame* content = Ui(row, "SlidingFrameContent");
  ArchiveRow found{.row = row,
                   .swipe = Ui(row, "SlidingFrame"),
                   .background = Ui(row, "SlidingFramebg112Bkg"),
                   .shareMark = Ui(row, "ShareIcon"),
                   .shareMarkFace = Ui(row, "ShareIconNormal"),
                   .typeIcon = Ui(content, "ModelIcon"),
                   .headIcon = Ui(content, "HeadIcon"),
                   .name = Ui(content, "Name"),
                   .failMark = Ui(content, "Fail"),
                   .lastLogin = Ui(content, "Time"),
                   .downloadText = Ui(content, "LoadDesc"),
                   .hint = Ui(content, "OpDesc"),
                   .uploadTrack = Ui(row, "ProgressBarBkg"),
                   .uploadFill = Ui(row, "UploadProgressTex"),
                   .downloadTrack = Ui(row, "LoadProgressBarBkg"),
                   .downloadFill = Ui(row, "LoadProgressTex")};
  // Fills the buttons by position, so `kButtonSuffixes` and `RowButton` must grow together. A
  // longer table would write past the array, and a shorter one would leave null buttons that
  // `PaintArchiveRow` dereferences.
  std::ranges::transform(kButtonSuffixes, found.buttons.begin(),
                         [row](auto suffix) { return Ui(row, suffix); });
  return found;
}

void PaintArchiveRow(const ArchiveRow& row, const WorldDesc& world) {
  const RowState state = RowStateOf(world, AccountManager->checkLoadWorld(world.worldid));
  for (int i = 0; i < std::ssize(row.buttons); ++i) {
    // An empty slot of `state.buttons` equals no button, so a row with a single button hides the
    // other nine.
    row.buttons[i]->SetShown(std::ranges::count(state.buttons, RowButton{i}) > 0);
  }
  PaintBar(row.uploadTrack, row.uploadFill, state.uploadPercent);
  PaintBar(row.downloadTrack, row.downloadFill, state.downloadPercent);

  row.background->SetColor(state.foreign ? kForeignTint : kWhite);
  row.shareMark->SetShown(state.shared);
  row.failMark->SetShown(state.failed);
  SetWorldTypeIcon(row.typeIcon, world.worldtype);
  row.headIcon->SetShown(state.showsHead);
  row.headIcon->SetTextureHuires(AccountManager->getRoleIcon(world.createdata.rolemodel));

  // `note` holds one value, so at most one of the three labels shows. Hidden labels may still get
  // their text.
  row.lastLogin->SetShown(state.note == RowNote::LastLogin);
  row.lastLogin->SetText(LastLoginText(world.logintime, Platform->now()));
  row.downloadText->SetShown(state.note == RowNote::Download);
  row.downloadText->SetText(state.downloadText);
  row.hint->SetShown(state.note == RowNote::SwipeHint);
}

// Sets the name's text as well as its colour, so a renamed world needs this call and not just
// `PaintArchiveRow`.
void PaintArchiveHighlight(const ArchiveRow& row, const WorldDesc& world, bool selected) {
  for (Frame* icon : {row.shareMarkFace, row.typeIcon, row.headIcon}) icon->SetGray(!selected);
  row.name->SetText(LiteralText(world.worldname), selected ? kSelectedText : kUnselectedText);
  row.lastLogin->SetTextColor(selected ? kSelectedText : kUnselectedText);
  row.failMark->SetTextColor(selected ? kYellow : kUnselectedText);
}

}  // namespace vorn::mobile
