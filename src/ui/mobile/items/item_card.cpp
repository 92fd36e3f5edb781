// The detail card: an item's enchantments, description and recipe, and a button that puts it to use.
#include "ui/mobile/items/item_card.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/account_items.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

// Shows the detail card for an item in a grid or for an item alone, and lets its button act on the
// item. OpenCard notes the item, the grid and the edges of the pressed button in cardState, then
// names the source and shows the card. MItemTipsFrame_OnShow copies item and grid into the state,
// paints the sections downwards, each starting where the last one ended, and then places the card.
// The source, which is the tapped button's name or empty after a long press, decides the action on
// offer, the catcher behind the card and the card's place. Hiding the card clears the source.
constexpr int kEnchantLines = 5;
constexpr int kRecipeEntries = 9;
constexpr int kRecipeColumns = 2;

// The card from top to bottom.
constexpr double kHeaderHeight = 62;
constexpr double kEnchantLineHeight = 29;
constexpr double kDescLineHeight = 24;
constexpr double kLeastHeight = 115;
constexpr double kSeparatorGap = 2;
constexpr double kLeastSeparatorTop = 110;
constexpr double kRecipeTitleDrop = 28;
constexpr double kRecipeMargin = 18;
constexpr double kRecipeRowHeight = 47;
constexpr double kPlaceButtonHeight = 93;
constexpr double kTextLeft = 112;
constexpr double kMargin = 14;

// The screens on which a tap beside the card must still reach the slots.
constexpr std::string_view kSourcesWithoutCatcher[] = {
    "Enchant", "PackFrame", "ToolShortcut", "Storage", "Equip", "Ride", "DiduProduct", "NormalProduct"};

// The card's corner `point` lies at this offset from the screen's point `from`.
struct Placement {
  std::string_view source;
  Anchor point;
  double x, y;
  Anchor from = Anchor::TopLeft;
};

constexpr Placement kOverPackLeft{"PackFrameItem", Anchor::BottomRight, 460, 580};
constexpr Placement kOverPackMiddle{"PackFrameItem", Anchor::BottomLeft, 470, 580};
constexpr Placement kOverContainer{"StorageLeftBox", Anchor::TopLeft, 760, 115};
constexpr Placement kCentred{"", Anchor::Center, 0, 0, Anchor::Center};
// The first entry whose text occurs in the source wins, so a narrower name has to stand before a
// wider one that it contains.
constexpr Placement kPlacements[] = {
    {"EnchantTopBoxItem", Anchor::TopLeft, 725, 127},
    {"EnchantBottomBox", Anchor::BottomLeft, 725, 570},
    {"EnchantRandomBox", Anchor::TopLeft, 725, 127},
    kOverPackMiddle,
    kOverContainer,
    {"StorageRightBox", Anchor::TopRight, 650, 115},
    {"Equip", Anchor::TopLeft, 785, 80},
    {"DiduProduct", Anchor::Bottom, 0, -50, Anchor::Bottom},
    {"NormalProduct", Anchor::Bottom, 0, -50, Anchor::Bottom},
};

struct Material {
  ItemId item;
  int count;
};

struct State {
  // Searched in the order of adding: where two actions fit, the earlier one is taken.
  std::vector<PlaceAction> actions;
  // What the open card shows. A one-line tip may name another item meanwhile.
  ItemId item = 0;
  GridIndex grid = kNoGrid;
} state;

Frame* Card() { return Ui("MItemTipsFrame"); }

// The test reads the state's item, so that must be set before this is called. The answer points
// into the vector and mustn't be kept while actions are added.
const PlaceAction* ActionFor(std::string_view source) {
  const auto found = std::ranges::find_if(state.actions, [&](const PlaceAction& action) {
    return Contains(source, action.family) && (!action.applies || action.applies(state.item));
  });
  return found == state.actions.end() ? nullptr : &*found;
}

bool IsShowTipsBkgFrame(std::string_view source) {
  return std::ranges::none_of(kSourcesWithoutCatcher, [&](auto part) { return Contains(source, part); });
}

