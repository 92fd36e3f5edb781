// The crafting table: the recipes of three by three, in four categories.
#include "ui/mobile/items/crafting_table.h"

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/items/craft_page.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/item_tip.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Runs the crafting table's screen, where four tabs share one set of product slots and the craft
// page does the choosing and making. CraftingFrame_OnLoad has to run before the rest, because it
// finds the slots that they paint. Opening the screen and pressing a tab both lead to
// OpenCategory, which clears the choice, has the host fill the list and points the slots at its
// grids. From then on a tap on a product changes the choice, and a change of the bags repaints the
// open category.
constexpr int CRAFT_GRID_MAX = 10;  // the materials, then the result
constexpr StringId kGatherForPickaxe{302};
constexpr StringId kMakeThePickaxe{303};

struct Category {
  std::string_view tab;
  GridIndex list;
};

constexpr Category kCategories[] = {{"CraftingTableFrameCommonBtn", COMMON_PRODUCT_LIST_INDEX},
                                    {"CraftingTableFrameEquipBtn", EQUIP_PRODUCT_LIST_INDEX},
                                    {"CraftingTableFrameBuildBtn", BUILD_PRODUCT_LIST_INDEX},
                                    {"CraftingTableFrameMachineBtn", MACHINE_PRODUCT_LIST_INDEX}};

// The lesson's goal belongs to the common list. RefreshCraftPage and OpenCategory guide the player
// to it only while that list is open.
constexpr CraftPageSetup kSetup{
    .panel = "CraftingTableFrameCraftingFrame",
    .products = "NormalProductBoxItem",
    .previewBase = CRAFT_START_INDEX,
    .materialCount = CRAFT_GRID_MAX - 1,
    .emptiedMark = -1,
    .makingHidesCard = false,
    .describe = [](Frame* view, const std::string& text) { view->SetText(WithoutFirstColor(text)); },
    .lesson = {.step = GuideStep::MakePickaxe,
               .goal = kWoodenPickaxeItem,
               .stageStart = GuideStep::ChooseTable,
               .list = COMMON_PRODUCT_LIST_INDEX,
               .lackingText = kGatherForPickaxe,
               .readyText = kMakeThePickaxe,
               .readyBubbleY = 65,
               .readyVoice = 14,
               .firstX = 240,
               .firstY = 115,
               .columnPitch = 92,
               .rowPitch = 94,
               .rowPitchAfterTap = 92,
               .onMakeButton = {.x = 1080, .y = 435, .ringSize = 120}}};

struct State {
  CraftPage page;
  // The open category, kept so that a change of the bags can refresh the right list.
  GridIndex list = COMMON_PRODUCT_LIST_INDEX;
} state;

void HideCraftingFrameAllItemBoxTexture() { HidePickFrames(state.page.products); }

void CraftingTableSetClientID(GridIndex list) {
  // Stored first, because the loop below counts `list` up.
  state.list = list;
  ClientBackpack->updateProductContainer(list);
  // The first slot gets the list's first grid, the next one the grid after it, and so on.
  // RedrawCraftPage reads the grids through the buttons, so they must be set before it runs.
  for (const Slot& slot : state.page.products) SetGridOf(slot.button, list++);
  RedrawCraftPage(state.page);
}

void OpenCategory(GridIndex list) {
  // Cleared while the old list is still in place, so the redraw finds no product to follow and the
  // new category opens with nothing chosen.
  ClearCraftChoice(state.page);
  for (const Category& category : kCategories) SetTabSelected(Ui(category.tab), category.list == list);
  CraftingTableSetClientID(list);
  Ui("NormalProductBox")->resetOffsetPos();
  HideItemCard();
  if (!AtGuideStep(GuideStep::MakePickaxe)) return;
  // A finger aimed at a product of one list would point at something else in another. It goes at
  // each change of category, and the guide comes back only on the goal's list.
  HideGuideFingerFrame();
  if (list == kSetup.lesson.list) hooks.ShowCurNoviceGuideTask();
}

void CraftingTableFrameCommonBtn_OnClick() { OpenCategory(COMMON_PRODUCT_LIST_INDEX); }
void CraftingTableFrameEquipBtn_OnClick() { OpenCategory(EQUIP_PRODUCT_LIST_INDEX); }
void CraftingTableFrameBuildBtn_OnClick() { OpenCategory(BUILD_PRODUCT_LIST_INDEX); }
void CraftingTableFrameMachineBtn_OnClick() { OpenCategory(MACHINE_PRODUCT_LIST_INDEX); }

void CraftingTableFrame_OnLoad() { LabelCraftPage(kSetup); }

void CraftingTableFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  if (AtGuideStep(GuideStep::OpenTable)) {
    Hide("GuideTipsFrame");
    // Completed before OpenCategory runs, as that one checks for the MakePickaxe step and shows
    // its guide.
    CompleteGuideStep(GuideStep::OpenTable);
    ClientCurGame->stopEffect();
  }
  SuspendEatingHint();
  OpenCategory(COMMON_PRODUCT_LIST_INDEX);
}

