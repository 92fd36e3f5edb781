// The pay ladder, and the chooser between SMS and an external payment service.
#include "ui/mobile/common/pay.h"

#include <string>

#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/charge.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kSmallPack = 15;
constexpr int kLargestSmsPack = 16;
constexpr int kLargePack = 17;

// The pay ladder: the packs offered for a shortfall, smallest first.
constexpr int t_VornCoinId[] = {kSmallPack, kLargestSmsPack, kLargePack};

struct State {
  std::string name;
  int price = 0;
  int pack = 0;
} state;

// The first pack on the ladder that suits, stepped down when SMS is the only way to pay.
template <class Suits>
int ChoosePack(Suits suits) {
  for (const int pack : t_VornCoinId) {
    const VornCoinDef* def = DefMgr->getVornCoinDef(pack);
    if (def && suits(*def))
      return def->Cost > kSmsPriceLimit && !ClientMgr->hasTPPay() ? kLargestSmsPack : pack;
  }
  return kSmallPack;
}

void PayBy(PayType type) {
  SdkPay(state.name, state.price, state.pack, type);
  Hide("ChoosePayTypeFrame");
}

void StoreMsgboxFrameSMSPayBtn_OnClick() { PayBy(PayType::Sms); }

void ChoosePayTypeFrameTPPayBtn_OnClick() { PayBy(PayType::External); }

void ChoosePayTypeFrameCancelBtn_OnClick() {
  pendingCharge.payVornCoinNum = 0;
  Hide("ChoosePayTypeFrame");
}

// The store hears how a payment ended. A front end without one has the chooser hear it.
void ChoosePayTypeFrame_OnLoad(Frame* self) {
  if (!getglobal("StoreFrame")) self->RegisterEvent(GIE_PAY_RESULT);
}

void ChoosePayTypeFrame_OnEvent() {
  const auto& answer = CurEventBody().paydata;
  OnPayResult(PayResult{answer.result}, answer.productId, answer.tradeId);
}

void ChoosePayTypeFrame_OnHide() { state = {}; }

}  // namespace

PayOffer GetPayRealCost(int missingCoins) {
  const int pack = ChoosePack([=](const VornCoinDef& def) { return def.Num >= missingCoins; });
  const VornCoinDef* def = DefMgr->getVornCoinDef(pack);
  return def ? PayOffer{def->Cost, def->Num} : PayOffer{};
}

int GetPayCostId(int price) {
  return ChoosePack([=](const VornCoinDef& def) { return def.Cost == price; });
}

void SetPayInfo(std::string_view name, int price, int pack) { state = {std::string(name), price, pack}; }

void RegisterPay(Registry& registry) {
  state = {};
  VORN_BIND(registry, StoreMsgboxFrameSMSPayBtn_OnClick);
  VORN_BIND(registry, ChoosePayTypeFrameTPPayBtn_OnClick);
  VORN_BIND(registry, ChoosePayTypeFrameCancelBtn_OnClick);
  VORN_BIND(registry, ChoosePayTypeFrame_OnLoad);
  VORN_BIND(registry, ChoosePayTypeFrame_OnEvent);
  VORN_BIND(registry, ChoosePayTypeFrame_OnHide);
}

}  // namespace vorn::mobile
