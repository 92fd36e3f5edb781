// The shortcut bar, which also answers the host's wish to hide the whole interface.
#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/desktop/front_end.h"
#include "ui/desktop/slots.h"
#include "ui/shared/chat.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// The slots are spread evenly from the first one's left edge to the last one's.
constexpr int kFirstSlotLeft = 125, kSlotSpan = 611, kSlotTop = 66;

// What a request to hide the interface hides. Not the death window: nothing would bring it back, and a
// dead player needs it.
constexpr std::string_view kHiddenWithInterface[] = {
    "PlayerStatusFrame", "ShotcutFrame",    "BackpackGrids",    "ItemTipsFrame",      "BackpackFrame",
    "PopupUIBlackFrame", "ChatInputFrame",  "ChatContentFrame", "CraftingTableFrame", "EquipFrame",
    "FurnaceFrame",      "GameOptionFrame", "StorageBoxFrame"};

struct State {
  int ShortCut_SelectedIndex = -1;  // from 0; -1 none
} state;

// Null for a slot that the bar lacks.
Frame* SlotButton(int index) {
  return index >= 0 && index < MAX_SHORTCUT ? Ui("ToolShortcut", index + 1) : nullptr;
}

void ShortCutFrame_UpdateOneGrid(GridIndex grid) {
  const int index = grid < SHORTCUT_START_INDEX ? grid : grid - SHORTCUT_START_INDEX;
  if (const Frame* button = SlotButton(index)) PaintSlot(button->GetName(), grid);
  if (index == state.ShortCut_SelectedIndex) ClientCurGame->setCurToolID(ClientBackpack->getGridItem(grid));
}

void ShortCutFrame_UpdateAllGrids() {
  for (int index = 0; index < MAX_SHORTCUT; ++index)
    ShortCutFrame_UpdateOneGrid(SHORTCUT_START_INDEX + index);
}

void ShortCutFrame_Selected(int index) {
  if (const Frame* earlier = SlotButton(state.ShortCut_SelectedIndex))
    Ui(earlier, "ContentBoxTexture")->Hide();
  state.ShortCut_SelectedIndex = index;
  if (const Frame* button = SlotButton(index)) Ui(button, "ContentBoxTexture")->Show();
}

void setUIState(bool isHide) {
  if (!isHide) return Show("ShotcutFrame", "PlayerStatusFrame");
  HideDeclared(kHiddenWithInterface);
  ResumePlay();  // no key could close a window that is already gone
}

void ShortCutFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GE_BACKPACK_CHANGE, GE_SHORTCUT_SELECTED, GE_HIDE_UI);
  for (int index = 0; index < MAX_SHORTCUT; ++index) {
    const int left = kFirstSlotLeft + kSlotSpan * index / (MAX_SHORTCUT - 1);
    PlaceAt(SlotButton(index), self, left, kSlotTop);
  }
}

void ShortCutFrame_OnEvent(EventId event) {
  const EventBody& body = CurEventBody();
  if (event == GE_SHORTCUT_SELECTED) {
    ShortCutFrame_Selected(body.shortcut.selectgrid);
  } else if (event == GE_HIDE_UI) {
    setUIState(body.uiHide.isHide);
    IsHideUI = body.uiHide.isHide;
  } else if (body.backpack.grid_index < 0) {
    ShortCutFrame_UpdateAllGrids();
  } else if (IsGridIndexType(body.backpack.grid_index, SHORTCUT_START_INDEX)) {
    ShortCutFrame_UpdateOneGrid(body.backpack.grid_index);
  }
}

}  // namespace

void RegisterShortcutBar(Registry& registry) {
  state = {};
  VORN_BIND(registry, ShortCutFrame_OnLoad);
  VORN_BIND(registry, ShortCutFrame_OnEvent);
}

}  // namespace vorn::desktop
