// The dialog in which the player picks what a fusion keeps, when there is too much or some of it conflicts.
// It closes whenever the merged list is rebuilt, so its buttons always stand for that list's entries.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/containers/enchant.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

struct State {
  // The main item's own attributes, and then the new ones. A client id counts the list's entries from 1.
  std::array<Frame*, 2 * ENCHANT_ATTR_MAX> buttons{};
} state;

// The list belongs to enchantState and is shared with the enchanting screen. The ticks are kept in
// its entries, not in this dialog's own state.
MergedList& Merged() { return enchantState.t_ChooseEnchantAttr; }

FusionAttr* AttrOf(const Frame* button) { return NthOf(Merged(), button->GetClientID()); }

// This number is both the ceiling when ticking and the floor when confirming, so a confirmed
// choice has exactly that many ticks.
int TicksWanted() { return GetCanChooseAttrBtnMaxNum(MainEnchantItem(), Merged()); }
int Ticks() { return static_cast<int>(std::ranges::count_if(Merged(), &FusionAttr::isChoose)); }

// The attribute itself isn't left out of the search. That matters only for a ticked one: the click
// handler asks about unticked ones, and the greyed picture of a ticked one is hidden.
bool ConflictsWithTicked(const FusionAttr& attr) {
  return std::ranges::any_of(
      Merged(), [&](const FusionAttr& other) { return other.isChoose && Conflict(attr, other); });
}

int ChooseCost() {
  const EnchantMentDef* prices = MainEnchantPrices();
  // Only ticked entries are priced, so the cost changes with each click. Without a price row it is
  // 0.
  return prices ? FusionPrice(*prices, Merged(), &FusionAttr::isChoose) : 0;
}

void PaintChoice() {
  // Every button is repainted after each click, because one tick can grey or free any of the
  // others.
  for (Frame* button : state.buttons) {
    const FusionAttr* attr = AttrOf(button);
    button->SetShown(attr != nullptr);
    if (!attr) continue;
    Ui(button, "Desc")->SetText(EnchantLabel(IdOf(*attr)), kAttrColor);
    Ui(button, "Normal")->SetShown(!attr->isChoose);
    Ui(button, "Normal")->SetGray(ConflictsWithTicked(*attr));
    Ui(button, "CheckedBG")->SetShown(attr->isChoose);
  }
  PaintStarPrice(Ui("ChooseEnchantFrameConfirmBtnText"), ChooseCost());
}

void FillColumn(std::span<Frame*> column, bool own) {
  // Clearing the ids first hides the buttons that get no entry this time. Id 0 stands for none, as
  // the entries count from 1.
  for (Frame* button : column) button->SetClientID(0);
  auto next = column.begin();
  for (int position = 1; const FusionAttr& attr : Merged()) {
    // The position advances for entries that aren't offered too, so an id always matches the place
    // in the whole list. With own, new, own, all on offer, the own column gets 1 and 3 and the new
    // column gets 2. Entries beyond the column's last button are left out.
    const bool offered = attr.isOwn == own && attr.canChoose && RecordOf(attr);
    if (offered && next != column.end()) (*next++)->SetClientID(position);
    ++position;
  }
}

void ChooseEnchantFrame_OnLoad(Frame* self) {
  for (int number = 1; Frame * &button : state.buttons) button = Ui(self, "AttrBtn", number++);
}

void ChooseEnchantFrame_OnShow(Frame* self) {
  // Ticks live in the shared list and could remain from an earlier opening, so they go before the
  // conflicts and the price are painted.
  for (FusionAttr& attr : Merged()) attr.isChoose = false;
  FillColumn(std::span(state.buttons).first(ENCHANT_ATTR_MAX), true);
  FillColumn(std::span(state.buttons).last(ENCHANT_ATTR_MAX), false);
  Ui(self, "Tips")->SetText(fmt::format("融合后最多可保留{}条属性，请选择:", TicksWanted()));
  PaintChoice();
}

void ChooseEnchantAttrBtn_OnClick(Frame* self) {
  FusionAttr* attr = AttrOf(self);
  if (!attr) return;
  // Taking a tick away is never refused. With 3 wanted and 3 ticked, a fourth is turned down until
  // one of them is unticked.
  if (!attr->isChoose) {
    if (ConflictsWithTicked(*attr)) return ShowGameTips("该属性与其它属性有冲突");
    if (Ticks() >= TicksWanted()) return ShowGameTips(fmt::format("最多只能选择{}条属性", TicksWanted()));
  }
  attr->isChoose = !attr->isChoose;
  PaintChoice();
}

// An empty place counts as a change.
bool ChooseDescGridEnchantIsChange(const EnchantIds& ids) {
  const std::vector<int> carried = EnchantsIn(enchantState.destGridIndex);
  // Only membership counts, not order. If the item carries 3 and 7, keeping 7 and 3 is no change,
  // but keeping 3 and 9 is.
  return std::ranges::any_of(ids, [&](int id) { return std::ranges::count(carried, id) == 0; });
}

void ChooseEnchant() {
  // Neither the number of ticks nor the price is checked here, so callers do that first. When
  // nothing would change, the dialog stays open for another choice.
  const EnchantIds ids = KeptIds(Merged(), &FusionAttr::isChoose);
  if (!ChooseDescGridEnchantIsChange(ids)) return ShowGameTips(kNothingToGain);
  if (CurMainPlayer) CurMainPlayer->enchant(enchantState.destGridIndex, enchantState.fromGridIndex, ids);
  Hide("ChooseEnchantFrame");
}

void ChooseEnchantFrameConfirmBtn_OnClick() {
  if (Ticks() < TicksWanted()) return ShowGameTips(fmt::format("请选择够{}条属性", TicksWanted()));
  if (StarsHeld() < ChooseCost()) return OfferStarTopUp(ChooseCost(), shortfall::kChooseEnchant);
  ChooseEnchant();
}

void ChooseEnchantVorncoin() {
  // This runs after the shortfall box has closed, when the dialog may be gone too. The test for it
  // stands first so that no coins are spent on a choice that no longer exists.
  if (IsShown("ChooseEnchantFrame") && TopUpStars(ChooseCost())) ChooseEnchant();
}

void ChooseEnchantFrameCancelBtn_OnClick() {
  for (FusionAttr& attr : Merged()) attr.isChoose = false;
  Hide("ChooseEnchantFrame");
}

}  // namespace

void RegisterChooseEnchant(Registry& registry) {
  state = {};
  OnShortfall(shortfall::kChooseEnchant, ChooseEnchantVorncoin);
  VORN_BIND(registry, ChooseEnchantFrame_OnLoad);
  VORN_BIND(registry, ChooseEnchantFrame_OnShow);
  VORN_BIND(registry, ChooseEnchantAttrBtn_OnClick);
  VORN_BIND(registry, ChooseEnchantFrameConfirmBtn_OnClick);
  VORN_BIND(registry, ChooseEnchantFrameCancelBtn_OnClick);
}

}  // namespace vorn::mobile
