// Choosing a product and making it, on either crafting screen.
#include "ui/mobile/items/craft_page.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "host/client_backpack.h"
#include "host/client_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Fills a crafting screen from the host's grids, keeps the player's choice and makes the product
// on a tap or a hold. A screen describes itself in a CraftPageSetup, loads its slots with
// LoadCraftPage and hands the resulting CraftPage to the other functions. The choice lives in that
// page, while the press on a make button is one state that the screens share. Changes of the
// choice go through SetChoice, which has the host update the preview before it is painted. When
// the bags change, the screen calls RefreshCraftPage, which updates the list and finds the choice
// in it again.
constexpr StringId kNothingChosen{35};
constexpr StringId kLacking{61};
constexpr StringId kMade{62};
constexpr StringId kProductsLabel{3007};
constexpr StringId kMaterialsLabel{3008};

constexpr int kProductColumns = 5;
constexpr double kRepeatSeconds = 0.5;
constexpr double kLackingBubbleY = 65;
constexpr double kProductRingSize = 100;

// The press on a make button.
struct State {
  double frontTime = 0;  // the seconds held at the last batch
  // Set once a hold has come to a batch, so that the click on release doesn't make one more.
  bool IsMakeLongPress = false;
} state;

void PaintRecipeSlots(std::span<const Slot> slots) {
  for (const Slot& slot : slots) {
    UpdateCratingItemIconCount(slot.icon, slot.count, slot.duration, GridOf(slot.button), slot.lack);
  }
}

void PaintPreview(const CraftPage& page) {
  PaintRecipeSlots(page.materials);
  PaintRecipeSlots({&page.result, 1});
  const GridIndex result = GridOf(page.result.button);
  // An empty result leaves the button's shade as it was.
  if (ClientBackpack->getGridItem(result) != 0) {
    Ui(page.setup->panel, "MakeBtnNormal")->SetGray(!ClientBackpack->getGridEnough(result));
  }
}

void UpdateProductTips(const CraftPage& page, GridIndex grid) {
  Frame *name = Ui(page.setup->panel, "Name"), *desc = Ui(page.setup->panel, "ItemDesc");
  const ItemId item = grid == kNoGrid ? 0 : ClientBackpack->getGridItem(grid);
  if (item == 0) {
    name->SetText("");
    desc->Clear();
  } else if (const ItemDef* def = DefMgr->getItemDef(item)) {
    name->SetText(ClientBackpack->getGridItemName(grid));
    page.setup->describe(desc, def->Desc);
  }
}

// Makes what a grid of the list holds the choice; `kNoGrid` chooses nothing, and the host is then told
// `unchosen` in place of the choice's enough flag.
void SetChoice(CraftPage& page, GridIndex grid, int unchosen = 0) {
  const bool chosen = grid != kNoGrid;
  // A chosen grid must be one that a slot of the product list shows, as the slot found is used at
  // once.
  chosen ? SetOnclikItemBoxTexture(SlotShowing(page.products, grid)->button->GetName())
         : HidePickFrames(page.products);
  page.selectProductId = chosen ? ClientBackpack->getGridItem(grid) : 0;
  page.productSortId = chosen ? ClientBackpack->getGridSortId(grid) : 0;
  // PaintPreview reads the preview's grids, so the host has to update them first.
  ClientBackpack->updateCraftContainer(page.productSortId, page.setup->previewBase,
                                       chosen ? int{ClientBackpack->getGridEnough(grid)} : unchosen);
  PaintPreview(page);
  UpdateProductTips(page, grid);
}

// The tutorial.

// The grid of the lesson's product, while the player has the materials for it.
GridIndex MakeableGoal(const CraftPage& page) {
  const GridIndex grid = FindProduct(page, page.setup->lesson.goal, 0);
  return grid != kNoGrid && ClientBackpack->getGridEnough(grid) ? grid : kNoGrid;
}

