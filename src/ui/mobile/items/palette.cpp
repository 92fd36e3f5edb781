// The creative palette: every item there is, to be put on the shortcut bar.
#include "ui/mobile/items/palette.h"

#include <algorithm>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/item_tip.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr int CREATE_BACKPACK_MAX = 120;
constexpr int kColumns = 10;
constexpr double kRowHeight = 106;
constexpr double kBoxHeight = 490;
constexpr std::string_view kFamily = "CreateBoxItem";

struct Tab {
  std::string_view button;
  CreateCategory category;
};

constexpr Tab t_createBackpackLabelInfo[] = {{"CreateBackpackFrameCommonBtn", CreateCategory::Common},
                                             {"CreateBackpackFrameCropBtn", CreateCategory::Crop},
                                             {"CreateBackpackFrameMachineBtn", CreateCategory::Machine},
                                             {"CreateBackpackFrameMineralBtn", CreateCategory::Mineral}};

// CurSelectCreateType chooses what GetItemDefTable2CreateType collects, so OpenCategory sets it
// before it fills the slots.
struct State {
  SlotList slots;  // their client ids are items, not grids
  CreateCategory CurSelectCreateType = CreateCategory::Crop;
} state;

std::vector<const ItemDef*> GetItemDefTable2CreateType() {
  std::vector<const ItemDef*> defs;
  for (ItemId item = 0, limit = DefMgr->getItemNum(); item < limit; ++item) {
    const ItemDef* def = DefMgr->getItemDef(item);
    if (def && def->CreateType == state.CurSelectCreateType) defs.push_back(def);
  }
  // The definitions come in id order, and a stable sort keeps that order among equal SortIds, so
  // the palette looks the same each time.
  std::ranges::stable_sort(defs, {}, &ItemDef::SortId);
  return defs;
}

void UpdateCreateItem() {
  const std::vector<const ItemDef*> defs = GetItemDefTable2CreateType();
  // Items past the 120th have no button and are left out. Buttons past the count are hidden and
  // keep their old client id.
  const int count = std::min(static_cast<int>(defs.size()), CREATE_BACKPACK_MAX);
  for (int i = 0; i < CREATE_BACKPACK_MAX; ++i) {
    const Slot& slot = state.slots[i];
    slot.button->SetShown(i < count);
    if (i >= count) continue;
    SetItemIcon(slot.icon, defs[i]->ID);
    slot.button->SetClientID(defs[i]->ID);
  }
  const int rows = RowsOf(count, kColumns);
  // The plane takes the full height of the rows and the box is capped, which leaves the rest to
  // scrolling. With 50 items in 5 rows the plane is 5 * 106 = 530 high and the box 490; with 40
  // items both are 424.
  Ui("CreateBoxPlane")->SetHeight(rows * kRowHeight);
  Ui("CreateBox")->SetHeight(std::min(rows * kRowHeight, kBoxHeight));
}

// Drops the pick together with its mark, so that no item stays picked unseen.
void HideCreateBoxItemBoxTexture() {
  HidePickFrames(state.slots);
  paletteState = {};
}

void UpdateCreateBackpackLabelBtnState(CreateCategory current) {
  Ui("CreateBox")->resetOffsetPos();
  for (const Tab& tab : t_createBackpackLabelInfo) {
    Frame* button = Ui(tab.button);
    // The open tab's button is disabled, so a tap cannot open its category again.
    button->SetEnabled(tab.category != current);
    SetTabSelected(button, tab.category == current);
  }
}

// The pick goes first, because the buttons are about to stand for other items and the mark would
// end up on the wrong one.
void OpenCategory(CreateCategory category) {
  HideCreateBoxItemBoxTexture();
  UpdateCreateBackpackLabelBtnState(category);
  state.CurSelectCreateType = category;
  UpdateCreateItem();
}

// Takes in hand the first slot of the bar that holds the item, and answers its button's name.
std::string_view GetShortcutItem(ItemId item) {
  // An empty name tells the caller that no bar button was found; PickItem then blinks nothing and
  // PutPaletteItem fills a slot.
  const Frame* button = ShortcutButton(FindInBags(item));
  if (!button) return {};
  CurMainPlayer->setCurShortcut(GridOf(button) - SHORTCUT_START_INDEX);
  return button->GetName();
}

void PickItem(Frame* button, GridIndex /*none*/) {
  const ItemId item = button->GetClientID();
  SetOnclikItemBoxTexture(button->GetName());
  // HideCreateBoxItemBoxTexture, this family's clearPicks, wipes paletteState, so the pick is
  // stored after the marks are set.
  paletteState.selectCreateItemId = item;
  if (const ItemDef* def = DefMgr->getItemDef(item)) UpdateTipsFrame(def->Name, item, kNoGrid);
  StartSwapBlink(GetShortcutItem(item));
}

void CreateBackpackFrame_OnLoad() { state.slots = FindSlots(kFamily, CREATE_BACKPACK_MAX); }

void CreateBackpackFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  OpenCategory(CreateCategory::Crop);
}

// PlaceTip reads this flag, so a tip still on screen moves to its height for play at the next
// tick.
void CreateBackpackFrame_OnHide() { ClientCurGame->setOperateUI(false); }

void CreateBackpackFrameCropBtn_OnClick() { OpenCategory(CreateCategory::Crop); }
void CreateBackpackFrameMachineBtn_OnClick() { OpenCategory(CreateCategory::Machine); }
void CreateBackpackFrameCommonBtn_OnClick() { OpenCategory(CreateCategory::Common); }
void CreateBackpackFrameMineralBtn_OnClick() { OpenCategory(CreateCategory::Mineral); }

}  // namespace

// Needs a picked item. If the bar holds that item already, GetShortcutItem has taken its slot in
// hand and the tapped slot stays as it is. The pick is dropped either way, so each pick places at
// most one item.
void PutPaletteItem(Frame* button, GridIndex grid) {
  if (GetShortcutItem(paletteState.selectCreateItemId).empty()) {
    CurMainPlayer->setItem(paletteState.selectCreateItemId, grid);
    CurMainPlayer->setCurShortcut(grid - SHORTCUT_START_INDEX);
    StartSwapBlink(button->GetName());
  }
  HideCreateBoxItemBoxTexture();
}

void RegisterPalette(Registry& registry) {
  state = {};
  paletteState = {};
  AddSlotOwner({.family = kFamily, .tap = PickItem, .clearPicks = HideCreateBoxItemBoxTexture});
  VORN_BIND(registry, CreateBackpackFrame_OnLoad);
  VORN_BIND(registry, CreateBackpackFrame_OnShow);
  VORN_BIND(registry, CreateBackpackFrame_OnHide);
  registry.bind<PressCloseIcon>("CreateBackpackFrameCloseBtn_OnMouseDown");
  registry.bind<ReleaseCloseIcon>("CreateBackpackFrameCloseBtn_OnMouseUp");
  registry.bind<CloseOwnScreen>("CreateBackpackFrameCloseBtn_OnClick");
  VORN_BIND(registry, CreateBackpackFrameCropBtn_OnClick);
  VORN_BIND(registry, CreateBackpackFrameMachineBtn_OnClick);
  VORN_BIND(registry, CreateBackpackFrameCommonBtn_OnClick);
  VORN_BIND(registry, CreateBackpackFrameMineralBtn_OnClick);
}

}  // namespace vorn::mobile