// Writes the label as well as answering, so the text fits the action by the time the button is
// shown.
bool IsShowPlaceBtn(std::string_view source) {
  const PlaceAction* action = ActionFor(source);
  if (action) Ui("MItemTipsFramePlaceBtnName")->SetText(action->label);
  return action != nullptr;
}

// Each material once, in the order of its first cell.
std::vector<Material> GetCraftingInfo(const CraftingDef& recipe) {
  std::vector<Material> materials;
  // The cap keeps the list within the entries that the card has for it.
  for (int cell = 0; cell < std::min(recipe.GridX * recipe.GridY, kRecipeEntries); ++cell) {
    const ItemId item = recipe.MaterialID[cell];
    if (item == 0) continue;
    auto listed = std::ranges::find(materials, item, &Material::item);
    // insert answers the new element's place even if the vector has moved, so the next line adds
    // to the right entry in both cases. Cells of A×1, A×1, nothing and B×1 give A×2, B×1.
    if (listed == materials.end()) listed = materials.insert(listed, {item, 0});
    listed->count += recipe.MaterialCount[cell];
  }
  return materials;
}

// Each painter answers the height that its section takes.

double PaintEnchantments() {
  // Enchantments are read from a grid, so a card for an item alone lists none.
  const bool listed = ClientCurGame->isInGame() && !InCreativeMode() && state.grid != kNoGrid;
  const int count = listed ? ClientBackpack->getGridEnchantNum(state.grid) : 0;
  // Every line is set each time, so none is left over from the card before.
  for (int i = 0; i < kEnchantLines; ++i) {
    const std::string label = i < count ? EnchantLabel(ClientBackpack->getGridEnchantId(state.grid, i)) : "";
    Frame* line = Ui("MItemTipsFrameEnchant", i + 1);
    line->SetText(label);
    line->SetShown(!label.empty());
  }
  return count * kEnchantLineHeight;
}

double PaintDescription(const ItemDef& def, double top) {
  Frame* desc = Ui("MItemTipsFrameDesc");
  desc->SetText(def.Desc);
  // The number of lines depends on the text, which must be set first. Three lines take 3 * 24 =
  // 72.
  const double height = desc->GetTextLines() * kDescLineHeight;
  desc->SetHeight(height);
  PlaceAt(desc, nullptr, kTextLeft, top);
  return height;
}

void PaintMaterial(Frame* entry, const Material& material) {
  const ItemDef* def = DefMgr->getItemDef(material.item);
  SetItemIcon(Ui(entry, "Icon"), material.item);
  Ui(entry, "Name")->SetText(fmt::format("{}×{}", def ? def->Name : "缺省的名字", material.count));
}

double PaintRecipe(double top) {
  const CraftingDef* recipe = DefMgr->findCrafting(state.item);
  const std::vector<Material> materials = recipe ? GetCraftingInfo(*recipe) : std::vector<Material>{};
  const int count = static_cast<int>(materials.size());
  // Entries past the last material are hidden, which also clears them when the item has no recipe.
  for (int i = 0; i < kRecipeEntries; ++i) {
    Frame* entry = Ui("MItemTipsFrameCraftingNeed", i + 1);
    entry->SetShown(i < count);
    if (i < count) PaintMaterial(entry, materials[i]);
  }

  Frame *line = Ui("MItemTipsFrameLine"), *title = Ui("MItemTipsFrameCraftingTitle");
  line->SetShown(count > 0);
  title->SetShown(count > 0);
  // Text that ends at 192 puts the separator at 194; text that ends at 86 puts it at 110, below
  // the icon's part of the card.
  PlaceAt(line, nullptr, kMargin, std::max(top + kSeparatorGap, kLeastSeparatorTop));
  title->SetPoint(Anchor::Left, line, Anchor::TopLeft, 0, kRecipeTitleDrop);
  const int rows = RowsOf(count, kRecipeColumns);
  // Four materials fill two rows of two and take 18 + 2 * 47 = 112.
  return count > 0 ? kRecipeMargin + rows * kRecipeRowHeight : 0;
}

void Place(Frame* card, const Placement& at) { card->SetPoint(at.point, nullptr, at.from, at.x, at.y); }

