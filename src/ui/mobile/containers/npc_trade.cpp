// The trader's panel: a rack that shows three of six goods, and the terms of the chosen one.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/client_backpack.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/mob.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/workshop.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Shows a window of three goods on the trader's rack and carries out trades and refreshes. The
// goods are read from the container's grids whenever they are needed, so the state holds just the
// window, the choice and the press flag. A tap on the exchange button either trades at once or, if
// stars are lacking for a purchase, opens a box whose acceptance comes back through the handlers
// registered at the end. Backpack events then repaint the rack, and hiding the panel resets the
// state.
constexpr int kRackPlaces = 3;
constexpr int kFullRefreshPrice = 5;

constexpr double kIconSize = 68;
constexpr double kChosenIconSize = 90;
constexpr double kChosenCardMargin = 15;

constexpr Color kOrange{244, 178, 34};

struct Trader {
  MobId mob;
  StringId monologue;
  int head;
};

// Looked up by the mob's definition ID when the panel opens. A mob without a row here leaves the
// monologue and the head as they are.
constexpr Trader kTraders[] = {
    {3010, StringId{118}, 21}, {3011, StringId{119}, 20}, {3012, StringId{120}, 22}};

struct DealWords {
  std::string_view namePrefix, lockedSuffix, lockedToast, caption, verb;
  Color nameColor;
};

constexpr DealWords kSellWords{"收：", "(已收满)", "该货物我收购啦，请刷新", "出售", "出售", kOrange};
constexpr DealWords kBuyWords{"", "(已售完)", "该货物我已经卖完啦，请刷新", "购买", "购买", kGreen};
constexpr DealWords kExchangeWords{"", "(已售完)", "该货物我已经卖完啦，请刷新", "交换", "换取", kGreen};

// One goods, as its two grids hold it now.
struct Goods {
  GridIndex payGrid, obtainGrid;
  ItemId payItem, obtainItem;
  int due, obtained;
  Deal deal;
  bool locked;
  // What the rack shows of it: the side that isn't the trader's payment.
  GridIndex shownGrid;
  int shownCount;
};

// Goods count from 1.
struct State {
  int CurShowStarIndex = 1;  // the first on the rack
  int CurChooseIndex = 1;
  bool longPressed = false;  // the tap that ends the press then does nothing
} state;

// Decodes one goods from its pair of grids. The obtain grid carries more than its item: its user
// data is the kind of deal, and a duration of 0 or less means locked. For a sale the pay side is
// shown, since that is what the player hands over.
Goods ReadGoods(int number) {
  Goods goods{};
  goods.payGrid = PayGrid(number);
  goods.obtainGrid = ObtainGrid(number);
  goods.payItem = ClientBackpack->getGridItem(goods.payGrid);
  goods.obtainItem = ClientBackpack->getGridItem(goods.obtainGrid);
  // The amount due is split over two fields: a count of 7 with user data 2 means 7 + 2 *
  // kPayUserdataUnit.
  goods.due = ClientBackpack->getGridNum(goods.payGrid) +
              kPayUserdataUnit * ClientBackpack->getGridUserdata(goods.payGrid);
  goods.obtained = ClientBackpack->getGridNum(goods.obtainGrid);
  goods.deal = Deal{ClientBackpack->getGridUserdata(goods.obtainGrid)};
  goods.locked = ClientBackpack->getGridDuration(goods.obtainGrid) <= 0;
  goods.shownGrid = goods.deal == Deal::Sell ? goods.payGrid : goods.obtainGrid;
  goods.shownCount = goods.deal == Deal::Sell ? goods.due : goods.obtained;
  return goods;
}

Goods ChosenGoods() { return ReadGoods(state.CurChooseIndex); }
// Turns a place on the rack into a goods number: with the window starting at 3, the second place
// is 3 + 2 - 1 = 4. A frame outside the rack's places gives nothing.
std::optional<int> GoodsUnder(const Frame* rackButton) {
  const std::optional<int> place = LayoutId(rackButton, 1, kRackPlaces);
  if (!place) return std::nullopt;
  return state.CurShowStarIndex + *place - 1;
}

const DealWords& WordsOf(const Goods& goods) {
  if (goods.deal == Deal::Sell) return kSellWords;
  return goods.deal == Deal::Buy ? kBuyWords : kExchangeWords;
}

// Both sides must be present. The counts below ask just for the obtain side.
bool IsOffered(const Goods& goods) { return goods.payItem != 0 && goods.obtainItem != 0; }
bool CanPay(const Goods& goods) { return GetItemNum2Id(goods.payItem) >= goods.due; }