void PointAtProduct(const CraftLesson& lesson, GridIndex grid, double rowPitch) {
  // With five columns, the grid 7 places after the list's first is in column 2, row 1. On the
  // crafting table that puts the finger at x = 240 + 2 * 92 = 424 and y = 115 + 1 * 94 = 209.
  const int column = (grid - lesson.list) % kProductColumns, row = (grid - lesson.list) / kProductColumns;
  SetGuideFingerInfo({.x = lesson.firstX + column * lesson.columnPitch,
                      .y = lesson.firstY + row * rowPitch,
                      .ringSize = kProductRingSize});
}

void GuideAfterTap(const CraftPage& page, GridIndex tapped) {
  const CraftLesson& lesson = page.setup->lesson;
  const GridIndex goal = FindProduct(page, lesson.goal, 0);
  if (goal == kNoGrid) return;
  if (!ClientBackpack->getGridEnough(goal)) return Hide("GuideFingerFrame");
  // Grids are compared, not items: the goal listed again under a second recipe still sends the
  // finger back to the first.
  tapped == goal ? SetGuideFingerInfo(lesson.onMakeButton)
                 : PointAtProduct(lesson, goal, lesson.rowPitchAfterTap);
}

void GuideAfterChange(const CraftPage& page, bool wasMakeable) {
  const CraftLesson& lesson = page.setup->lesson;
  const GridIndex goal = MakeableGoal(page);
  // Many changes of the bags don't matter to the lesson. The bubble and finger are redone only
  // when the goal has just become makeable or has just stopped being so.
  if ((goal != kNoGrid) == wasMakeable) return;
  HideGuideFingerFrame();
  if (goal == kNoGrid) return ShowGuideBubble(kLackingBubbleY, lesson.lackingText);
  InviteToMake(lesson, goal);
}

// Making.

// The name of the first material that is lacking.
std::optional<std::string> CheckIsLackItem(const CraftPage& page) {
  for (const Slot& material : page.materials) {
    const GridIndex grid = GridOf(material.button);
    if (ClientBackpack->getGridItem(grid) != 0 && !ClientBackpack->getGridEnough(grid)) {
      return ClientBackpack->getGridItemName(grid);
    }
  }
  return std::nullopt;
}

void Refuse(std::string_view reason) {
  ShowGameTips(reason, TipKind::Cross);
  PlayUiSound("sounds/ui/info/crafting_error.ogg");
}

void MakeProduct(const CraftPage& page) {
  if (page.setup->makingHidesCard) HideItemCard();
  if (!CurMainPlayer) return;
  // With nothing chosen the product is 0, for which FindProduct answers `kNoGrid`.
  if (FindProduct(page, page.selectProductId, page.productSortId) == kNoGrid)
    return ShowGameTips(kNothingChosen);
  if (const auto material = CheckIsLackItem(page)) return Refuse(Str(kLacking) + *material);
  // Lacking materials were ruled out above, so a failure here is reported as full bags.
  if (!CurMainPlayer->craftItem(page.productSortId)) return Refuse(kBagsAreFull);

  const GridIndex result = GridOf(page.result.button);
  // Name and number come from the preview's result slot, not from what reached the bags.
  ShowGameTips(fmt::format("{}{}×{}", Str(kMade), ClientBackpack->getGridItemName(result),
                           ClientBackpack->getGridNum(result)),
               TipKind::Tick);
  PlayOnce(Ui(page.setup->panel, "Effect"));
  PlayUiSound("sounds/ui/info/crafting_success.ogg");

  const CraftLesson& lesson = page.setup->lesson;
  // The item alone counts, so the goal passes the step whichever of its recipes was used.
  if (AtGuideStep(lesson.step) && page.selectProductId == lesson.goal) {
    hooks.AddGuideTaskCurNum(lesson.stageStart, 1);
    PassGuideStep(lesson.step);
  }
}

