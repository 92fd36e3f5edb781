/*
 * Turns the player's item commands into operations on `GridSpace`, passing crafting to `Crafting`
 * and drawing account items from `WalletService`. The stacks live in the grids; what is kept here
 * is the selected shortcut slot and the portrait actor. Commands on the held item find it through
 * `hand()`, so they follow whatever `setCurShortcut` last accepted.
 */
#include "standin/services/items/player_items.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "standin/machine.h"
#include "standin/services/client/network.h"
#include "standin/services/items/crafting.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/store/wallet.h"

namespace vorn::standin {
namespace {

constexpr int kStarsInGiftBox = 10;

// The front end hears of it once the running handler has returned.
template <class... Args>
void Tell(Machine& machine, const char* callback, Args... arguments) {
  // Arguments are captured by value because the caller's frame is gone when this runs. `callback`
  // is copied as a bare pointer, so pass a string literal.
  machine.defer([=, &machine] { machine.registry().call(callback, arguments...); });
}

}  // namespace

// The front end selects the first slot itself, and has to be told of any other.
void PlayerItems::loadWorld(const Json& saved) {
  // Reset first: slot 0 skips `setCurShortcut`, so the previous world's slot would otherwise
  // remain.
  shortcut_ = 0;
  const int slot = SavedValue(saved, "heldSlot", 0, {0, grids().getGridCount(SHORTCUT_START_INDEX) - 1});
  if (slot != 0) setCurShortcut(slot);
}

void PlayerItems::saveWorld(Json& saved) { saved["heldSlot"] = shortcut_; }

GridSpace& PlayerItems::grids() const { return machine().get<GridSpace>(); }

GridIndex PlayerItems::hand() const { return SHORTCUT_START_INDEX + shortcut_; }

// False while no world is open.
bool PlayerItems::creative() const {
  return machine().world() && machine().world()->type == WorldType::Creative;
}

void PlayerItems::swapItem(GridIndex first, GridIndex second) {
  VORN_VOID_CALL(first, second);
  grids().swapItem(first, second);
}

// Two of a kind that can't share a slot, such as tools, change places instead.
void PlayerItems::mergeItem(GridIndex from, GridIndex to) {
  VORN_VOID_CALL(from, to);
  // Any nonzero answer from `move`, even for part of the stack, rules out the swap.
  if (grids().move(from, to, grids().stack(from).count) == 0) grids().swap(from, to);
}

void PlayerItems::lootItem(GridIndex from, int count) {
  VORN_VOID_CALL(from, count);
  grids().moveInto(from, GridSpace::kBags, count);
}

void PlayerItems::storeItem(GridIndex from, int count) {
  VORN_VOID_CALL(from, count);
  if (!grids().opened()) return;
  const GridIndex base = grids().opened()->base();
  // The counts beforehand are the only way to tell afterwards which slots received something.
  std::vector<int> before(grids().getGridCount(base));
  for (int slot = 0; slot < std::ssize(before); ++slot) before[slot] = grids().getGridNum(base + slot);

  if (creative()) {
    // A creative player stores a copy, and the source stack keeps its count.
    grids().add(grids().stack(from).counted(count), {base});
  } else {
    grids().moveInto(from, {base}, count);
  }

  // Searches from the end and stops at the first difference, so one event goes out per call: if
  // slots 1 and 4 changed, it names `base + 4`.
  for (int slot = static_cast<int>(before.size()) - 1; slot >= 0; --slot) {
    if (grids().getGridNum(base + slot) == before[slot]) continue;
    machine().post(GE_UPDATE_STORAGEBOX_POINT, {.backpack = {.grid_index = base + slot}});
    break;
  }
}

void PlayerItems::discardItem(GridIndex grid, int count) {
  VORN_VOID_CALL(grid, count);
  grids().take(grid, count);
}

void PlayerItems::setItem(ItemId item, GridIndex grid) {
  VORN_VOID_CALL(item, grid);
  if (creative() && grids().canPutItem(grid)) grids().set(grid, Stack::Of(item, 1));
}

bool PlayerItems::craftItem(int recipe) {
  VORN_CALL(recipe);
  return machine().get<Crafting>().craft(recipe);
}

void PlayerItems::sortPack(GridIndex base) {
  VORN_VOID_CALL(base);
  if (base == BACKPACK_START_INDEX || base == SHORTCUT_START_INDEX) grids().sort(base);
}

void PlayerItems::sortStorageBox() {
  VORN_VOID_CALL();
  grids().sort(STORAGE_START_INDEX);
}

void PlayerItems::closeContainer() {
  VORN_VOID_CALL();
  grids().close();
}

// Without a grant, or without room for it, the item stays where it is.
void PlayerItems::useSpecialItem(GridIndex grid, ItemId grant, int count) {
  VORN_VOID_CALL(grid, grant, count);
  // A copy, not a reference, since it has to survive the `take` below to be put back.
  const Stack used = grids().stack(grid);
  const ItemDef* granted = DefMgr->getItemDef(grant);
  if (used.empty() || !granted || count < 1) return;

  // Taken before the grant is placed, so that a slot emptied by using the last one counts as room.
  grids().take(grid, 1);
  // This box never enters the bags: a count of 3 converts to 30 stars. Grants of `kStashItemType`
  // skip the bags too and go straight to the tip.
  if (grant == kStarGiftBox) {
    starConvert(kStarsInGiftBox * count);
  } else if (granted->Type != kStashItemType && !grids().exchange({}, Stack::Of(grant, count))) {
    // Restores the whole earlier stack, and the return keeps the tip from announcing a grant that
    // failed.
    grids().set(grid, used);
    return;
  }
  Tell(machine(), "SetAccountItemTips", grant, count);
}

// All or nothing: answers `count`, or `kTakeFailed` when offline, or -1 when the stash holds too
// few or the bags have no room.
int PlayerItems::takeAccountItems(ItemId item, int count) {
  VORN_CALL(item, count);
  constexpr int kNothingMoved = -1;
  auto& wallet = machine().get<WalletService>();
  if (!IsOnline(machine())) return kTakeFailed;
  if (count < 1 || wallet.stashed(item) < count) return kNothingMoved;
  if (!grids().exchange({}, Stack::Of(item, count))) {
    machine().post(GIE_INFO_TIPS, {.infotips = {.info = "背包已满"}});
    return kNothingMoved;
  }
  // Spent only once the bags have accepted the items, so a full bag costs the account nothing.
  wallet.spendItems(item, count);
  return count;
}

void PlayerItems::setCurShortcut(int slot) {
  VORN_VOID_CALL(slot);
  // A slot out of range leaves the selection alone and posts no event.
  if (slot < 0 || slot >= grids().getGridCount(SHORTCUT_START_INDEX)) return;
  shortcut_ = slot;
  machine().changed();
  machine().post(GE_SHORTCUT_SELECTED, {.shortcut = {.selectgrid = slot}});
}

IClientBackpack* PlayerItems::getBackPack() {
  VORN_OBJECT_CALL();
  return &grids();
}

ItemId PlayerItems::getCurToolID() {
  VORN_CALL();
  return grids().getGridItem(hand());
}

void PlayerItems::useUpHeldItem() {
  // Read before the `take`, which may empty the slot and lose the id that the callback needs.
  const ItemId item = getCurToolID();
  grids().take(hand(), 1);
  // Runs only when the last one went: using one of two leaves the slot filled and calls nothing.
  if (item != 0 && getCurToolID() == 0) Tell(machine(), "AutoAddCurShortCutItem", item);
}

void PlayerItems::shortcutItemUsed() {
  VORN_VOID_CALL();
  if (!creative()) useUpHeldItem();
}

void PlayerItems::addCurToolDuration(int change) {
  VORN_VOID_CALL(change);
  // A maximum of 0 marks something that doesn't wear, so it is left untouched.
  const int full = grids().getGridMaxDuration(hand());
  if (creative() || full == 0) return;
  Stack tool = grids().stack(hand());
  // Repairs stop at the maximum: 90 plus 20 of 100 gives 100. A tool at 5 with a change of -5
  // reaches 0 and is used up.
  tool.durability = std::min(tool.durability + change, full);
  tool.durability > 0 ? grids().set(hand(), tool) : useUpHeldItem();
}

void PlayerItems::attachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL();
  portrait_ = BuddyManager->getSelectRoleSkin(AccountManager->getRoleSkinModel());
  // Without a skin actor the plain role stands in. Role models count from 1 here, so model 1 asks
  // for 0.
  if (!portrait_) portrait_ = BuddyManager->getSelectRole(AccountManager->getRoleModel() - 1);
  if (portrait_) portrait_->attachUIModelView(view, slot);
}

void PlayerItems::detachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL();
  // Uses the remembered actor, so the one attached is detached even if the account's skin has
  // changed since.
  if (portrait_) portrait_->detachUIModelView(view, slot);
}

// If 4 of 10 fit, both the tip and the answer say 4.
int PlayerItems::pickUp(const Stack& found) {
  const int added = grids().add(found);
  Tell(machine(), "GetItemTips", found.item, added);
  return added;
}

}  // namespace vorn::standin
