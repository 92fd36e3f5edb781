// Using account items, and the pop-up that celebrates what they gave.
#include "ui/mobile/common/account_items.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kStarGiftOpened{3155};

constexpr ItemId kRoleUnlockBox = 12949;
// An item's groups have the ids item * 100 + 1 to item * 100 + 100. Item 12949 owns 1294901 to
// 1295000, and item 12950 starts at 1295001, so the ranges never overlap.
constexpr int kChestGroupsPerItem = 100;
constexpr int kHighestRoll = 99;
// Of the rolls 0 to 99, those from 51 up exceed it: 49 in 100.
constexpr int kHighestChestRoll = 50;  // a higher roll wins a role's unlock item

// A position, with a chance in proportion to its weight. None when all weights are 0.
std::optional<std::size_t> DrawWeighted(std::span<const int> weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  // With a total of 0, max() keeps the range at 0 to 0 instead of 0 to -1. The roll then stays 0
  // and the loop finds nothing.
  int roll = Platform->randomInt(0, std::max(total, 1) - 1);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Weights {2, 0, 3} give rolls 0 to 4. A roll of 1 drops to -1 at position 0; a roll of 3 goes
    // to 1, stays 1 and drops to -2 at position 2. A zero weight can't turn the roll negative, so
    // it is never drawn.
    roll -= weights[i];
    if (roll < 0) return i;
  }
  return std::nullopt;
}

// Both lists grow together, so a drawn position names the group as well as its weight. Ids without
// a definition are skipped and may leave gaps.
const ChestDef* DrawGroup(ItemId item) {
  std::vector<const ChestDef*> groups;
  std::vector<int> weights;
  for (int i = 1; i <= kChestGroupsPerItem; ++i) {
    if (const ChestDef* group = DefMgr->getChestDef(item * kChestGroupsPerItem + i)) {
      groups.push_back(group);
      weights.push_back(group->GroupOdds);
    }
  }
  const auto drawn = DrawWeighted(weights);
  return drawn ? groups[*drawn] : nullptr;
}

// An ordinary item grants one of itself. The role box falls back to its chest draw when the roll
// is low or when the hook has no role item to give.
Grant GrantOf(ItemId item) {
  if (item != kRoleUnlockBox) return {item, 1};
  if (Platform->randomInt(0, kHighestRoll) > kHighestChestRoll) {
    if (const std::optional<ItemId> unlock = hooks.RandomGetUnlockRoleItem()) return {*unlock, 1};
  }
  return RandomUseSpecialItem(item);
}

// An account item has arrived.
void SetAccountItemTips(ItemId item, int count) {
  const ItemDef* def = DefMgr->getItemDef(item);
  if (!def) return;
  if (item == kStarGiftBox) return ShowGameTips(kStarGiftOpened);

  // Only stash items are credited to the account here. For the others the pop-up just reports the
  // gift.
  const bool stashed = def->Type == kStashItemType;
  if (stashed) AccountManager->getAccountData()->addAccountItem(item, count);
  SetItemIcon(Ui("GetAccountItemTipsFrameIcon"), item);
  Ui("GetAccountItemTipsFrameName")->SetText(def->Name);
  Ui("GetAccountItemTipsFrameItemDesc")->SetText(def->Desc);
  Ui("GetAccountItemTipsFrameNum")->SetText(count);
  Ui("GetAccountItemTipsFrameDesc")->SetText(stashed ? "详情请在商店中查看。" : "已放入背包中。", kYellow);
  Frame* burst = Ui("GetAccountItemTipsFrameEffect1");
  // Hidden explicitly, because an earlier stash item may have left the burst showing on this
  // shared frame.
  stashed ? PlayOnce(burst) : burst->Hide();
  Show("GetAccountItemTipsFrame");
}

void GetAccountItemTipsFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void GetAccountItemTipsFrame_OnUpdate() { TurnHalo(Ui("GetAccountItemTipsFrameEffect")); }

void GetAccountItemTipsFrameConfirmBtn_OnClick() { Hide("GetAccountItemTipsFrame"); }

}  // namespace

Grant RandomUseSpecialItem(ItemId item) {
  const ChestDef* group = DrawGroup(item);
  if (!group) return {};
  // A copy, since the loop below zeroes weights and the definition must keep its own.
  auto weights = group->ItemOdds;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // An id of 0 marks an empty entry. Odds of {50, 30, 20} with the second entry empty become
    // {50, 0, 20}, so the first is drawn 50 times in 70: the others share the lost chance.
    if (group->ItemID[i] == 0) weights[i] = 0;
  }
  const auto entry = DrawWeighted(weights);
  return entry ? Grant{group->ItemID[*entry], group->ItemNum[*entry]} : Grant{};
}

void AccountItemUse(GridIndex grid, ItemId item, Player* player) {
  if (item <= 0) return;
  if (!player) return ShowGameTips("player is nil");
  const Grant grant = GrantOf(item);
  // A draw that yielded nothing is still passed on, as item -1 with a count of 0.
  player->useSpecialItem(grid, grant.item, grant.count);
}

void RegisterAccountItems(Registry& registry) {
  // The exposed form takes a reference, so the null check in AccountItemUse serves callers in C++.
  registry.expose("AccountItemUse",
                  [](GridIndex grid, ItemId item, Player& player) { AccountItemUse(grid, item, &player); });
  VORN_EXPOSE(registry, SetAccountItemTips);
  VORN_BIND(registry, GetAccountItemTipsFrame_OnLoad);
  VORN_BIND_NOTHING(registry, GetAccountItemTipsFrame_OnShow);
  VORN_BIND_NOTHING(registry, GetAccountItemTipsFrame_OnHide);
  VORN_BIND(registry, GetAccountItemTipsFrame_OnUpdate);
  VORN_BIND(registry, GetAccountItemTipsFrameConfirmBtn_OnClick);
}

}  // namespace vorn::mobile
