// The one-line tip, which shows for a second and fades, and the boxes that name a pressed item.
#include "ui/mobile/items/item_tip.h"

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kTipSeconds = 1.0;
constexpr int kFadeTicks = 10;

// From the foot of the screen: clear of the status bars in play, and of the slots of an open window.
constexpr double kLiftOverHud = 168;
constexpr double kLiftUnderWindow = 98;

struct BoxSize {
  double height, descHeight;
};
constexpr double kLongDescWidth = 1400;
constexpr BoxSize kShortBox{200, 130};
constexpr BoxSize kLongBox{300, 200};

// Two counters run one after the other: the seconds drain first, then the fade level falls by one
// per tick. ShowTip refills the seconds, and TipsFrame_OnUpdate refills the level once the fade
// has ended.
struct State {
  double tipsDisplayTime = 2.0;  // seconds before the tip fades
  int fadeLevel = kFadeTicks;
} state;

void SetTipAlpha(double alpha) {
  for (const char* part : {"Bkg", "Type1Font", "Type1Search", "Type2Font"}) {
    Ui("TipsFrame", part)->SetBlendAlpha(alpha);
  }
}

// Again at every tick, as a window that opens or closes while the tip shows changes what it must keep clear
// of.
void PlaceTip(Frame* tip) {
  const double lift = ClientCurGame->isOperateUI() ? kLiftUnderWindow : kLiftOverHud;
  tip->SetPoint(Anchor::Bottom, nullptr, Anchor::Bottom, 0, -lift);
}

// Both kinds of tip share one frame, so both variants are hidden before the wanted one is shown.
// The tip is also placed here, ahead of the next tick.
void ShowTip(std::string_view variant, std::string_view text) {
  Ui(variant, "Font")->SetText(text);
  Hide("TipsFrameType1", "TipsFrameType2");
  Show("TipsFrame", variant);
  PlaceTip(Ui("TipsFrame"));
  state.tipsDisplayTime = kTipSeconds;
}

void TipsFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void TipsFrame_OnShow() { SetTipAlpha(1); }

void TipsFrame_OnUpdate(Frame* self, double seconds) {
  PlaceTip(self);
  state.tipsDisplayTime -= seconds;
  if (state.tipsDisplayTime > 0) return;
  // The cast avoids a whole-number division, which would give 0 for each level from 9 down. The
  // first fading tick gives 9 / 10 = 0.9, and the tenth gives 0 and hides the frame.
  SetTipAlpha(static_cast<double>(--state.fadeLevel) / kFadeTicks);
  if (state.fadeLevel > 0) return;
  state.fadeLevel = kFadeTicks;
  self->Hide();
}

// Opens the card for the item that UpdateTipsFrame stored in cardState. Clearing the long-press
// flag first makes it an ordinary card, and if the grid has a button on the shortcut bar, the card
// gets its name as client string.
void TipsFrameType1_OnClick() {
  cardState.IsLongPressTips = false;
  Frame* card = Ui("MItemTipsFrame");
  if (const Frame* button = ShortcutButton(cardState.tipsGridIndex)) card->SetClientString(button->GetName());
  card->Show();
}

void ItemTipsFrame_OnClick(Frame* self) {
  cardState.tipsItemId = 0;
  cardState.tipsGridIndex = kNoGrid;
  self->Hide();
}

// Beside the pressed slot, on the sides where it fits.
void PlaceBesidePress(Frame* box) {
  // Example: a box 300 high beside a slot from 500 to 600 on a screen 720 high would end at 800,
  // so it is put at 600 - 300 = 300 and shares the slot's bottom edge instead of its top.
  const double width = box->GetRealWidth(), height = box->GetRealHeight();
  const bool fitsRight = cardState.PressItemRight + width <= UIFrameMgr->GetScreenWidth();
  const bool fitsBelow = cardState.PressItemTop + height <= UIFrameMgr->GetScreenHeight();
  PlaceAt(box, nullptr, fitsRight ? cardState.PressItemRight : cardState.PressItemLeft - width,
          fitsBelow ? cardState.PressItemTop : cardState.PressItemBottom - height);
}

void LongPressItemTipsFrame_OnShow(Frame* self) {
  const ItemDef* def = DefMgr->getItemDef(cardState.PressItemId);
  if (!def) return;
  Frame *box = Ui(self, "Bkg"), *desc = Ui(self, "Desc");
  Ui(self, "Name")->SetText(def->Name);
  desc->SetText(def->Desc);
  const BoxSize size = desc->GetTextExtentWidth(def->Desc) > kLongDescWidth ? kLongBox : kShortBox;
  // The height is settled before PlaceBesidePress, which reads the box's real height to decide
  // whether it fits below.
  box->SetHeight(size.height);
  desc->SetHeight(size.descHeight);
  PlaceBesidePress(box);
}

void LongPressItemTipsFrame_OnClick(Frame* self) {
  cardState.PressItemId = 0;
  self->Hide();
}

}  // namespace

void UpdateTipsFrame(std::string_view text) { ShowTip("TipsFrameType2", text); }

void UpdateTipsFrame(std::string_view name, ItemId item, GridIndex grid) {
  // An empty name returns before cardState is touched, so a tip that still shows keeps its own
  // item.
  if (name.empty()) return;
  ShowTip("TipsFrameType1", name);
  cardState.tipsItemId = item;
  cardState.tipsGridIndex = grid;
}

void ShowGridTip(GridIndex grid) {
  UpdateTipsFrame(ClientBackpack->getGridItemName(grid), ClientBackpack->getGridItem(grid), grid);
}

void RegisterItemTip(Registry& registry) {
  state = {};
  hooks.UpdateTipsFrame.fill(UpdateTipsFrame);
  VORN_BIND(registry, TipsFrame_OnLoad);
  VORN_BIND(registry, TipsFrame_OnShow);
  VORN_BIND(registry, TipsFrame_OnUpdate);
  VORN_BIND(registry, TipsFrameType1_OnClick);
  VORN_BIND(registry, ItemTipsFrame_OnClick);
  registry.bind<ItemTipsFrame_OnClick>("ItemTipsBigFrame_OnClick");
  VORN_BIND(registry, LongPressItemTipsFrame_OnShow);
  VORN_BIND(registry, LongPressItemTipsFrame_OnClick);
}

}  // namespace vorn::mobile