// Above the pressed button, where the finger doesn't cover it, unless there is more room below.
void SetTipsFramePos(Frame* card) {
  const double width = card->GetRealWidth(), height = card->GetRealHeight();
  const double roomBelow = UIFrameMgr->GetScreenHeight() - cardState.PressItemBottom;
  // On a screen 720 high, take a card of 300. A button from 400 to 480 leaves 240 below, and 400
  // >= 240 puts the card above, at 100. A button from 200 to 280 leaves 440 below, and 200 < 300
  // puts it below, at 280.
  const bool above = cardState.PressItemTop >= std::min(height, roomBelow);
  const double left = (cardState.PressItemLeft + cardState.PressItemRight - width) / 2;
  const double top = above ? cardState.PressItemTop - height : cardState.PressItemBottom;
  // The limit at 0 is applied last, so a card larger than the screen still shows its left and top
  // edges.
  PlaceAt(card, nullptr, std::max(std::min(left, UIFrameMgr->GetScreenWidth() - width), 0.0),
          std::max(std::min(top, UIFrameMgr->GetScreenHeight() - height), 0.0));
}

// Whether a card in its usual place on the pack page could cover the tapped slot.
bool PressedUnderPackMiddle() {
  constexpr double kLeft = 460, kRight = 890, kTop = 140, kBottom = 460;
  // Only the slot's left and top edges are tested: a slot at 500, 200 counts, one at 460, 200
  // doesn't.
  return cardState.PressItemLeft > kLeft && cardState.PressItemLeft < kRight &&
         cardState.PressItemTop > kTop && cardState.PressItemTop < kBottom;
}

void SetTipsFramePosForBtnFrame(Frame* card) {
  const std::string& source = card->GetClientString();
  // Has to come before the table, which holds the usual place for the same source.
  if (Contains(source, kOverPackLeft.source) && PressedUnderPackMiddle()) return Place(card, kOverPackLeft);
  // The shortcut bar goes with more than one screen, so the screen that is open decides the place.
  if (Contains(source, "ToolShortcut")) {
    if (IsShown("BackpackFramePackFrame")) return Place(card, kOverPackMiddle);
    if (IsShown("StorageBoxFrame")) return Place(card, kOverContainer);
  }
  // A source that matches nothing leaves the card where it was.
  for (const Placement& placement : kPlacements) {
    if (Contains(source, placement.source)) return Place(card, placement);
  }
}

void MItemTipsFrame_OnShow(Frame* self) {
  const ItemDef* def = DefMgr->getItemDef(cardState.tipsItemId);
  if (!def) return self->Hide();
  // Set before the painting, as the painters and ActionFor read the state and not cardState.
  state.item = cardState.tipsItemId;
  state.grid = cardState.tipsGridIndex;
  const std::string& source = self->GetClientString();
  Ui("TipsBkgFrame")->SetShown(!cardState.IsLongPressTips && IsShowTipsBkgFrame(source));

  Ui(self, "Name")->SetText(def->Name);
  SetItemIcon(Ui(self, "Icon"), state.item);
  // The running bottom of the text: two enchantments bring it to 62 + 58 = 120, and three lines of
  // description to 192.
  double textBottom = kHeaderHeight + PaintEnchantments();
  textBottom += PaintDescription(*def, textBottom);
  const bool placeable = IsShowPlaceBtn(source);
  Ui(self, "PlaceBtn")->SetShown(placeable);
  // With that text, four materials and a button, the height is 192 + 112 + 93 = 397. One line
  // without enchantments ends at 86, so 115 is used in its place. The height must be set before
  // the card is placed, since SetTipsFramePos reads it.
  self->SetHeight(std::max(textBottom, kLeastHeight) + PaintRecipe(textBottom) +
                  (placeable ? kPlaceButtonHeight : 0));

  if (cardState.IsLongPressTips) return SetTipsFramePos(self);
  source.empty() ? Place(self, kCentred) : SetTipsFramePosForBtnFrame(self);
}

void MItemTipsFramePlaceBtn_OnClick() {
  // A card for an item alone has nothing to act on, and stays open.
  if (state.grid == kNoGrid) return;
  const PlaceAction* action = ActionFor(ItemCardSource());
  // The grid may have changed while the card was open, so the action runs only if it still holds
  // the item shown.
  const bool stillThere = ClientBackpack->getGridItem(state.grid) == state.item;
  if (action && stillThere && CurMainPlayer) action->place(state.grid);
  HideItemCard();
}