// Reads the grids afresh on each call and skips goods whose obtain grid is empty. The test is a
// plain function pointer, so a lambda passed here can't capture.
int CountGoods(bool (*counts)(const Goods&)) {
  int count = 0;
  for (int number = 1; number <= MAX_TRADER_ITEMS; ++number) {
    const Goods goods = ReadGoods(number);
    if (goods.obtainItem != 0 && counts(goods)) ++count;
  }
  return count;
}

int GetNum2Rack() {
  return CountGoods([](const Goods&) { return true; });
}
int GetCurRackLockNum() {
  return CountGoods([](const Goods& goods) { return goods.locked; });
}
// Each locked goods takes one star off: two locked cost 5 - 2 = 3. With six locked the difference
// would be -1, and the lower bound keeps the price at 1.
int RefreshPrice() { return std::max(1, kFullRefreshPrice - GetCurRackLockNum()); }

// Painting.

void UpdateRefreshCost() { PaintStarPrice(Ui("NpcTradeFrameRefreshBtnCost"), RefreshPrice(), kYellow); }

// Paints the terms of the chosen goods. A side whose grid is empty keeps its previous icon and
// number, so the zero tests decide what is touched. The held amount changes colour by the same
// CanPay test that the exchange uses.
void UpdateChooseTradeInfo() {
  const Frame* area = Ui("NpcTradeFrameTradeShow");
  const Goods goods = ChosenGoods();
  if (goods.payItem != 0) {
    SetGridIcon(Ui(area, "PayItemIcon"), goods.payGrid);
    const std::string held = ColorCode(CanPay(goods) ? kGreen : kRefusalColor);
    Ui(area, "PayItemNum")
        ->SetText(fmt::format("{}{}#n/{}", held, GetItemNum2Id(goods.payItem), goods.due), kYellow);
  }
  if (goods.obtainItem != 0) {
    SetGridIcon(Ui(area, "GetItemIcon"), goods.obtainGrid);
    Ui(area, "GetItemNum")->SetText(goods.obtained);
    // Stars can be topped up.
    Ui(area, "ExchangeNormal")->SetGray(goods.locked || (!CanPay(goods) && goods.deal != Deal::Buy));
  }
  Ui(area, "ExchangeText")->SetText(WordsOf(goods).caption);
}

void PaintRackButton(const Frame* button) {
  const std::optional<int> number = GoodsUnder(button);
  if (!number) return;
  const Goods goods = ReadGoods(*number);
  // An empty grid leaves the button as it was.
  if (ClientBackpack->getGridItem(goods.shownGrid) == 0) return;
  const bool chosen = *number == state.CurChooseIndex;
  Frame* icon = Ui(button, "Icon");
  const double size = chosen ? kChosenIconSize : kIconSize;
  SetGridIcon(icon, goods.shownGrid);
  icon->SetGray(goods.locked);
  icon->SetSize(size, size);
  Ui(button, "Lock")->SetShown(goods.locked);
  ShowTabFace(button, chosen);
  Ui(button, "HightLight")->SetShown(chosen);
  // The chosen goods uses the large number and the others the small one. The unused label is
  // cleared on the next line, or the old count would remain when the choice moves.
  Ui(button, chosen ? "BigNum" : "SmallNum")->SetText(goods.shownCount);
  Ui(button, chosen ? "SmallNum" : "BigNum")->SetText("");

  const DealWords& words = WordsOf(goods);
  const std::string name = ClientBackpack->getGridItemName(goods.shownGrid);
  if (goods.locked)
    return Ui(button, "Name")->SetText(fmt::format("{}{}", name, words.lockedSuffix), kRefusalColor);
  Ui(button, "Name")->SetText(fmt::format("{}{}", words.namePrefix, name), words.nameColor);
}

void UpdateNpcTradeFrameInfo() {
  for (int place = 1; place <= kRackPlaces; ++place) PaintRackButton(Ui("NpcTradeFrameRackGoods", place));
  UpdateChooseTradeInfo();
}

void UpdateLeftRightBtnState() {
  const bool atStart = state.CurShowStarIndex == 1;
  Ui("NpcTradeFrameRackLeftBtn")->SetShown(!atStart);
  Ui("NpcTradeFrameRackName")->SetShown(atStart);
  // With six goods and the window at 1, 1 + 3 = 4 is within 6 and the arrow shows. At 4, 4 + 3 = 7
  // is beyond it and the arrow hides.
  Ui("NpcTradeFrameRackRightBtn")->SetShown(state.CurShowStarIndex + kRackPlaces <= GetNum2Rack());
}