// A press that slid off the button ended without a tap.
void MakeBtn_OnMouseDown() { state = {}; }

}  // namespace

void InviteToMake(const CraftLesson& lesson, GridIndex goal) {
  ShowGuideBubble(lesson.readyBubbleY, lesson.readyText, lesson.readyVoice);
  PointAtProduct(lesson, goal, lesson.rowPitch);
}

CraftPage LoadCraftPage(const CraftPageSetup& setup) {
  // The page keeps a pointer to the setup, which must outlive it.
  return {.setup = &setup,
          .products = FindSlots(setup.products, kProductListSize),
          .materials = FindSlots(fmt::format("{}StuffGrid", setup.panel), setup.materialCount),
          .result = FindSlot(Ui(setup.panel, "MakeResult"))};
}

void LabelCraftPage(const CraftPageSetup& setup) {
  Ui(setup.panel, "LeftTips")->SetText(Str(kProductsLabel));
  Ui(setup.panel, "RightTips")->SetText(Str(kMaterialsLabel));
}

GridIndex FindProduct(const CraftPage& page, ItemId product, int recipe) {
  if (product == 0) return kNoGrid;
  for (const Slot& slot : page.products) {
    const GridIndex grid = GridOf(slot.button);
    if (ClientBackpack->getGridItem(grid) != product) continue;
    // If a product is listed under recipe 12 and then 40, asking for 40 gives the second grid, and
    // asking for 0 gives the first.
    if (recipe <= 0 || ClientBackpack->getGridSortId(grid) == recipe) return grid;
  }
  return kNoGrid;
}

void RedrawCraftPage(CraftPage& page) {
  PaintRecipeSlots(page.products);
  // An updated list may show the product in another grid, so it is looked up by item and recipe.
  SetChoice(page, FindProduct(page, page.selectProductId, page.productSortId));
}

void RefreshCraftPage(CraftPage& page, GridIndex list) {
  if (!IsShown(page.setup->panel)) return;
  const bool teaching = AtGuideStep(page.setup->lesson.step) && list == page.setup->lesson.list;
  // This has to be read before the list is updated, since GuideAfterChange compares the state
  // before with the state after.
  const bool wasMakeable = teaching && MakeableGoal(page) != kNoGrid;
  ClientBackpack->updateProductContainer(list);
  RedrawCraftPage(page);
  if (teaching) GuideAfterChange(page, wasMakeable);
}

void ChooseProduct(CraftPage& page, Frame* button, GridIndex grid) {
  if (AtGuideStep(page.setup->lesson.step)) GuideAfterTap(page, grid);
  // An empty grid goes through here too: it stores product 0, which clears the name and
  // description.
  SetChoice(page, grid);
  if (ClientBackpack->getGridItem(grid) == 0) return HideItemCard();
  SetMTipsInfo(grid, button->GetName());
}

// A choice that RedrawCraftPage drops reports 0 to the host instead of this mark.
void ClearCraftChoice(CraftPage& page) { SetChoice(page, kNoGrid, page.setup->emptiedMark); }

void TapMakeButton(CraftPage& page) {
  // The exchange reads and resets the press in one go, so the click that ends a hold makes nothing
  // and the next press starts afresh.
  if (!std::exchange(state, {}).IsMakeLongPress) MakeProduct(page);
}

void HoldMakeButton(CraftPage& page, double seconds) {
  // `seconds` counts from the start of the press. At 0.3 nothing happens; at 0.51 the first batch
  // is made and the time noted, so the next has to wait until after 1.01.
  if (seconds - state.frontTime <= kRepeatSeconds) return;
  // The time is noted before the attempt, so a refused batch also waits half a second before it is
  // tried again.
  state = {.frontTime = seconds, .IsMakeLongPress = true};
  MakeProduct(page);
}

void RegisterCraftPage(Registry& registry) {
  state = {};
  VORN_BIND(registry, MakeBtn_OnMouseDown);
}

}  // namespace vorn::mobile