void CraftingTableFrame_OnHide() {
  ClearCraftChoice(state.page);
  ClientCurGame->setOperateUI(false);
  HideItemCard();
  if (AtGuideStep(GuideStep::MakePickaxe)) {
    HideGuideFingerFrame();
    // Leaving before the pickaxe is made takes the lesson back to opening the table.
    RepeatGuideSteps(GuideStep::OpenTable, GuideStep::OpenTable);
  }
  ResumeEatingHint();
}

void CraftingFrame_OnLoad(Frame* self) {
  // No other event is registered here, so CraftingFrame_OnEvent doesn't ask which one came.
  self->RegisterEvent(GE_BACKPACK_CHANGE);
  state.page = LoadCraftPage(kSetup);
}

void CraftingFrame_OnEvent() { RefreshCraftPage(state.page, state.list); }

void CraftingFrameMakeBtn_OnClick() { TapMakeButton(state.page); }

void CraftingFrameMakeBtn_MouseDownUpdate(double seconds) { HoldMakeButton(state.page, seconds); }

void TapProduct(Frame* button, GridIndex grid) { ChooseProduct(state.page, button, grid); }

// A material only explains itself; the chosen product stays.
void TapMaterial(Frame* /*button*/, GridIndex grid) { ShowGridTip(grid); }

}  // namespace

GridIndex CheckNormalProductId(ItemId product, int recipe) {
  return FindProduct(state.page, product, recipe);
}

std::string WithoutFirstColor(std::string text) {
  constexpr std::size_t kCodeLength = 8;  // "#cRRGGBB"
  constexpr std::size_t kDigitsAt = 2;    // after "#c"
  std::size_t at = text.find('#');
  // Only the first '#' is looked at. In "#1 #cff0000axe" it begins no code, so the text comes back
  // whole.
  if (at == std::string::npos) return text;
  const std::string code = text.substr(at, kCodeLength);
  // The length is tested first, so code[1] is read only when it exists.
  if (code.size() < kCodeLength || code[1] != 'c' ||
      code.find_first_not_of("0123456789abcdefABCDEF", kDigitsAt) != std::string::npos) {
    return text;
  }
  // Erasing pulls the rest of the text up to `at`, so the search goes on from there.
  // "#cff0000Wood#cff0000en#c00ff00 axe" becomes "Wooden#c00ff00 axe": other codes stay, and so
  // does the same colour written in other letter case.
  for (; at != std::string::npos; at = text.find(code, at)) text.erase(at, kCodeLength);
  return text;
}

const CraftLesson& PickaxeLesson() { return kSetup.lesson; }

void RegisterCraftingTable(Registry& registry) {
  // This drops the loaded slots as well, so CraftingFrame_OnLoad has to run after it.
  state = {};
  AddSlotOwner(
      {.family = "NormalProduct", .tap = TapProduct, .clearPicks = HideCraftingFrameAllItemBoxTexture});
  // The material buttons are named after the panel plus "StuffGrid", and that name contains this
  // family.
  AddSlotOwner({.family = "CraftingFrameStuffGrid", .tap = TapMaterial});
  VORN_BIND(registry, CraftingTableFrame_OnLoad);
  VORN_BIND(registry, CraftingTableFrame_OnShow);
  VORN_BIND(registry, CraftingTableFrame_OnHide);
  registry.bind<PressCloseIcon>("CraftingTableFrameCloseBtn_OnMouseDown");
  registry.bind<ReleaseCloseIcon>("CraftingTableFrameCloseBtn_OnMouseUp");
  registry.bind<CloseOwnScreen>("CraftingTableFrameCloseBtn_OnClick");
  VORN_BIND(registry, CraftingTableFrameCommonBtn_OnClick);
  VORN_BIND(registry, CraftingTableFrameEquipBtn_OnClick);
  VORN_BIND(registry, CraftingTableFrameBuildBtn_OnClick);
  VORN_BIND(registry, CraftingTableFrameMachineBtn_OnClick);
  VORN_BIND_NOTHING(registry, CraftingTableFrameCommonCoverBtn_OnClick);
  VORN_BIND_NOTHING(registry, CraftingTableFrameEquipCoverBtn_OnClick);
  VORN_BIND_NOTHING(registry, CraftingTableFrameBuildCoverBtn_OnClick);
  VORN_BIND_NOTHING(registry, CraftingTableFrameMachineCoverBtn_OnClick);
  VORN_BIND(registry, CraftingFrame_OnLoad);
  VORN_BIND(registry, CraftingFrame_OnEvent);
  VORN_BIND(registry, CraftingFrameMakeBtn_OnClick);
  VORN_BIND(registry, CraftingFrameMakeBtn_MouseDownUpdate);
}

}  // namespace vorn::mobile
