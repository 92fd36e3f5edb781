// The garden's panel of friends, with a mark for each who has visited the plant.
#include <algorithm>
#include <array>

#include "host/account_manager.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr double kFirstRowY = 12, kPlaneWidth = 310;
constexpr ListExtent kList{.least = 619, .rowsInView = 6, .pitch = 103};
constexpr Color kSelectedText{55, 30, 10};

// `HomeChestFrameFriend_OnLoad` fills this by position, so the order of the members must match the
// order of its lookups.
struct FriendRow {
  Frame *button, *head, *name, *number, *visited, *normal, *checked;
};

struct State {
  // The pointers are null until the panel's OnLoad has run, and the other handlers use them
  // unchecked.
  std::array<FriendRow, FRIEND_NUM_MAX> rows{};
} state;

// The selection is kept nowhere but in these frames, so painting a row is also what selects or
// clears it.
void PaintSelection(const FriendRow& row, bool selected) {
  row.normal->SetShown(!selected);
  row.checked->SetShown(selected);
  row.name->SetTextColor(selected ? kSelectedText : kWhite);
  row.number->SetTextColor(selected ? kSelectedText : kYellow);
}

void PaintFriend(const FriendRow& row, Uin player) {
  row.number->SetText(player);
  row.name->SetText(LiteralText(AccountManager->getBuddyName(player)));
  SetHeadIcon(row.head, AccountManager->getBuddyModel(player), AccountManager->getBuddySkinModel(player));
  // Either count being nonzero is enough, and the one icon stands for both.
  row.visited->SetShown(AccountManager->getWater(player) != 0 || AccountManager->getWorms(player) != 0);
}

void UpdateFriendChest() {
  // There are `FRIEND_NUM_MAX` rows, so friends beyond that number are left out.
  const int count = std::min(AccountManager->getBuddyNum(), FRIEND_NUM_MAX);
  Ui("FriendChestBoxPlane")->SetSize(kPlaneWidth, kList.of(count));
  // Goes through all rows and not just the used ones, so that rows from a longer list are hidden.
  for (int i = 0; i < FRIEND_NUM_MAX; ++i) {
    state.rows[i].button->SetShown(i < count);
    if (i < count) PaintFriend(state.rows[i], AccountManager->getBuddyUin(i));
  }
}

void HideAllChestAttentionCheck() {
  for (const FriendRow& row : state.rows) PaintSelection(row, false);
}

void HomeChestFrameFriend_OnLoad() {
  for (int i = 0; i < FRIEND_NUM_MAX; ++i) {
    Frame* button = Ui("FriendChestBox", i + 1);
    state.rows[i] = {button,
                     Ui(button, "Head"),
                     Ui(button, "Name"),
                     Ui(button, "Uin"),
                     Ui(button, "WaterIcon"),
                     Ui(button, "Normal"),
                     Ui(button, "Checked")};
    // The rows start at 12, 115, 218 and so on. The pitch also goes into the plane's height, which
    // keeps the scroll area in step with the rows.
    PlaceAt(button, nullptr, 0, kFirstRowY + kList.pitch * i);
  }
  HideAllChestAttentionCheck();
}

// Goes back to the top and reads the friends again on each opening.
void HomeChestFrameFriend_OnShow() {
  Ui("FriendChestBox")->resetOffsetPos();
  UpdateFriendChest();
}

// Clears the selection on closing, so the next opening starts with no friend selected.
void HomeChestFrameFriend_OnHide() { HideAllChestAttentionCheck(); }

void HomeChestFrameFriendListCloseBtn_OnClick() { Hide("HomeChestFrameFriend"); }

void FriendChestBtnTemplate_OnClick(Frame* self) {
  // The clicked row is recognised by its button's pointer, and the same pass clears the others.
  for (const FriendRow& row : state.rows) PaintSelection(row, row.button == self);
}

}  // namespace

void RegisterGardenFriends(Registry& registry) {
  state = {};
  VORN_BIND(registry, HomeChestFrameFriend_OnLoad);
  VORN_BIND(registry, HomeChestFrameFriend_OnShow);
  VORN_BIND(registry, HomeChestFrameFriend_OnHide);
  VORN_BIND(registry, HomeChestFrameFriendListCloseBtn_OnClick);
  VORN_BIND(registry, FriendChestBtnTemplate_OnClick);
}

}  // namespace vorn::mobile
