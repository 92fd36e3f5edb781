// The enchanting screen, which enchants an item at random or fuses a second item's enchantments into it. It
// moves nothing: its two slots only remember a grid each.
#include "ui/mobile/containers/enchant.h"

#include <algorithm>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kRandomTitle{75};
constexpr StringId kMainItemsTitle{76};
constexpr StringId kSecondaryItemsTitle{77};
constexpr StringId kEnchantSucceeded{79};
constexpr StringId kNoItemPlaced{80};

// An even number, so that an icon which starts out shown is also shown after the last toggle.
constexpr int kPlacementToggles = 6;
constexpr int kGlitterIntervalMs = 120;

constexpr std::string_view kFusionOnlyFrames[] = {"EnchantFrameTitle2", "EnchantFrameTransparentBox2",
                                                  "EnchantFrameTransparentBox3", "EnchantFrameEnchantItem2",
                                                  "EnchantFrameArrow2"};

struct CloseIconLook {
  TexRect region;
  double width, height;
};

constexpr CloseIconLook kPressedCloseIcon{{396, 226, 33, 33}, 37, 37};
constexpr CloseIconLook kReleasedCloseIcon{{351, 222, 42, 43}, 47, 48};

struct State {
  // Found once when the frame loads. They hold the frames only; which grid each slot remembers is
  // in enchantState.
  Slot main, secondary;
  Frame* blinkingIcon = nullptr;
  int EnchantItemGridBlink = kPlacementToggles;  // toggles left
} state;

void PaintStars() { Ui("EnchantFrameStarText")->SetText(StarsHeld()); }

void UpdateEnchantItemGrid() {
  PaintVirtualSlot(state.main, enchantState.destGridIndex, 1);
  PaintVirtualSlot(state.secondary, enchantState.fromGridIndex, 1);
  // The arrow needs both slots filled, so it goes as soon as either is emptied.
  Ui("EnchantFrameArrow3")
      ->SetShown(enchantState.destGridIndex != kNoGrid && enchantState.fromGridIndex != kNoGrid);
  UpdateEnchatAttr();
}

// Placing items.

void SetSlots(GridIndex main, GridIndex secondary) {
  // Both grids are stored before anything is painted, because the painting reads them from
  // enchantState. Changing them elsewhere without these two updates would leave the screen stale.
  enchantState.destGridIndex = main;
  enchantState.fromGridIndex = secondary;
  UpdateEnchantItemGrid();
  UpdateEnchantBoxGrid();
}

// Null only ends the running blink.
void Blink(Frame* icon) {
  // The running blink may have been caught with its icon hidden, so that icon is shown before
  // another takes over.
  if (state.blinkingIcon) state.blinkingIcon->Show();
  state.blinkingIcon = icon;
  state.EnchantItemGridBlink = kPlacementToggles;
}

void EnchantFrame_OnUpdate() {
  if (!state.blinkingIcon) return;
  // From 6, six updates toggle the icon: hide, show, three times over. The seventh finds 0 and
  // ends the blink, which also sets the counter back to 6 after the decrement took it below 0.
  if (state.EnchantItemGridBlink-- == 0) return Blink(nullptr);
  state.blinkingIcon->SetShown(!state.blinkingIcon->IsShown());
}

// By the list that the item comes from. Any other source leaves the slots as they are.
void EnchantItemPlace(std::string_view source, GridIndex grid) {
  HideEnchantAllBoxTexture();
  // The source is the name of the button that was clicked, or the one the item card was opened
  // from, so the names of the list buttons in the layout must keep these parts.
  if (Contains(source, "EnchantRandomBoxItem")) {
    Blink(state.main.icon);
    return SetSlots(grid, enchantState.fromGridIndex);
  }
  if (Contains(source, "EnchantTopBoxItem")) {
    Blink(state.main.icon);
    // A new main item in a fusion empties the second slot, so the second item has to be picked
    // again for it. Picking from the bottom list leaves the main item in place.
    return SetSlots(grid, kNoGrid);
  }
  if (Contains(source, "EnchantBottomBoxItem")) {
    Blink(state.secondary.icon);
    return SetSlots(enchantState.destGridIndex, grid);
  }
  SetSlots(enchantState.destGridIndex, enchantState.fromGridIndex);
}

