// The mouse on item slots: pick, halve, put, swap, spread and shift-move, and the name under the cursor.
#include "ui/desktop/slot_mouse.h"

#include <algorithm>
#include <span>
#include <vector>

#include "host/client_backpack.h"
#include "host/equipment.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/desktop/slots.h"
#include "ui/shared/frames.h"
#include "ui/shared/gear.h"

namespace vorn::desktop {
namespace {

// Turns presses, moves and releases over slots into item moves to and from the hand, which is a
// grid like the others. A press with an empty hand picks up; a press with a full one starts a list
// of slots, and slots entered with the button held join it and get their share at once. The
// release then looks at the list: one slot means a plain put, several mean the work is done, and
// none may mean a swap. The slot under the cursor is shared through slotMouse.
constexpr int kTipOffset = 50;  // up and to the right of the cursor
constexpr GridIndex kHand = MOUSE_PICKITEM_INDEX;
constexpr auto kWornKinds = std::span(EquipSlotTypes).first<kEquipSlotCount>();  // no cape

struct PutItemRecord {
  GridIndex grid;
  int PutItemOriginNum;  // what it held before the spread
};

struct State {
  std::vector<PutItemRecord> PutItemRecords;  // in the order the mouse reached them; empty outside a spread
  int PutItemTotalItemNum = 0;                // what the hand held when the spread began
} state;

int CountIn(GridIndex grid) { return ClientBackpack->getGridNum(grid); }

GridIndex ToolType2EquipSlot(ToolKind kind) { return GridTaking(kind, kWornKinds, EQUIP_START_INDEX); }

// An item that can't be worn maps to kNoGrid, which equals no real slot, so it fits nowhere among
// the equipment.
bool CanPutEquipItem(GridIndex grid) {
  return ToolType2EquipSlot(ClientBackpack->getGridToolType(kHand)) == grid;
}

bool TakesHeldItem(GridIndex grid) {
  return ClientBackpack->canPutItem(grid) &&
         (!IsGridIndexType(grid, EQUIP_START_INDEX) || CanPutEquipItem(grid));
}

// False for an empty slot and for one with the same item: both can be added to, so no swap is
// needed.
bool HoldsAnotherItem(GridIndex grid) {
  return CountIn(grid) > 0 && ClientBackpack->getGridItem(grid) != ClientBackpack->getGridItem(kHand);
}

bool CanSwapMousePickItem(GridIndex grid) {
  return TakesHeldItem(grid) && CountIn(kHand) > 0 && HoldsAnotherItem(grid);
}

void UpdateItemtipsFrame(GridIndex grid) {
  // Also takes down a tip that is still up when a move has just emptied the slot.
  if (CountIn(grid) == 0) return UIFrameMgr->UIEndDrag("ItemTipsFrame");
  Frame* text = Ui("ItemTipsFrameText");
  text->Clear();
  text->AddText(ClientBackpack->getGridItemName(grid), kWhite);
  text->SetDispPos(text->GetStartDispPos());
  UIFrameMgr->UIBeginDrag("ItemTipsFrame", kTipOffset, -kTipOffset, DragMode::Tip);
}

// Half a stack is rounded up.
void PickGridItem(GridIndex grid, bool half) {
  // Half of 5 is (5 + 1) / 2 = 3, and a single item is still picked up. An empty slot gives 0 and
  // nothing happens.
  const int count = half ? (CountIn(grid) + 1) / 2 : CountIn(grid);
  if (count > 0 && ClientBackpack->moveItem(grid, kHand, count)) UIFrameMgr->UIBeginDrag("MousePickItem");
}

void PutGridItem(GridIndex grid, bool justOne) {
  ClientBackpack->moveItem(kHand, grid, justOne ? 1 : CountIn(kHand));
  // Whatever the slot didn't take is still in the hand, and its picture stays with the cursor.
  if (CountIn(kHand) == 0) UIFrameMgr->UIEndDrag("MousePickItem");
}

void ShiftMoveItem(GridIndex grid) {
  const bool inBackpack = IsGridIndexType(grid, BACKPACK_START_INDEX);
  const GridIndex worn = ToolType2EquipSlot(ClientBackpack->getGridToolType(grid));
  // Something wearable in the backpack changes places with what is worn. Everything else goes from
  // the backpack to the shortcuts, or from any other grid to the backpack.
  if (inBackpack && worn != kNoGrid) return ClientBackpack->swapItem(grid, worn);
  ClientBackpack->shiftMoveItem(grid, inBackpack ? SHORTCUT_START_INDEX : BACKPACK_START_INDEX);
  UpdateItemtipsFrame(grid);
}

void AddPutItemRecord(GridIndex grid) {
  // A slot recorded twice would count twice in the division, and its second record would take
  // items already spread for its original ones.
  if (!TakesHeldItem(grid) || HoldsAnotherItem(grid) ||
      FindRow(state.PutItemRecords, &PutItemRecord::grid, grid))
    return;
  // The count must be taken before Spread gives the slot anything, as each later target is worked
  // out from it.
  state.PutItemRecords.push_back({grid, CountIn(grid)});
}

// Brings every recorded slot to its share, taking back what an earlier step gave beyond it.
void Spread(int share) {
  for (const auto& [grid, origin] : state.PutItemRecords) {
    // Say 9 are held, the first slot is empty and the second has 2. Two slots give a share of 4,
    // so they hold 4 and 6. A third slot lowers the share to 3: the first two give back 1 each,
    // which with the 1 left in the hand fills the third.
    const int lacking = origin + share - CountIn(grid);
    if (lacking < 0) ClientBackpack->moveItem(grid, kHand, -lacking);
    if (lacking <= 0) continue;
    ClientBackpack->moveItem(kHand, grid, lacking);
    // The hand has run out, so the spread ends here. Clearing the list invalidates the loop's
    // references, hence the return at once.
    if (share == 1 && CountIn(kHand) == 0) return state.PutItemRecords.clear();
  }
}

void ItemButton_MouseDown(Frame* self, Mouse mouse) {
  const std::optional<GridIndex> pressed = LayoutId(self, 0, kLastGridIndex);
  if (!pressed) return;
  const GridIndex grid = *pressed;
  // Drops a spread whose release never arrived.
  state.PutItemRecords.clear();
  if (mouse.shift) return ShiftMoveItem(grid);
  // Leaves the list empty, so the release of this same click doesn't put the stack back: the slot
  // is now empty or holds the same item, and neither allows a swap.
  if (CountIn(kHand) == 0) return PickGridItem(grid, mouse.button == MouseButton::Right);
  AddPutItemRecord(grid);
  // Taken once at the press. The hand shrinks as the spread goes on, but shares are always worked
  // out from this total.
  state.PutItemTotalItemNum = CountIn(kHand);
}

void ItemButton_MouseEnter(Frame* self, Mouse mouse) {
  const std::optional<GridIndex> entered = LayoutId(self, 0, kLastGridIndex);
  if (!entered) return;
  const GridIndex grid = slotMouse.CurSelectGridIndex = *entered;
  Ui(self, "ContentBoxTexture")->Show();
  if (state.PutItemRecords.empty()) return UpdateItemtipsFrame(grid);
  AddPutItemRecord(grid);
  if (mouse.leftHeld) {
    // 10 over three slots gives 3 each and leaves 1 in the hand. 2 over three would give 0, which
    // is raised to 1.
    Spread(std::max(state.PutItemTotalItemNum / static_cast<int>(state.PutItemRecords.size()), 1));
  } else if (mouse.rightHeld) {
    Spread(1);
  }
}

// A host may hand the release to the slot that was pressed, so the cursor says where it happened.
void ItemButton_MouseUp(Mouse mouse) {
  const GridIndex grid = slotMouse.CurSelectGridIndex;
  if (grid == kNoGrid) UIFrameMgr->UIEndDrag("ItemTipsFrame");  // a spread keeps it when it leaves a slot
  // A pressed slot with another item was refused by AddPutItemRecord, so an empty list here can
  // mean a swap.
  if (state.PutItemRecords.empty() && grid != kNoGrid && CanSwapMousePickItem(grid)) {
    ClientBackpack->swapItem(kHand, grid);
  } else if (state.PutItemRecords.size() == 1) {
    // Uses the recorded slot, not the one under the cursor: the left button puts the whole stack
    // there, the right one a single item.
    PutGridItem(state.PutItemRecords.front().grid, mouse.button == MouseButton::Right);
  }
  state.PutItemRecords.clear();
}

void ItemButton_MouseLeave(Frame* self) {
  slotMouse.CurSelectGridIndex = kNoGrid;
  Ui(self, "ContentBoxTexture")->Hide();
  if (state.PutItemRecords.empty()) UIFrameMgr->UIEndDrag("ItemTipsFrame");
}

}  // namespace

void PickCraftResultGrid(GridIndex grid) { PickGridItem(grid, false); }

void ReturnHeldItems() {
  state = {};
  for (const GridIndex bag : {BACKPACK_START_INDEX, SHORTCUT_START_INDEX}) {
    // The backpack is tried first, and the shortcuts get only what it left over.
    if (CountIn(kHand) > 0) ClientBackpack->shiftMoveItem(kHand, bag);
  }
  ThrowGrid(kHand);
  UIFrameMgr->UIEndDrag("MousePickItem");
}

void ThrowGrid(GridIndex grid) {
  // Without a player nothing is thrown and the stack stays in its grid.
  if (CurMainPlayer && CountIn(grid) > 0) CurMainPlayer->throwItem(FromGrid{grid}, CountIn(grid));
}

void RegisterSlotMouse(Registry& registry) {
  state = {};
  slotMouse = {};
  VORN_BIND_NOTHING(registry, ItemButton_Throw);
  VORN_BIND(registry, ItemButton_MouseDown);
  VORN_BIND(registry, ItemButton_MouseEnter);
  VORN_BIND(registry, ItemButton_MouseUp);
  VORN_BIND(registry, ItemButton_MouseLeave);
}

}  // namespace vorn::desktop