// The choice stays in its place on the rack, and so passes to other goods.
void SlideRack(int step) {
  state.CurShowStarIndex += step;
  state.CurChooseIndex += step;
  UpdateLeftRightBtnState();
  UpdateNpcTradeFrameInfo();
}

// Trading.

void Trade(const Goods& goods) {
  // Taken before the request, because the trade may change the grid that the name is read from.
  const std::string name = ClientBackpack->getGridItemName(goods.shownGrid);
  if (!CurMainPlayer || !CurMainPlayer->npcTrade(TradeRequest::Trade, goods.payGrid)) return;
  // The trade may have locked the goods, and that lowers the price of a refresh.
  UpdateRefreshCost();
  ShowGameTips(fmt::format("成功{}{}×{}", WordsOf(goods).verb, name, goods.shownCount), TipKind::Tick);
  PlayOnce(Ui("NpcTradeFrameTradeShowExchangeEffect"));
}

// The order of the tests matters: locked goods are turned away before payment is considered, so no
// top-up is offered for them. Lacking stars for a purchase leads to the top-up box, while other
// missing items just bring a message.
void NpcTradeFrame_Exchange() {
  const Goods goods = ChosenGoods();
  if (!IsOffered(goods)) return;
  if (goods.locked) return ShowGameTips(WordsOf(goods).lockedToast);
  if (CanPay(goods)) return Trade(goods);
  if (goods.deal != Deal::Buy) return ShowGameTips("您没有足够的物品用于交换！！");
  OfferStarTopUp(goods.due, shortfall::kTradeBuy, StarsNamed::WholePrice);
}

// No coins are spent on goods that the player couldn't then take. Another player of the room may have
// bought them or refreshed the rack while the box was open.
void NpcTradeVornCoinBuy() {
  // Read again rather than carried over from the tap that opened the box, since the grids may have
  // changed in between.
  const Goods goods = ChosenGoods();
  if (!IsShown("NpcTradeFrame") || !IsOffered(goods) || goods.deal != Deal::Buy) return;
  if (goods.locked) return ShowGameTips(WordsOf(goods).lockedToast);
  if (RoomInBags(goods.obtainItem) < goods.obtained) return ShowGameTips(kBagsAreFull);
  // Comes last, after the tests for lock and room, because this is the step that spends.
  if (TopUpStars(goods.due)) Trade(goods);
}

// Sends the price worked out at this moment, and reports success only if the request was accepted.
void Refresh() {
  if (!CurMainPlayer || !CurMainPlayer->npcTrade(TradeRequest::Refresh, RefreshPrice())) return;
  ShowGameTips("货物已全部刷新，请客官挑选");
}

void NpcTradeFrameRefreshBtn_OnClick() {
  if (StarsHeld() >= RefreshPrice()) return Refresh();
  OfferStarTopUp(RefreshPrice(), shortfall::kTradeRefresh, StarsNamed::WholePrice);
}

void NpcTradeVornCoinRefresh() {
  // The panel may have closed while the box was open, and nothing is topped up then. The price is
  // computed again for the same reason as the goods in a purchase.
  if (IsShown("NpcTradeFrame") && TopUpStars(RefreshPrice())) Refresh();
}

// Taps and long presses.

// Stars have no card.
bool ShowCardIfHeld(Frame* pressed, GridIndex grid, double seconds) {
  if (seconds < kLongPressSeconds || ClientBackpack->getGridItem(grid) == kStarItem) return false;
  ShowLongPressCard(pressed, grid);
  return IsItemCardShown();
}

void Goods_OnMouseDownUpdate(Frame* self, double seconds) {
  // Set before the early returns, so the click that follows knows about a long press even if no
  // card appeared.
  state.longPressed = seconds >= kLongPressSeconds;
  const std::optional<int> number = GoodsUnder(self);
  if (!number) return;
  if (!ShowCardIfHeld(self, ReadGoods(*number).shownGrid, seconds) || *number != state.CurChooseIndex) return;
  // The margin is divided by the screen scale, so at a scale of 0.5 it becomes 30. It widens the
  // area around the pressed item, to suit the larger icon of the chosen goods.
  const double margin = kChosenCardMargin / UIFrameMgr->GetScreenScaleY();
  cardState.PressItemLeft -= margin;
  cardState.PressItemTop -= margin;
  cardState.PressItemRight += margin;
  cardState.PressItemBottom += margin;
  Show("MItemTipsFrame");  // which places it again
}