void MItemTipsFrame_OnClick(Frame* self) {
  const PlaceAction* action = ActionFor(self->GetClientString());
  // Looked up and run before hiding, which clears the source that finds the action.
  if (action && action->clearMarks) action->clearMarks();
  self->Hide();
}

void MItemTipsFrame_OnHide(Frame* self) {
  // The state's own item and grid are left alone; the next card overwrites them.
  cardState.tipsItemId = 0;
  cardState.tipsGridIndex = kNoGrid;
  self->SetClientString("");
  Hide("TipsBkgFrame");
  // Closing the card without wearing the equipment takes the lesson back to choosing it.
  if (AtGuideStep(GuideStep::WearEquipment)) {
    RepeatGuideSteps(GuideStep::ChooseEquipment, GuideStep::ChooseEquipment);
  }
}

void TipsBkgFrame_OnClick() { HideItemCard(); }

void OpenCard(const Frame* button, ItemId item, GridIndex grid, bool isLong, std::string_view source = {}) {
  cardState = {.tipsItemId = item,
               .tipsGridIndex = grid,
               .IsLongPressTips = isLong,
               .PressItemId = item,
               .PressItemTop = button->GetRealTop(),
               .PressItemBottom = button->GetRealBottom(),
               .PressItemLeft = button->GetRealLeft(),
               .PressItemRight = button->GetRealRight()};
  // Only ShowLongPressItemCard can pass 0 here; the other callers test the item first.
  if (item == 0) return HideItemCard();
  // MItemTipsFrame_OnShow reads the source, so it must be in place before the card is shown.
  Card()->SetClientString(source);
  Card()->Show();
}

bool IsUsedFromPack(ItemId item) {
  const ItemDef* def = DefMgr->getItemDef(item);
  return def && def->UseTarget == kUsedFromPack;
}

// The place button's handler has checked the grid and the player before it gets here.
void UseItem(GridIndex grid) { AccountItemUse(grid, state.item, CurMainPlayer); }

}  // namespace

void AddPlaceAction(const PlaceAction& action) { state.actions.push_back(action); }

PlaceAction UseItemAction(std::string_view family) {
  return {.family = family, .label = "使用", .place = UseItem, .applies = IsUsedFromPack};
}

// An empty grid leaves an open card as it is, and what its button acts on.
void SetMTipsInfo(GridIndex grid, std::string_view source, bool isLong) {
  // The source is also used to find the button, so it must be the name of an existing frame.
  if (const ItemId item = ClientBackpack->getGridItem(grid)) OpenCard(Ui(source), item, grid, isLong, source);
}

void ShowLongPressCard(Frame* button, GridIndex grid) {
  if (const ItemId item = ClientBackpack->getGridItem(grid)) OpenCard(button, item, grid, true);
}

void ShowLongPressItemCard(Frame* button, ItemId item) { OpenCard(button, item, kNoGrid, true); }

void HideLongPressCard() {
  // Letting go of a long press closes only the card that it opened; one opened by a tap stays.
  if (cardState.IsLongPressTips) HideItemCard();
}

std::string EnchantLabel(int id) {
  const EnchantDef* def = DefMgr->getEnchantDef(id);
  // An unknown id gives an empty label, and PaintEnchantments hides such a line.
  return def ? fmt::format("{}{}", def->Name, def->EnchantLevel) : "";
}

const std::string& ItemCardSource() { return Card()->GetClientString(); }

bool IsItemCardShown() { return Card()->IsShown(); }

void HideItemCard() { Card()->Hide(); }

void RegisterItemCard(Registry& registry) {
  // Empties the list of actions too, so screens must add theirs after this call.
  state = {};
  cardState = {};
  VORN_BIND(registry, MItemTipsFrame_OnShow);
  VORN_BIND(registry, MItemTipsFramePlaceBtn_OnClick);
  VORN_BIND(registry, MItemTipsFrame_OnClick);
  VORN_BIND(registry, MItemTipsFrame_OnHide);
  VORN_BIND(registry, TipsBkgFrame_OnClick);
}

}  // namespace vorn::mobile
