/*
 * Lists what the account has stashed, and runs the frame in which one item is used or taken into
 * the world. A tap reaches OpenStashItem, which fills that frame and records the item in
 * `state.chosen`; the confirm button then acts on the record, not on the list. After a success,
 * the list and the count are read from the account again.
 */
#include "ui/mobile/store/stash_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/reward_popup.h"
#include "ui/mobile/store/role_page.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNotForGuests{130};
constexpr StringId kExtracted{132};
constexpr StringId kStashHintOutside{3133};
constexpr StringId kStashUseTitle{3160};

constexpr double kButtonRightMargin = 40;
constexpr double kButtonBottomMargin = 25;

// What the extraction frame is about. It outlasts the list, which each success rebuilds.
struct Chosen {
  // Back to 0 whenever the frame hides, so a choice lasts for one showing only.
  ItemId ExtractItemIndexId = 0;
  bool CanExtractItem = false;  // otherwise the confirm button only closes the frame
};

struct State {
  StoreList list;
  std::vector<const ItemDef*> t_StashProp;
  Chosen chosen;
} state;

// The list.

// What unlocks a role is spent on the role page.
bool CanLoadStash(ItemId item) {
  return std::ranges::none_of(t_StorePlayerIndices, [=](int model) {
    // Only the definition at 0 is asked for each model. A model without one keeps no item out of
    // the list.
    const RoleDef* unlock = DefMgr->getRoleDef(model, 0);
    return unlock && unlock->ULConsumeID == item;
  });
}

void LoadStashPropList() {
  AccountData* account = AccountManager->getAccountData();
  state.t_StashProp.clear();
  // Each record holds an item of its own, and every item's id is below the count of items.
  for (int i = 0, size = std::min(account->getBagSize(), DefMgr->getItemNum()); i < size; ++i) {
    const std::optional<AccountItem> held = account->getAccountItem(i);
    // Missing records, used-up ones and ids without a definition all end up as null here, and are
    // left out.
    const ItemDef* item = held && held->num > 0 ? DefMgr->getItemDef(held->itemId) : nullptr;
    if (item && CanLoadStash(item->ID)) state.t_StashProp.push_back(item);
  }
}

void StoreFrameStash_OnLoad() { state.list = LoadStoreList("StashBox", "StashItem"); }

void StoreFrameStash_OnShow() {
  PaintStash(state.list);
  // Follows the painting, which fits the box's plane to the number of items.
  state.list.box->resetOffsetPos();
  Ui("StoreFrameStashDescTips")
      ->SetText(Str(ClientCurGame->isInGame() ? kStashHintInWorld : kStashHintOutside));
}

void StoreFrameStash_OnHide() { Hide("ExtractPropFrame"); }

// The extraction frame.

bool MayExtract(const ItemDef& item) {
  // Extraction needs a world that isn't in creative mode. There, Always lets everyone take the
  // item and NotAsGuest lets anyone but a room's guest; any other value refuses.
  if (!ClientCurGame->isInGame() || !CurWorld || CurWorld->isCreativeMode()) return false;
  return item.CanExtract == Extraction::Always ||
         (item.CanExtract == Extraction::NotAsGuest && !IsRoomGuest());
}

std::string ExtractionNote(const ItemDef& item, bool allowed) {
  if (allowed) return fmt::format("提取#cfde642{}×1#n到你的背包， 确认？", item.Name);
  // Outside a game, a refused item shows its own description, whatever its extraction rule.
  return item.CanExtract == Extraction::NotAsGuest && ClientCurGame->isInGame() ? Str(kNotForGuests)
                                                                                : item.Desc;
}

void PaintButtons(std::string_view caption, bool acts) {
  Frame* confirm = Ui("ExtractPropFrameConfirmBtn");
  const Anchor corner = acts ? Anchor::BottomRight : Anchor::Bottom;
  // The frame is reused for every item, so both cases set the anchor. If confirming does
  // something, the button sits 40 in from the right, beside the cancel button. Otherwise the
  // cancel button goes and this one moves to the middle.
  confirm->SetPoint(corner, Ui("ExtractPropFrameChenDi"), corner, acts ? -kButtonRightMargin : 0,
                    -kButtonBottomMargin);
  Ui(confirm, "Name")->SetText(caption);
  Ui("ExtractPropFrameCancelBtn")->SetShown(acts);
}