void Goods_OnClick(Frame* self) {
  // Reads and clears the flag in one step: the click that ends a long press is swallowed, and the
  // next tap counts again.
  if (std::exchange(state.longPressed, false)) return;
  const std::optional<int> number = GoodsUnder(self);
  if (!number) return;
  state.CurChooseIndex = *number;
  UpdateNpcTradeFrameInfo();
}

void TradeShowPayItem_MouseDownUpdate(Frame* self, double seconds) {
  ShowCardIfHeld(self, PayGrid(state.CurChooseIndex), seconds);
}

void TradeShowGetItem_MouseDownUpdate(Frame* self, double seconds) {
  ShowCardIfHeld(self, ObtainGrid(state.CurChooseIndex), seconds);
}

void NpcTradeFrameRackLeft_OnClick() { SlideRack(-1); }
void NpcTradeFrameRackRight_OnClick() { SlideRack(1); }

// The panel.

void NpcTradeFrame_OnLoad(Frame* self) { RegisterEvents(self, GE_BACKPACK_CHANGE, GE_PLAYERATTR_CHANGE); }

void NpcTradeFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  UpdateLeftRightBtnState();
  UpdateNpcTradeFrameInfo();
  UpdateRefreshCost();
  // The rack is painted before this test, so it appears even without a mob to give a monologue and
  // a head.
  if (!OpenedContainerMob) return;
  if (const Trader* trader = FindRow(kTraders, &Trader::mob, OpenedContainerMob->getDef()->ID)) {
    ReplaceText(Ui(self, "Monologue"), Str(trader->monologue));
    SetHeadIcon(Ui(self, "NpcHead"), trader->head);
  }
}

// Events are ignored while the panel is hidden, because showing it repaints the same parts. A
// change of the player's attributes affects the refresh price's display, and a change in the
// trader's grids affects the rack and its arrows.
void NpcTradeFrame_OnEvent(Frame* self, EventId event) {
  if (!self->IsShown()) return;
  if (event == GE_PLAYERATTR_CHANGE) return UpdateRefreshCost();
  if (!IsGridIndexType(CurEventBody().backpack.grid_index, NPCTRADE_START_INDEX)) return;
  UpdateNpcTradeFrameInfo();
  UpdateLeftRightBtnState();
}

void NpcTradeFrame_OnHide() {
  // The next opening starts with the first goods chosen and the window at its beginning.
  state = {};
  HideLongPressCard();
  LeaveContainer();
}

}  // namespace

void RegisterNpcTrade(Registry& registry) {
  state = {};
  // Connects the two kinds of shortfall box to their handlers. The same kinds are passed to
  // OfferStarTopUp, and without this pairing an accepted box would have no trade or refresh to
  // continue with.
  OnShortfall(shortfall::kTradeBuy, NpcTradeVornCoinBuy);
  OnShortfall(shortfall::kTradeRefresh, NpcTradeVornCoinRefresh);
  VORN_BIND(registry, NpcTradeFrame_OnLoad);
  VORN_BIND(registry, NpcTradeFrame_OnShow);
  VORN_BIND(registry, NpcTradeFrame_OnEvent);
  VORN_BIND(registry, NpcTradeFrame_OnHide);
  VORN_BIND(registry, NpcTradeFrame_Exchange);
  VORN_BIND(registry, NpcTradeFrameRefreshBtn_OnClick);
  VORN_BIND(registry, NpcTradeFrameRackLeft_OnClick);
  VORN_BIND(registry, NpcTradeFrameRackRight_OnClick);
  VORN_BIND(registry, Goods_OnClick);
  VORN_BIND(registry, Goods_OnMouseDownUpdate);
  VORN_BIND(registry, TradeShowPayItem_MouseDownUpdate);
  VORN_BIND(registry, TradeShowGetItem_MouseDownUpdate);
  registry.bind<HideLongPressCard>("Goods_OnMouseUp");
  registry.bind<HideLongPressCard>("TradeShowPayItem_OnMouseUp");
  registry.bind<HideLongPressCard>("TradeShowGetItem_OnMouseUp");
  registry.bind<CloseOwnScreen>("NpcTradeFrameCloseBtn_OnClick");
}

}  // namespace vorn::mobile