// An enchanted candidate opens its card, so that the player sees what it carries before placing it.
void EnchantItemBtn_OnClick(Frame* self) {
  const GridIndex grid = GridOf(self);
  // The two slots share this handler with the buttons of the candidate lists, and are told apart
  // by comparing frames.
  const bool isSlot = self == state.main.button || self == state.secondary.button;
  // An empty candidate is ignored before anything is hidden, so an open card and the marks stay.
  if (!isSlot && ClientBackpack->getGridItem(grid) == 0) return;
  HideItemCard();
  HideEnchantAllBoxTexture();
  // Clicking a filled main slot empties both slots, while clicking the second one empties only
  // that.
  if (isSlot) return SetSlots(self == state.main.button ? kNoGrid : enchantState.destGridIndex, kNoGrid);
  // An item without enchantments is placed at once. For the others the card's place action,
  // registered below, later calls EnchantItemPlace with the card's source.
  if (ClientBackpack->getGridEnchantNum(grid) == 0) return EnchantItemPlace(self->GetName(), grid);
  ShowPickFrame(self->GetName());
  SetMTipsInfo(grid, self->GetName());
}

void EnchantItemBtn_OnMouseDownUpdate(Frame* self, double seconds) {
  // The candidates carry "Box" in their names, as in EnchantTopBoxItem, so a long press opens the
  // card for the two slots only.
  if (seconds >= kLongPressSeconds && !Contains(self->GetName(), "Box"))
    ShowLongPressCard(self, GridOf(self));
}

// The request.

bool DescGridEnchantIsChange() {
  const std::vector<int> carried = EnchantsIn(enchantState.destGridIndex);
  // One merged attribute that the main item lacks is enough. An empty list gives false, so Enchant
  // then reports that there is nothing to gain and sends no request.
  return std::ranges::any_of(enchantState.t_ChooseEnchantAttr, [&](const FusionAttr& attr) {
    return std::ranges::count(carried, IdOf(attr)) == 0;
  });
}

void Enchant() {
  if (!CurMainPlayer) return;
  // A random enchantment needs only the main grid and skips the comparison, as its result isn't
  // known beforehand.
  if (!IsFusing()) return CurMainPlayer->enchantRandom(enchantState.destGridIndex);
  if (!DescGridEnchantIsChange()) return ShowGameTips(kNothingToGain);
  // Every attribute that may be kept is sent. That is right only when no choice is due, which both
  // callers check first, along with the stars.
  CurMainPlayer->enchant(enchantState.destGridIndex, enchantState.fromGridIndex,
                         KeptIds(enchantState.t_ChooseEnchantAttr, &FusionAttr::canChoose));
}

bool ChoiceIsDue() { return NeedsChoice(MainEnchantItem(), enchantState.t_ChooseEnchantAttr); }

void EnchantFrameEnchantBtn_OnClick() {
  if (enchantState.destGridIndex == kNoGrid) return ShowGameTips(kNoItemPlaced, TipKind::Cross);
  // The choice comes before the star check, because the dialog has a price of its own that depends
  // on what is ticked.
  if (ChoiceIsDue()) return Show("ChooseEnchantFrame");
  // An unset price counts as 0, so the star check passes and Enchant decides what happens.
  const int price = enchantState.price.value_or(0);
  if (StarsHeld() < price) return OfferStarTopUp(price, shortfall::kEnchant);
  Enchant();
}

// The screen may have closed, or its slots changed, while the box was open.
void EnchantVorncoin() {
  // Everything is tested again in this order so that coins are spent last. Unlike the button, this
  // does nothing without a price: closing the screen resets enchantState, and there is then
  // nothing left to pay for.
  if (enchantState.price && !ChoiceIsDue() && TopUpStars(*enchantState.price)) Enchant();
}

void OnEnchanted(GridIndex result) {
  // The message names the item in the main slot, so it must come before SetSlots replaces that
  // grid. With an empty main slot the message and the glitter are skipped, but the result is still
  // placed.
  if (enchantState.destGridIndex != kNoGrid) {
    ShowGameTips(ClientBackpack->getGridItemName(enchantState.destGridIndex) + Str(kEnchantSucceeded),
                 TipKind::Tick);
    PlayOnce(Ui("EnchantFrameEnchantItem1UvAnimation"), kGlitterIntervalMs);
  }
  // The result becomes the main item, ready to be enchanted again, and the second slot is emptied.
  SetSlots(result, kNoGrid);
}

// The screen.

void EnchantFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  RegisterEvents(self, GE_BACKPACK_CHANGE, GE_PLAYERATTR_CHANGE, GE_ENCHANT_RESULT);
  // The slots must be found before the frame is first shown, since OnShow paints them through
  // SetSlots.
  state.main = FindSlot(Ui(self, "EnchantItem1"));
  state.secondary = FindSlot(Ui(self, "EnchantItem2"));
  LoadEnchantBoxes();
}

void EnchantFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  HideEnchantAllBoxTexture();
  for (const auto box : {"EnchantRandomBox", "EnchantTopBox", "EnchantBottomBox"}) Ui(box)->resetOffsetPos();
  Ui(self, "Title1")->SetText(Str(IsFusing() ? kMainItemsTitle : kRandomTitle));
  Ui(self, "Title2")->SetText(Str(kSecondaryItemsTitle));
  // The mode is read here to choose titles and frames, so it must be set before the screen is
  // shown. A later switch would not rearrange them.
  for (const std::string_view name : kFusionOnlyFrames) Ui(name)->SetShown(IsFusing());
  Ui(self, "TransparentBox4")->SetShown(!IsFusing());
  SetSlots(kNoGrid, kNoGrid);
  PaintStars();
}

