// The make page: the recipes of two by two, which need no crafting table.
#include "ui/mobile/items/make_page.h"

#include "host/client_backpack.h"
#include "host/registry.h"
#include "ui/mobile/items/craft_page.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/item_tip.h"
#include "ui/mobile/items/slot_input.h"

namespace vorn::mobile {
namespace {

constexpr int MINICRAFT_GRID_MAX = 5;  // the materials, then the result
constexpr Color kDescColor{118, 67, 0};
constexpr StringId kGatherForTable{300};
constexpr StringId kMakeTheTable{301};

// LoadCraftPage and LabelCraftPage get the page's layout from here. Of the 5 grids the last is the
// result, which leaves 5 - 1 = 4 materials. The object has static storage, so the reference that
// TableLesson hands out stays valid.
constexpr CraftPageSetup kSetup{
    .panel = "BackpackFrameMakeFrame",
    .products = "DiduProductBoxItem",
    .previewBase = MINICRAFT_START_INDEX,
    .materialCount = MINICRAFT_GRID_MAX - 1,
    .emptiedMark = 1,
    .makingHidesCard = true,
    .describe = [](Frame* view, const std::string& description) { view->SetText(description, kDescColor); },
    .lesson = {.step = GuideStep::MakeTable,
               .goal = kCraftingTableItem,
               .stageStart = GuideStep::OpenBackpack,
               .list = PRODUCT_LIST_TWO_INDEX,
               .lackingText = kGatherForTable,
               .readyText = kMakeTheTable,
               .readyBubbleY = 30,
               .readyVoice = 9,
               .firstX = 200,
               .firstY = 150,
               .columnPitch = 106,
               .rowPitch = 106,
               .rowPitchAfterTap = 106,
               .onMakeButton = {.x = 1117, .y = 410, .ringSize = 100}}};

struct State {
  CraftPage page;
} state;

void HideMakeFrameAllItemBoxTexture() { HidePickFrames(state.page.products); }

void TapProduct(Frame* button, GridIndex grid) { ChooseProduct(state.page, button, grid); }

// The card goes first, so that the material's tip does not share the screen with the card of a
// product tapped before. ShowGridTip shows nothing for a grid without a name.
void TapMaterial(Frame* /*button*/, GridIndex grid) {
  HideItemCard();
  ShowGridTip(grid);
}

void MakeFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_BACKPACK_CHANGE);
  state.page = LoadCraftPage(kSetup);
  LabelCraftPage(kSetup);
}

// Starts without a chosen product each time the page opens. The backpack's list of two by two is
// updated before RedrawCraftPage runs, so that the redraw comes after the list is current.
void MakeFrame_OnShow() {
  state.page.selectProductId = 0;
  state.page.productSortId = 0;
  ClientBackpack->updateProductContainer(PRODUCT_LIST_TWO_INDEX);
  RedrawCraftPage(state.page);
  if (AtGuideStep(GuideStep::ChooseMakeTab)) PassGuideStep(GuideStep::ChooseMakeTab);
}

void MakeFrame_OnEvent() { RefreshCraftPage(state.page, PRODUCT_LIST_TWO_INDEX); }

void PackFrameMakeBtn_OnClick() { TapMakeButton(state.page); }

void PackFrameMakeBtn_OnMouseDownUpdate(double seconds) { HoldMakeButton(state.page, seconds); }

}  // namespace

GridIndex CheckProductId(ItemId product, int recipe) { return FindProduct(state.page, product, recipe); }

// Leaving during the table lesson sends the tutorial back to ChooseMakeTab, and MakeFrame_OnShow
// passes that step when the page opens again. So a player who closes the page early picks the
// lesson up at the tab.
void MakeFrame_OnHide() {
  ClearCraftChoice(state.page);
  HideItemCard();
  if (AtGuideStep(GuideStep::MakeTable)) {
    HideGuideFingerFrame();
    RepeatGuideSteps(GuideStep::ChooseMakeTab, GuideStep::ChooseMakeTab);
  }
}

const CraftLesson& TableLesson() { return kSetup.lesson; }

void RegisterMakePage(Registry& registry) {
  // Must run before MakeFrame_OnLoad, as the reset would throw away the page that LoadCraftPage
  // returned.
  state = {};
  AddSlotOwner({.family = "DiduProduct", .tap = TapProduct, .clearPicks = HideMakeFrameAllItemBoxTexture});
  AddSlotOwner({.family = "MakeFrameStuffGrid", .tap = TapMaterial});
  VORN_BIND(registry, MakeFrame_OnLoad);
  VORN_BIND(registry, MakeFrame_OnShow);
  VORN_BIND(registry, MakeFrame_OnHide);
  VORN_BIND(registry, MakeFrame_OnEvent);
  VORN_BIND(registry, PackFrameMakeBtn_OnClick);
  VORN_BIND(registry, PackFrameMakeBtn_OnMouseDownUpdate);
}

}  // namespace vorn::mobile
