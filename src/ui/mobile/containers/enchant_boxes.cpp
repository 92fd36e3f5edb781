// The enchanting screen's lists of candidates for its two slots.
#include <algorithm>

#include "host/client_backpack.h"
#include "host/registry.h"
#include "ui/mobile/containers/enchant.h"
#include "ui/mobile/containers/station.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Fills the candidate lists of both slots from the bags and the worn equipment. LoadEnchantBoxes
// has to find the slots before a painter runs, because the painters index straight into them.
// Random enchanting uses one list and fusing uses two, of which the bottom one depends on the main
// item and so must be filled again when that item changes.
constexpr int ENCHANT_GRID_MAX = 40;

struct State {
  SlotList random, top, bottom;
} state;

// The bags first, and then what is worn.
std::vector<GridIndex> Candidates(GridFilter listed) {
  std::vector<GridIndex> grids = BagGrids(listed);
  for (GridIndex grid = EQUIP_START_INDEX; grid < EQUIP_START_INDEX + kEquipGridCount; ++grid) {
    if (listed(grid)) grids.push_back(grid);
  }
  return grids;
}

// The comparisons count as 0 or 1, so a stack of 3 with one item placed as the main item shows 2.
int UnplacedCount(GridIndex grid) {
  const int placed = (grid == enchantState.destGridIndex) + (grid == enchantState.fromGridIndex);
  return ClientBackpack->getGridNum(grid) - placed;
}

bool IsEnchanted(GridIndex grid) { return ClientBackpack->getGridEnchantNum(grid) > 0; }

bool IsEnchantable(GridIndex grid) {
  const ItemDef* def = DefMgr->getItemDef(ClientBackpack->getGridItem(grid));
  return def && def->EnchantTag > 0;
}

// An enchanted book passes for a main item of whatever type, while a tool must match it in both
// Type and StuffType. The null checks come first because the last line reads through these
// pointers.
bool FusesIntoMainItem(GridIndex grid) {
  const ItemId item = ClientBackpack->getGridItem(grid), main = MainEnchantItem();
  const ItemDef *def = DefMgr->getItemDef(item), *mainDef = DefMgr->getItemDef(main);
  const ToolDef *tool = DefMgr->getToolDef(item), *mainTool = DefMgr->getToolDef(main);
  if (!def || !tool || !mainDef || !mainTool || !IsEnchanted(grid)) return false;
  return item == kEnchantedBook || (tool->Type == mainTool->Type && def->StuffType == mainDef->StuffType);
}

}  // namespace

void LoadEnchantBoxes() {
  state.random = FindSlots("EnchantRandomBoxItem", ENCHANT_GRID_MAX);
  state.top = FindSlots("EnchantTopBoxItem", ENCHANT_GRID_MAX);
  state.bottom = FindSlots("EnchantBottomBoxItem", ENCHANT_GRID_MAX);
}

// A placed item leaves a gap, so that the others stay under the player's finger.
void UpdateEnchantBoxGrid() {
  Ui("EnchantRandomBox")->SetShown(!IsFusing());
  Ui("EnchantTopBox")->SetShown(IsFusing());
  Ui("EnchantBottomBox")->SetShown(IsFusing());
  std::vector<GridIndex> grids = Candidates(IsEnchantable);
  // Enchanted items move to the front, and the stable form keeps the bags ahead of worn items
  // within both groups.
  std::stable_partition(grids.begin(), grids.end(), IsEnchanted);
  // Pads with kNoGrid or cuts to the slot count, so the loop can index every slot and repaints
  // those left over.
  grids.resize(ENCHANT_GRID_MAX, kNoGrid);
  const SlotList& slots = IsFusing() ? state.top : state.random;
  for (int i = 0; i < ENCHANT_GRID_MAX; ++i) {
    SetGridOf(slots[i].button, grids[i]);
    PaintVirtualSlot(slots[i], grids[i], UnplacedCount(grids[i]));
  }
}

void UpdateEnchantBottomBoxGrid() {
  FillRemainders(state.bottom, Candidates(FusesIntoMainItem), UnplacedCount);
}

void HideEnchantAllBoxTexture() {
  for (const SlotList* slots : {&state.random, &state.top, &state.bottom}) HidePickFrames(*slots);
}

void RegisterEnchantBoxes(Registry& /*registry*/) { state = {}; }

}  // namespace vorn::mobile
