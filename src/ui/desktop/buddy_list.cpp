// The buddy list in its two groups, and the menu that a right click on a buddy opens.
#include <fmt/core.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/desktop/buddies.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::desktop {
namespace {

// Fills a two-group list from BuddyManager and keeps its scroll position in step with a separate
// scroll bar. Changes to the list, showing the window, searching and folding a group all end in
// UpdateBuddyList, which repaints the rows and then bounds the scroll position. A right click
// stores the buddy and its row in the shared `buddies`, which the option buttons, the chat window
// and the view window read afterwards. The enum's values are also the group indexes passed to the
// list widget.
enum Group { kCloseGroup, kNormalGroup };

struct State {
  // Kept outside the widget so that a rebuild can restore it.
  double BuddyList_CurViewPos = 0;
} state;

Frame* List() { return Ui("BuddyListFrameList"); }

int CountOf(Group group) {
  return group == kCloseGroup ? BuddyManager->getNumCloseBuddy() : BuddyManager->getNumNormalBuddy();
}

const BuddyEntry* BuddyAt(Group group, int position) {
  return group == kCloseGroup ? BuddyManager->getCloseBuddy(position)
                              : BuddyManager->getNormalBuddy(position);
}

// Compares by uin through the whole close group, skipping positions for which the manager has no
// entry.
bool IsCloseBuddy(Uin buddy) {
  for (int position = 0; position < CountOf(kCloseGroup); ++position) {
    const BuddyEntry* close = BuddyAt(kCloseGroup, position);
    if (close && close->uin == buddy) return true;
  }
  return false;
}

// The list knows this function by its name as a string, so the name given to SetFilterFunc and the
// exposed one must match. A position without a buddy is filtered out.
bool BuddyListFilterFunc(Group group, int position) {
  const BuddyEntry* buddy = BuddyAt(group, position);
  return buddy && Contains(buddy->name, Ui("BuddyListFrameSearchEdit")->GetText());
}

void UpdateBuddyItemFrame(Frame* row, const BuddyEntry& buddy) {
  // The click handler reads the uin back from here, so a row that is given to another buddy must
  // get the new id as well.
  row->SetClientID(buddy.uin);
  Ui(row, "NickName")->SetText(LiteralText(buddy.name));
  Ui(row, "Status")->SetText(buddy.online ? "在线" : "");
  Ui(row, "Icon")->SetTexture(fmt::format("ui/roleicons/{}.png", buddy.model));
}

void UpdateBuddyList(Frame* list) {
  for (const Group group : {kCloseGroup, kNormalGroup}) {
    // The group must have its new size before its rows are asked for.
    list->Resize(group, CountOf(group));
    for (int position = 0; position < CountOf(group); ++position) {
      Frame* row = list->GetItemFrame(group, position);
      // A position can lack a row or a buddy, and is then left unpainted.
      const BuddyEntry* buddy = row ? BuddyAt(group, position) : nullptr;
      if (buddy) UpdateBuddyItemFrame(row, *buddy);
    }
  }
  // Measured after both groups are resized. Content 500 high in a list 300 high can scroll by 200;
  // content that fits gives 0.
  const double range = std::max(list->GetTotalHeight() - list->GetHeight(), 0.0);
  // Pulls the view back when the list has shrunk: a position of 250 with a range of 200 becomes
  // 200.
  state.BuddyList_CurViewPos = std::min(state.BuddyList_CurViewPos, range);
  list->SetViewPos(state.BuddyList_CurViewPos);

  Frame* bar = Ui("BuddyListFrameScrollBar");
  bar->SetShown(range > 0);
  bar->SetMinValue(0);
  bar->SetMaxValue(range);
  bar->SetValue(state.BuddyList_CurViewPos);
}

void ToggleGroup(Group group) {
  List()->ToggleGroupOpen(group);
  // Folding changes the total height, so the range and the bar have to be worked out again.
  UpdateBuddyList(List());
}

void BuddyListFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_BUDDYLIST_CHANGE);
  List()->SetFilterFunc("BuddyListFilterFunc");
}

void BuddyListFrame_OnEvent() { UpdateBuddyList(List()); }