void UpdateExtractItemFrame(const ItemDef& item) {
  // An item used from the stash can be confirmed anywhere; the world and guest rules matter only
  // for items that are extracted.
  const bool usable = item.UseTarget == kUsedFromStash;
  const bool acts = usable || MayExtract(item);
  state.chosen = {item.ID, acts};
  SetItemIcon(Ui("ExtractPropFrameIcon"), item.ID);
  Ui("ExtractPropFrameNum")->SetText(StashCount(item.ID));
  Ui("ExtractPropFrameName")->SetText(item.Name);
  Ui("ExtractPropFrameDesc")->SetText(usable ? item.Desc : ExtractionNote(item, acts), kWhite);
  PaintButtons(usable ? "使用" : "确认", acts);
}

// While some are left the frame stays open with the same choice, so another confirmation spends
// one more. Going from 3 to 2 only changes the number; going from 1 to 0 hides the frame.
void FollowCount(ItemId item) {
  PaintStash(state.list);
  const int left = StashCount(item);
  Ui("ExtractPropFrameNum")->SetText(left);
  if (left <= 0) Hide("ExtractPropFrame");
}

void UseStashItem(ItemId item) {
  if (AccountManager->getAccountData()->notifyServerUseAccountItem(item, 1) != kServerOk)
    return ShowGameTips(kServerRefused);
  FollowCount(item);
}

void Extract(ItemId item) {
  if (!CurMainPlayer) return;
  const int answer = CurMainPlayer->takeAccountItems(item, 1);
  if (answer == kTakeFailed) ShowGameTips(kServerRefused);
  // Apart from kTakeFailed, a negative answer ends here without a message. From 0 up it counts as
  // a success.
  if (answer < 0) return;
  ShowGameTips(kExtracted);
  FollowCount(item);
}

void ExtractPropFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_USE_STASH_RESULT); }

void ExtractPropFrame_OnEvent(Frame* self) {
  const auto& received = CurEventBody().useStash;
  // The popup shows the item and count that the event brings, which need not be the chosen item.
  // Hiding the frame afterwards clears the choice.
  SetGameRewardFrameInfo(Str(kStashUseTitle), received.getitemid, received.getitemnum, "");
  self->Hide();
}

void ExtractPropFrame_OnHide() { state.chosen = {}; }

void ExtractPropFrameConfirmBtn_OnClick() {
  const ItemDef* item = DefMgr->getItemDef(state.chosen.ExtractItemIndexId);
  if (!item || !state.chosen.CanExtractItem) return Hide("ExtractPropFrame");
  item->UseTarget == kUsedFromStash ? UseStashItem(item->ID) : Extract(item->ID);
}

void ExtractPropFrameCancelBtn_OnClick() { Hide("ExtractPropFrame"); }

}  // namespace

// The buttons are the caller's, but t_StashProp is shared. A position passed to OpenStashItem
// therefore refers to whichever painting came last.
void PaintStash(const StoreList& list) {
  LoadStashPropList();
  const auto& items = state.t_StashProp;
  UpdateStoreBoxPlane(list, items.size());
  PaintStoreList(list, items, Padding::EmptyButtons, [](const ListButton& button, const ItemDef& item) {
    PaintListItem(button, item.ID, StashCount(item.ID), item.Desc);
  });
}

void OpenStashItem(int position) {
  const ItemDef* item = AtPosition(state.t_StashProp, position);
  if (!item) return;
  UpdateExtractItemFrame(*item);
  Show("ExtractPropFrame");
}

void RegisterStashPage(Registry& registry) {
  // This also empties the list of buttons, which StoreFrameStash_OnLoad has to fill before the
  // page can paint.
  state = {};
  VORN_BIND(registry, StoreFrameStash_OnLoad);
  VORN_BIND(registry, StoreFrameStash_OnShow);
  VORN_BIND(registry, StoreFrameStash_OnHide);
  VORN_BIND(registry, ExtractPropFrame_OnLoad);
  VORN_BIND(registry, ExtractPropFrame_OnEvent);
  VORN_BIND_NOTHING(registry, ExtractPropFrame_OnShow);
  VORN_BIND(registry, ExtractPropFrame_OnHide);
  VORN_BIND(registry, ExtractPropFrameConfirmBtn_OnClick);
  VORN_BIND(registry, ExtractPropFrameCancelBtn_OnClick);
}

}  // namespace vorn::mobile
