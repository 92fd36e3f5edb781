// The picker of a room's or a shared world's type label.
#include "ui/mobile/common/type_picker.h"

#include <algorithm>
#include <array>

#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// clang-format off
constexpr RoomTypeInfo t_RoomTypeInfo[] = {
    {GameLabel::All,      "综合", 472, 89, 746, 450},
    {GameLabel::Survival, "生存", 512, 90, 746, 376},
    {GameLabel::Creative, "创造", 552, 89, 746, 302},
    {GameLabel::Battle,   "对战", 592, 89, 746, 228},
    {GameLabel::Circuits, "电路", 632, 89, 746, 154},
    {GameLabel::Puzzle,   "解密", 672, 90, 671, 154},
    {GameLabel::Parkour,  "酷跑", 712, 89, 671, 229},
    {GameLabel::Other,    "其他", 754, 89, 671, 303},
};
// clang-format on

constexpr double kIconSize = 39;

// Buttons fill row by row. With 5 placed so far, the next one gets row 1, column 1, so it stands
// at 166, 156.
constexpr int kColumns = 4;
constexpr double kColumnPitch = 166;
constexpr double kRowPitch = 156;

struct State {
  // Indexed by LabelUse, with Count giving the size. A use that no screen has registered keeps a
  // null label, which IsShowing takes as not showing.
  std::array<LabelUser, static_cast<int>(LabelUse::Count)> users{};
} state;

LabelUser& UserOf(LabelUse use) { return state.users[static_cast<int>(use)]; }

bool IsShowing(const LabelUser& user) { return user.label && IsShown(user.screen); }

// The search runs in the order of LabelUse, so that order is also the priority: a showing
// RoomFilter wins over a showing NewRoom.
const LabelUser* CurrentUser() {
  const auto found = std::ranges::find_if(state.users, IsShowing);
  return found == state.users.end() ? nullptr : &*found;
}

Frame* ButtonOf(GameLabel label) { return Ui("ArchiveTypeFrameFilter", static_cast<int>(label)); }

void SetRoomTypeState() {
  const LabelUser* user = CurrentUser();
  // Unlike picked, repaint is called unchecked, so a user that registers a label must supply it
  // too.
  if (user) user->repaint();
  const GameLabel current = user ? *user->label : GameLabel::All;
  for (const RoomTypeInfo& type : t_RoomTypeInfo) {
    Ui(ButtonOf(type.label), "Checked")->SetShown(type.label == current);
  }
}

void ArchiveTypeFrame_OnShow() {
  // This must come before the loop, which counts only the shown buttons.
  ButtonOf(GameLabel::All)
      ->SetShown(IsShowing(UserOf(LabelUse::RoomFilter)) || IsShowing(UserOf(LabelUse::SharedWorldFilter)));
  int placed = 0;
  for (const RoomTypeInfo& type : t_RoomTypeInfo) {
    Frame* button = ButtonOf(type.label);
    SetRoomTag(Ui(button, "TagIcon"), Ui(button, "Name"), type.label);
    const int row = placed / kColumns, column = placed % kColumns;
    PlaceAt(button, nullptr, column * kColumnPitch, row * kRowPitch);
    // A hidden button takes no place. Without All the count stays 0, so Survival also gets 0, 0
    // and the grid starts without a gap.
    if (button->IsShown()) ++placed;
  }
  SetRoomTypeState();
}

void ArchiveFilterBtn_OnClick(Frame* self) {
  const std::optional<int> label =
      LayoutId(self, static_cast<int>(GameLabel::All), static_cast<int>(GameLabel::Other));
  if (!label) return;
  // The label is written before picked runs, so the callback already reads the new choice. With no
  // user showing, the click merely closes the picker.
  if (const LabelUser* user = CurrentUser()) {
    *user->label = GameLabel{*label};
    if (user->picked) user->picked();
  }
  SetRoomTypeState();
  Hide("ArchiveTypeFrame");
}

void ArchiveTypeFrameCloseBtn_OnClick() { Hide("ArchiveTypeFrame"); }

}  // namespace

const RoomTypeInfo* FindRoomType(GameLabel label) {
  return FindRow(t_RoomTypeInfo, &RoomTypeInfo::label, label);
}

void SetRoomTag(Frame* icon, Frame* font, GameLabel index) {
  const RoomTypeInfo* type = FindRoomType(index);
  if (!type) return;
  icon->SetTexUV({type->iconX, type->iconY, kIconSize, kIconSize});
  font->SetText(type->name);
}

void OnPickLabel(LabelUse use, LabelUser user) { UserOf(use) = user; }

void RegisterTypePicker(Registry& registry) {
  // This drops all registrations, so screens must call OnPickLabel after it. The labels return to
  // their defaults as well.
  state = {};
  labels = {};
  VORN_BIND(registry, ArchiveTypeFrame_OnShow);
  VORN_BIND(registry, ArchiveFilterBtn_OnClick);
  VORN_BIND(registry, ArchiveTypeFrameCloseBtn_OnClick);
}

}  // namespace vorn::mobile