void BuddyListFrame_OnShow() {
  Ui("BuddyListFrameMyNick")->SetText(ShownNickname());
  UpdateBuddyList(List());
}

// Both windows are opened from a row of this list, so they close with it.
void BuddyListFrame_OnHide() { Hide("BuddyChatFrame", "BuddyOptionFrame"); }

void BuddyListFrameSearchBtn_OnClick() {
  for (const Group group : {kCloseGroup, kNormalGroup}) {
    // The call flips the state, so a group that is already open must be skipped or it would close.
    if (!List()->IsGroupOpen(group)) List()->ToggleGroupOpen(group);
  }
  UpdateBuddyList(List());
}

void BuddyListFrameTypeABtn_OnClick() { ToggleGroup(kCloseGroup); }

void BuddyListFrameTypeBBtn_OnClick() { ToggleGroup(kNormalGroup); }

void BuddyListScrollBar_OnValueChanged(Frame* self) {
  // Stored as well as applied, or the next UpdateBuddyList would jump back to the old position.
  state.BuddyList_CurViewPos = self->GetValue();
  List()->SetViewPos(state.BuddyList_CurViewPos);
}

void BuddyListItem_OnClick(Frame* self, Mouse mouse) {
  if (mouse.button != MouseButton::Right) return;
  // Set before the menu shows, because its buttons act on whatever is selected here. The row
  // pointer is borrowed and serves to place the chat window.
  buddies = {self->GetClientID(), self};
  Ui("BuddyOptionIntimateBtn")->SetChecked(IsCloseBuddy(buddies.CurSelectBuddyUIN));
  Ui("BuddyOptionFrame")->SetPoint(Anchor::TopLeft, self, Anchor::TopRight, kGapBesideBuddy, 0);
  Show("BuddyOptionFrame");
}

void BuddyOptionTalkBtn_OnClick() {
  ResetChatContentFrame();
  Hide("BuddyOptionFrame");
}

void BuddyOptionViewBtn_OnClick() {
  Show("BuddyViewFrame");
  Hide("BuddyOptionFrame");
}

// The box flips after this has run.
void BuddyOptionIntimateBtn_OnClick(Frame* self) {
  // An unticked box therefore asks for true, which makes the buddy a close one. The tick is set
  // afresh from the manager at the next right click.
  BuddyManager->requestBuddyChg(buddies.CurSelectBuddyUIN, !self->IsChecked());
}

void BuddyOptionRemoveBtn_OnClick() { BuddyManager->requestDelBuddy(buddies.CurSelectBuddyUIN); }

}  // namespace

void RegisterBuddyList(Registry& registry) {
  state = {};
  // The selection holds a frame pointer, which must not outlive the frames of an earlier setup.
  buddies = {};
  VORN_EXPOSE(registry, BuddyListFilterFunc);
  VORN_BIND(registry, BuddyListFrame_OnLoad);
  VORN_BIND(registry, BuddyListFrame_OnEvent);
  VORN_BIND(registry, BuddyListFrame_OnShow);
  VORN_BIND(registry, BuddyListFrame_OnHide);
  VORN_BIND(registry, BuddyListFrameSearchBtn_OnClick);
  VORN_BIND(registry, BuddyListFrameTypeABtn_OnClick);
  VORN_BIND(registry, BuddyListFrameTypeBBtn_OnClick);
  VORN_BIND(registry, BuddyListScrollBar_OnValueChanged);
  VORN_BIND(registry, BuddyListItem_OnClick);
  VORN_BIND_NOTHING(registry, BuddyListItemMsgBtn_OnClick);
  VORN_BIND_NOTHING(registry, BuddyListFrameAddBtn_OnClick);
  VORN_BIND_NOTHING(registry, BuddyListFrameSysMsgBtn_OnClick);
  VORN_BIND_NOTHING(registry, ScrollBar_OnMouseWheel);
  VORN_BIND(registry, BuddyOptionTalkBtn_OnClick);
  VORN_BIND(registry, BuddyOptionViewBtn_OnClick);
  VORN_BIND(registry, BuddyOptionIntimateBtn_OnClick);
  VORN_BIND(registry, BuddyOptionRemoveBtn_OnClick);
}

}  // namespace vorn::desktop