void EnchantFrame_OnEvent(Frame* self, EventId event) {
  // Events can be dropped while the screen is hidden, because OnShow clears the slots and repaints
  // the lists and the stars.
  if (!self->IsShown()) return;
  // Handled before the event body is read, as only the other two events use its backpack part.
  if (event == GE_PLAYERATTR_CHANGE) return PaintStars();
  const GridIndex grid = CurEventBody().backpack.grid_index;
  if (event == GE_ENCHANT_RESULT) return OnEnchanted(grid);
  if (IsBagGrid(grid)) UpdateEnchantBoxGrid();
  const bool placed = grid == enchantState.destGridIndex || grid == enchantState.fromGridIndex;
  // An empty slot holds kNoGrid, so without the second test an event that carries kNoGrid would
  // pass for a change to a placed item.
  if (placed && grid != kNoGrid) UpdateEnchantItemGrid();
}

void EnchantFrame_OnHide() {
  // Forgets the grids, the merged list and the price, so nothing of this visit reaches the next
  // one. Enchant_Type is kept apart and survives the closing.
  enchantState = {};
  // Ends a blink that is still running, so its icon isn't left hidden for the next opening.
  Blink(nullptr);
  Hide("MItemTipsFrame", "EnchantAttrTipsFrame", "ChooseEnchantFrame");
  UpdateEnchantBottomBoxGrid();
  ClientCurGame->setOperateUI(false);
}

void EnchantFrameAddStar_OnClick() { Show("StarConvertFrame"); }

void PaintCloseIcon(const CloseIconLook& look) {
  Frame* icon = Ui("EnchantFrameCloseBtnIcon");
  icon->SetTexUV(look.region);
  icon->SetSize(look.width, look.height);
}

void EnchantCloseBtn_OnMouseDown() { PaintCloseIcon(kPressedCloseIcon); }
void EnchantCloseBtn_OnMouseUp() { PaintCloseIcon(kReleasedCloseIcon); }

}  // namespace

ItemId MainEnchantItem() { return ClientBackpack->getGridItem(enchantState.destGridIndex); }

const EnchantMentDef* MainEnchantPrices() {
  const ItemDef* def = DefMgr->getItemDef(MainEnchantItem());
  // Prices go by the item's StuffType. The result is null when the item has no definition, and
  // callers must also expect null for a type without a price row, as ChooseCost does.
  return def ? DefMgr->getEnchantMentDef(def->StuffType) : nullptr;
}

std::vector<int> EnchantsIn(GridIndex grid) {
  // The vector is sized by the grid's count first and then filled from index 0 up, so an item
  // without enchantments gives an empty list.
  std::vector<int> ids(ClientBackpack->getGridEnchantNum(grid));
  for (int index = 0; int& id : ids) id = ClientBackpack->getGridEnchantId(grid, index++);
  return ids;
}

void RegisterEnchant(Registry& registry) {
  // The slots found by OnLoad are lost here, so this has to run before the frame loads.
  state = {};
  enchantState = {};
  Enchant_Type = EnchantType::Random;
  OnShortfall(shortfall::kEnchant, EnchantVorncoin);
  AddPlaceAction({.family = "Enchant",
                  .label = "放置",
                  .place = [](GridIndex grid) { EnchantItemPlace(ItemCardSource(), grid); },
                  .clearMarks = HideEnchantAllBoxTexture});
  VORN_BIND(registry, EnchantFrame_OnLoad);
  VORN_BIND(registry, EnchantFrame_OnShow);
  VORN_BIND(registry, EnchantFrame_OnEvent);
  VORN_BIND(registry, EnchantFrame_OnUpdate);
  VORN_BIND(registry, EnchantFrame_OnHide);
  VORN_BIND(registry, EnchantItemBtn_OnClick);
  VORN_BIND(registry, EnchantItemBtn_OnMouseDownUpdate);
  registry.bind<HideLongPressCard>("EnchantItemBtn_OnMouseUp");
  VORN_BIND(registry, EnchantFrameEnchantBtn_OnClick);
  VORN_BIND(registry, EnchantFrameAddStar_OnClick);
  VORN_BIND(registry, EnchantCloseBtn_OnMouseDown);
  VORN_BIND(registry, EnchantCloseBtn_OnMouseUp);
  registry.bind<CloseOwnScreen>("EnchantFrameCloseBtn_OnClick");
}

}  // namespace vorn::mobile
