/*
 * Carries out repairs, enchanting and trades by checking a request, taking the price and then
 * changing the grids. The checks come before the first change, so a refused command returns with
 * stars and items as they were. Both ways of enchanting meet in `enchantOne`, which pays and
 * places the result. `npcTrade` either trades with the open rack, whose encoding comes from
 * `MobContainers`, or pays to have it restocked.
 */
#include "standin/services/stations/player_workshop.h"

#include <algorithm>

#include "host/platform.h"
#include "standin/machine.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/items/item_defs.h"
#include "standin/services/stations/mob_containers.h"
#include "standin/services/world/player_vitals.h"

namespace vorn::standin {
namespace {

constexpr int kMostRolledEnchantments = 3;
constexpr int kMostRolledLevel = 3;

const EnchantMentDef* EnchantPricesOf(ItemId item) {
  const ItemDef* def = DefMgr->getItemDef(item);
  // Null means that the item can't be enchanted, and both callers then refuse.
  return def && def->EnchantTag > 0 ? DefMgr->getEnchantMentDef(def->StuffType) : nullptr;
}

int LevelOfFamily(const Stack& stack, int family) {
  const auto found = std::ranges::find(stack.enchants, family, EnchantFamilyOf);
  // 0 for a family that the stack lacks, so its price is raised from nothing.
  return found == stack.enchants.end() ? 0 : EnchantLevelOf(*found);
}

}  // namespace

GridSpace& PlayerWorkshop::grids() const { return machine().get<GridSpace>(); }

bool PlayerWorkshop::pay(int stars) {
  VORN_CALL(stars);
  return machine().get<PlayerVitals>().spendStars(stars);
}

void PlayerWorkshop::report(EventId result, GridIndex grid) {
  machine().post(result, {.backpack = {.grid_index = grid}});
}

void PlayerWorkshop::sayBagsAreFull() { machine().post(GIE_INFO_TIPS, {.infotips = {"背包已满"}}); }

void PlayerWorkshop::repair(GridIndex tool, ItemId material, int units) {
  VORN_VOID_CALL(tool, material, units);
  // A copy, written back only after the payment.
  Stack repaired = grids().stack(tool);
  const ToolDef* def = DefMgr->getToolDef(repaired.item);
  if (!def || units < 1 || grids().holdings()[material] < units) return;
  const int missing = def->Duration - repaired.durability;
  // Capped at the damage: 3 units of 40 on a tool that lacks 100 restore 100, not 120. The result
  // is 0 for an undamaged tool or a material that restores nothing, and the next line refuses
  // both.
  const int restored = std::min(units * RepairAmountOf(*def, material), missing);
  if (restored < 1 || !pay(RepairPrice(*def, missing))) return;
  grids().exchange({{material, units}}, {});
  repaired.durability += restored;
  grids().set(tool, repaired);
  report(GE_REPAIR_RESULT, tool);
}

// A few that suit the item and each other.
std::vector<int> PlayerWorkshop::rollEnchantments(ItemId item) const {
  const ToolDef* tool = DefMgr->getToolDef(item);
  std::vector<int> candidates, rolled;
  for (const auto& [id, def] : machine().get<ItemDefs>().enchantments()) {
    // A book takes enchantments of any kind, while another item has to be a tool of a suitable
    // type.
    const bool suits = item == kEnchantedBook || (tool && CanChooseForToolType(def, tool->Type));
    if (suits && def.EnchantLevel <= kMostRolledLevel) candidates.push_back(id);
  }
  std::ranges::sort(candidates);  // so that a seed always rolls the same
  const auto group = [](int id) { return DefMgr->getEnchantDef(id)->ConflictID; };
  for (int left = Platform->randomInt(1, kMostRolledEnchantments); left > 0 && !candidates.empty(); --left) {
    rolled.push_back(RandomElement(candidates));
    // Also removes the one just drawn, which shares its own group. Three draws from candidates in
    // two groups therefore give two enchantments, and the loop ends early.
    std::erase_if(candidates, [&](int id) { return group(id) == group(rolled.back()); });
  }
  return rolled;
}

// One of a stack moves to a free grid of the backpack.
void PlayerWorkshop::enchantOne(GridIndex grid, std::vector<int> enchantments, int price, GridIndex usedUp) {
  Stack enchanted = grids().stack(grid).counted(1);
  enchanted.enchants = std::move(enchantments);
  GridIndex target = grid;
  // A single item is enchanted in place. From a stack only one is, and it needs a grid of its own
  // because the rest stay plain.
  if (grids().getGridNum(grid) > 1) {
    for (target = BACKPACK_START_INDEX; grids().getGridItem(target) != 0;) ++target;
    // Checked before `pay`, so full bags cost nothing.
    if (!grids().canPutItem(target)) return sayBagsAreFull();
  }
  if (!pay(price)) return;
  // Taken before the result is set. If `usedUp` is the same grid as `grid`, it loses two items,
  // one as material and one to be enchanted.
  grids().take(usedUp, 1);
  if (target != grid) grids().take(grid, 1);
  grids().set(target, enchanted);
  report(GE_ENCHANT_RESULT, target);
}

void PlayerWorkshop::enchantRandom(GridIndex grid) {
  VORN_VOID_CALL(grid);
  const Stack& plain = grids().stack(grid);
  const EnchantMentDef* prices = EnchantPricesOf(plain.item);
  // Only an item without enchantments can be rolled for.
  if (!prices || !plain.enchants.empty()) return;
  std::vector<int> rolled = rollEnchantments(plain.item);
  if (!rolled.empty()) enchantOne(grid, std::move(rolled), prices->Cost, kNoGrid);
}

// The secondary item is used up.
void PlayerWorkshop::enchant(GridIndex main, GridIndex secondary, const EnchantIds& kept) {
  VORN_VOID_CALL(main, secondary, kept[0], kept[1], kept[2], kept[3], kept[4]);
  const Stack& item = grids().stack(main);
  const EnchantMentDef* prices = EnchantPricesOf(item.item);
  // The same grid may serve as both only if it holds two items, one to enchant and one to use up.
  if (!prices || grids().stack(secondary).enchants.empty() || (main == secondary && item.count < 2)) return;
  std::vector<int> enchantments(kept.begin(), kept.end());
  // Zeros are unused places in the fixed array of ids.
  std::erase(enchantments, 0);
  int price = 0;
  for (const int id : enchantments) {
    // Each is priced from the level that the item has in that family now to the chosen one. The
    // list then replaces the item's enchantments, so those not in it are lost.
    price += RaisePrice(*prices, LevelOfFamily(item, EnchantFamilyOf(id)), EnchantLevelOf(id));
  }
  enchantOne(main, std::move(enchantments), price, secondary);
}

bool PlayerWorkshop::trade(GridIndex payGrid) {
  const Stack price = grids().stack(payGrid);
  Stack offer = grids().stack(payGrid + 1);
  // Prices lie on even grids with their goods on the next one; a durability below 1 means sold
  // out.
  if (!IsGridIndexType(payGrid, NPCTRADE_START_INDEX) || payGrid % 2 != 0 || offer.durability < 1)
    return false;

  // Undoes the split made by `Stock`: a count of U and a `userdata` of 1 give 2U.
  const int due = price.count + kPayUserdataUnit * price.userdata;
  const bool paysStars = price.item == kStarItem, getsStars = offer.item == kStarItem;
  if ((paysStars ? MainPlayerAttrib->getExp() / EXP_STAR_RATIO : grids().holdings()[price.item]) < due)
    return false;
  // Stars are no items, so a side paid in them is passed as empty and settled below. The price was
  // checked above, which leaves lack of room as the reason reported.
  if (!grids().exchange(paysStars ? ItemCounts{} : ItemCounts{{price.item, due}},
                        getsStars ? Stack{} : Stack::Of(offer.item, offer.count))) {
    sayBagsAreFull();
    return false;
  }
  // Only after the exchange, so goods that don't fit cost no stars.
  if (paysStars) pay(due);
  if (getsStars) MainPlayerAttrib->addExp(offer.count * EXP_STAR_RATIO);
  --offer.durability;
  grids().set(payGrid + 1, offer);
  return true;
}

bool PlayerWorkshop::npcTrade(TradeRequest request, int payGridOrStars) {
  VORN_CALL(request, payGridOrStars);
  // With no rack open there are no trade grids, and neither request can go on.
  if (grids().getGridCount(NPCTRADE_START_INDEX) == 0) return false;
  if (request == TradeRequest::Trade) return trade(payGridOrStars);
  if (!pay(payGridOrStars)) return false;
  machine().get<MobContainers>().restockOpenRack();
  return true;
}

}  // namespace vorn::standin
