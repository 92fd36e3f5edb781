/*
 * Keeps the player's rows of slots and the one open container behind a single numbering of grids,
 * and carries out moves between them. A grid number splits into a range, which picks the row from
 * ranges_, and a slot within that row. Moves first work out what can leave and what finds room,
 * then write through set, which announces the change and lets the row react. The rows in own_ last
 * as long as the service and are loaded and saved here, while an opened container is only borrowed
 * until close.
 */
#include "standin/services/items/grid_space.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/container.h"
#include "host/equipment.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/items/crafting.h"
#include "standin/services/items/item_defs.h"

namespace vorn::standin {
namespace {

constexpr int kPhoneShortcuts = 6;
constexpr int kDesktopShortcuts = 10;
constexpr int kCommonUseGrids = 6;
constexpr ItemId kCreativeShortcuts[] = {101, 104, 200,
                                         206, 505, 600};  // earth, stone, wood, planks, rubble, wool

// The phone keeps, but doesn't offer, what a desktop left in the slots that it lacks.
class ShortcutBar final : public Slots {
 public:
  // The row is built with all ten slots, but size reports the offered ones. Since slotsOf checks
  // against size, on a phone the slots from 6 on can't be reached by any grid number.
  explicit ShortcutBar(int offered) : Slots(SHORTCUT_START_INDEX, kDesktopShortcuts), offered_(offered) {}
  int size() const override { return offered_; }

 private:
  int offered_;
};

class Equipment final : public Slots {
 public:
  Equipment() : Slots(EQUIP_START_INDEX, kEquipGridCount) {}
  // Each slot takes just the one kind of tool that EquipSlotTypes names for it; an item without a
  // tool definition is refused. Only moves ask this, set doesn't.
  bool fits(int slot, ItemId item) const override {
    const ToolDef* tool = DefMgr->getToolDef(item);
    return tool && tool->Type == EquipSlotTypes[slot];
  }
};

// If a range held 1000 grids, grid 2003 would be slot 3 of range 2.
int RangeOf(GridIndex grid) { return grid / kGridRangeSize; }
int SlotOf(GridIndex grid) { return grid % kGridRangeSize; }

// Serves for opening and closing alike: both events name the container by its base.
EventBody ContainerEvent(const Slots& container) {
  EventBody body;
  body.opencontainer.baseindex = container.base();
  return body;
}

}  // namespace

GridSpace::GridSpace(Machine& machine) : Service(machine) {
  own(std::make_unique<Slots>(BACKPACK_START_INDEX, kBackpackGridCount));
  own(std::make_unique<ShortcutBar>(machine.options().desktop ? kDesktopShortcuts : kPhoneShortcuts));
  own(std::make_unique<Equipment>());
  own(std::make_unique<Slots>(COMMON_START_INDEX, kCommonUseGrids));
  own(std::make_unique<Slots>(MOUSE_PICKITEM_INDEX, 1));
}

void GridSpace::start() {
  Registry& registry = machine().registry();
  const auto offerSlot = [this](GridIndex grid) {
    Offer(slotsOf(grid), fmt::format("there is no slot {}", grid));
  };
  const auto offerItem = [this](ItemId item) {
    Offer(machine().get<ItemDefs>().find(item), fmt::format("there is no item {}", item));
  };
  // The answer tells whether a world is open, not how many of the items found room.
  registry.expose("Standin_Give", [this, offerItem](ItemId item, int count) {
    offerItem(item);
    if (!machine().world()) return false;
    add(Stack::Of(item, count));
    return true;
  });
  // Item 0 or a count of 0 empties the slot.
  registry.expose("Standin_SetGrid",
                  [this, offerSlot, offerItem](GridIndex grid, ItemId item, Within<int, kCounts> count) {
                    // This goes to set directly, so neither the access of the slot nor what fits
                    // it is asked. Item 0 is handled before offerItem, as emptying a slot needs no
                    // definition.
                    offerSlot(grid);
                    if (item == 0) return set(grid, {});
                    offerItem(item);
                    const Stack stack = Stack::Of(item, count);
                    Offer(count <= stack.limit(),
                          fmt::format("item {} stacks to {}, not {}", item, stack.limit(), count.value));
                    set(grid, stack);
                  });
  registry.expose("Standin_SetDurability",
                  [this, offerSlot](GridIndex grid, Within<int, kCounts> durability) {
                    offerSlot(grid);
                    // A copy, because set compares the new stack with the one in the slot and does
                    // nothing when they are equal.
                    Stack worn = stack(grid);
                    worn.durability = durability;
                    set(grid, worn.counted(worn.count));
                  });
  registry.expose("Standin_Enchant", [this, offerSlot](GridIndex grid, int enchantment) {
    offerSlot(grid);
    Offer(machine().get<ItemDefs>().enchantments().contains(enchantment),
          fmt::format("there is no enchantment {}", enchantment));
    Stack enchanted = stack(grid);
    enchanted.enchants.push_back(enchantment);
    set(grid, enchanted.counted(enchanted.count));
  });
  registry.expose("Standin_CloseContainer", [this] { closeByForce(); });
}

void GridSpace::loadWorld(const Json& saved) {
  const Json& rows = SavedObject(saved, "grids");
  for (const auto& slots : own_) {
    // The access of slot 0 stands for the whole row. A bench has free material slots, so it is
    // loaded and saved; pictures start from an empty object.
    const bool picture = slots->access(0) == Access::Picture;
    if (picture) {
      slots->load(Json::object());
    } else {
      slots->load(SavedObject(rows, std::to_string(slots->base()).c_str()));
    }
  }
  // One announcement with kNoGrid closes the whole load, in place of one for each grid.
  announce(kNoGrid);
}

void GridSpace::saveWorld(Json& saved) {
  for (const auto& slots : own_) {
    if (slots->access(0) != Access::Picture) slots->save(saved["grids"][std::to_string(slots->base())]);
  }
}

void GridSpace::onWorldClosed() {
  // The container is let go first, so that opened_ and ranges_ don't keep pointing at it once the
  // world is closed.
  closeByForce();
  for (const auto& slots : own_) slots->load(Json::object());
}

// What a grid holds.

Slots* GridSpace::slotsOf(GridIndex grid) const {
  // The test for negative numbers is needed: division rounds towards zero, so -1 would land in
  // range 0 as slot -1 and pass the size check below.
  if (grid < 0 || RangeOf(grid) >= kRangeCount) return nullptr;
  Slots* slots = ranges_[RangeOf(grid)];
  return slots && SlotOf(grid) < slots->size() ? slots : nullptr;
}

// A grid that doesn't exist reads as an empty stack. The reference is to the live slot, so copy
// the stack before any change that could touch it.
const Stack& GridSpace::stack(GridIndex grid) const {
  static const Stack kNothing;
  Slots* slots = slotsOf(grid);
  return slots ? slots->at(SlotOf(grid)) : kNothing;
}

Access GridSpace::access(GridIndex grid) const {
  const Slots* slots = slotsOf(grid);
  // A missing grid counts as a picture, so nothing can be put there or taken from it.
  return slots ? slots->access(SlotOf(grid)) : Access::Picture;
}

int GridSpace::getGridMaxStack(GridIndex grid) {
  VORN_CALL(grid);
  return stack(grid).empty() ? 0 : stack(grid).limit();
}

std::string GridSpace::getGridItemName(GridIndex grid) {
  VORN_CALL(grid);
  const ItemDef* def = DefMgr->getItemDef(stack(grid).item);
  return def ? def->Name : std::string();
}

ToolKind GridSpace::getGridToolType(GridIndex grid) {
  VORN_CALL(grid);
  const ToolDef* tool = DefMgr->getToolDef(stack(grid).item);
  return tool ? tool->Type : ToolKind::None;
}

int GridSpace::getGridMaxDuration(GridIndex grid) {
  VORN_CALL(grid);
  const ToolDef* tool = DefMgr->getToolDef(stack(grid).item);
  return tool ? tool->Duration : 0;
}

int GridSpace::getGridEnchantNum(GridIndex grid) {
  VORN_CALL(grid);
  return static_cast<int>(stack(grid).enchants.size());
}

int GridSpace::getGridEnchantId(GridIndex grid, int index) {
  VORN_CALL(grid, index);
  return index >= 0 && index < getGridEnchantNum(grid) ? stack(grid).enchants[index] : 0;
}

int GridSpace::getGridCount(GridIndex base) {
  VORN_CALL(base);
  const Slots* slots = slotsOf(base);
  return slots ? slots->size() : 0;
}

std::vector<GridIndex> GridSpace::gridsOf(Bases bases) const {
  std::vector<GridIndex> grids;
  for (const GridIndex base : bases) {
    // Runs until slotsOf finds no slot, so a base with nothing attached gives no grids, and a base
    // in the middle of a row gives the rest of it.
    for (GridIndex grid = base; slotsOf(grid); ++grid) grids.push_back(grid);
  }
  return grids;
}

// Counts the bar and the backpack only; what is worn, on the mouse or in a container isn't
// included.
ItemCounts GridSpace::holdings() const {
  ItemCounts held;
  for (const GridIndex grid : gridsOf(kBags)) {
    if (!stack(grid).empty()) held[stack(grid).item] += stack(grid).count;
  }
  return held;
}

double GridSpace::armorPoints() const {
  double points = 0;
  for (const GridIndex grid : gridsOf({EQUIP_START_INDEX})) {
    const ToolDef* tool = DefMgr->getToolDef(stack(grid).item);
    if (!tool) continue;
    // Armor 4 with 30 of 120 durability left gives 4 * 30 / 120 = 1 point. A tool without a
    // duration doesn't wear and counts in full, which also avoids dividing by zero.
    points += tool->Duration > 0 ? tool->Armor * stack(grid).durability / tool->Duration : tool->Armor;
  }
  return std::clamp(points, 0.0, kMostArmorPoints);
}

// Changes.

void GridSpace::set(GridIndex grid, Stack stack) {
  Slots* slots = slotsOf(grid);
  // An equal stack ends here, without an event and without onChanged.
  if (!slots || slots->at(SlotOf(grid)) == stack) return;
  slots->at(SlotOf(grid)) = std::move(stack);
  announce(grid);
  machine().changed();
  // Last, because a bench reads its new contents here and may rewrite its other slots. Whatever a
  // caller read from that row before the call may be out of date after it.
  slots->onChanged(SlotOf(grid));
}

void GridSpace::announce(GridIndex grid) {
  machine().post(GE_BACKPACK_CHANGE, {.backpack = {.grid_index = grid}});
}

int GridSpace::roomFor(const Stack& offered, GridIndex grid) const {
  // The access test also covers a missing grid, so slotsOf isn't null after it.
  if (access(grid) != Access::Free || !slotsOf(grid)->fits(SlotOf(grid), offered.item)) return 0;
  const Stack& held = stack(grid);
  // Room for this kind of item, however many are offered: with a limit of 64, a joining stack of
  // 60 gives 4 and an empty slot 64. Callers cap it by their own count.
  return held.empty() || held.joins(offered) ? std::max(offered.limit() - held.count, 0) : 0;
}

int GridSpace::roomFor(const Stack& offered, const std::vector<GridIndex>& grids) const {
  int room = 0;
  for (const GridIndex grid : grids) room += roomFor(offered, grid);
  return room;
}

int GridSpace::takeable(GridIndex grid, int count) const {
  const int held = stack(grid).count;
  // A result goes whole or not at all: of 4 items, a request for 3 gives 0, and one for 4 or 10
  // gives 4.
  if (access(grid) == Access::Picture || (access(grid) == Access::TakeWhole && count < held)) return 0;
  return std::clamp(count, 0, held);
}

// Tops up the stacks that are there before it begins new ones.
int GridSpace::fill(const Stack& offered, const std::vector<GridIndex>& grids) {
  int left = offered.count;
  // With a limit of 64, 10 items offered to an empty slot and a joining stack of 60 go 4 to the
  // stack and then 6 to the empty slot, whatever the order of the grids.
  for (const bool intoEmpty : {false, true}) {
    for (const GridIndex grid : grids) {
      if (stack(grid).empty() != intoEmpty) continue;
      const int count = std::min(left, roomFor(offered, grid));
      if (count > 0) set(grid, offered.counted(stack(grid).count + count));
      left -= count;
    }
  }
  return offered.count - left;
}

void GridSpace::take(GridIndex grid, int count) {
  const int taken = takeable(grid, count);
  if (taken > 0) set(grid, stack(grid).counted(stack(grid).count - taken));
}

int GridSpace::moveAmong(GridIndex from, std::vector<GridIndex> grids, int count) {
  // Without this, a stack moved within its own row could be put back where it came from.
  std::erase(grids, from);
  // Capping by the room first is what keeps items from being lost. It also guards results: 4 items
  // with room for 3 become a request for 3, which takeable answers with 0. The copy is made before
  // take, since taking a result makes the bench lay out the next one in that slot.
  const Stack moved = stack(from).counted(takeable(from, std::min(count, roomFor(stack(from), grids))));
  take(from, moved.count);
  return fill(moved, grids);
}

int GridSpace::move(GridIndex from, GridIndex to, int count) { return moveAmong(from, {to}, count); }

int GridSpace::moveInto(GridIndex from, Bases bases, int count) {
  return moveAmong(from, gridsOf(bases), count);
}

int GridSpace::add(const Stack& stack, Bases bases) { return fill(stack, gridsOf(bases)); }

void GridSpace::swap(GridIndex first, GridIndex second) {
  // A result is taken before it is put down, since that may change the recipe that made it.
  if (stack(first).empty()) std::swap(first, second);
  const Stack a = stack(first), b = stack(second);
  // An empty stack coming in means that the slot only gives, which a result slot may do; a real
  // item needs a free slot that it fits.
  const auto admits = [this](GridIndex grid, const Stack& incoming) {
    if (incoming.empty()) return access(grid) != Access::Picture;
    return access(grid) == Access::Free && slotsOf(grid)->fits(SlotOf(grid), incoming.item);
  };
  // Both sides are checked before either is written, so a swap never stops halfway.
  if (!admits(first, b) || !admits(second, a)) return;
  set(first, b);
  set(second, a);
}

void GridSpace::sort(GridIndex base) {
  std::vector<Stack> stacks;
  const std::vector<GridIndex> grids = gridsOf({base});
  for (const GridIndex grid : grids) {
    // Nothing has been written yet, so a row with any slot that isn't free stays as it was.
    if (access(grid) != Access::Free) return;
    Stack rest = stack(grid);
    for (Stack& earlier : stacks) {
      // Stacks of 40 and 30 with a limit of 64 become 64 and 6.
      const int count = earlier.joins(rest) ? std::clamp(earlier.limit() - earlier.count, 0, rest.count) : 0;
      earlier.count += count;
      rest.count -= count;
    }
    if (rest.count > 0) stacks.push_back(std::move(rest));
  }
  std::ranges::stable_sort(stacks, {}, &Stack::item);
  // Merging never makes more stacks than there were grids, so this only pads with empty ones,
  // which clear the slots at the end.
  stacks.resize(grids.size());
  for (std::size_t i = 0; i < grids.size(); ++i) set(grids[i], stacks[i]);
}

bool GridSpace::exchange(const ItemCounts& price, const Stack& goods) {
  // The backpack pays first, so that the bar keeps what the player holds ready.
  const std::vector<GridIndex> grids = gridsOf({BACKPACK_START_INDEX, SHORTCUT_START_INDEX});
  ItemCounts due = price;
  std::vector<Stack> rests;
  int room = 0;
  for (const GridIndex grid : grids) {
    // The payment is only planned here, and rests holds what each slot would keep. An item that
    // isn't in the price gets a due of 0 and pays nothing.
    const Stack& held = stack(grid);
    const int paid = std::min(due[held.item], held.count);
    due[held.item] -= paid;
    const Stack& rest = rests.emplace_back(held.counted(held.count - paid));
    // Room is counted after payment, so a slot emptied by the price can take the goods even when
    // the bags are full. The other roomFor can't serve, as it reads the slots as they still are.
    if (rest.empty() || rest.joins(goods)) room += std::max(goods.limit() - rest.count, 0);
  }
  if (room < goods.count || std::ranges::any_of(due, [](const auto& owed) { return owed.second > 0; })) {
    return false;
  }
  for (std::size_t i = 0; i < grids.size(); ++i) set(grids[i], rests[i]);
  add(goods);
  return true;
}

// Containers.

Slots& GridSpace::own(std::unique_ptr<Slots> slots) {
  // The base decides the range, and at throws if it lies beyond the table. The row itself lives on
  // the heap, so the returned reference holds while own_ grows.
  ranges_.at(RangeOf(slots->base())) = slots.get();
  return *own_.emplace_back(std::move(slots));
}

void GridSpace::open(Slots& container) {
  // Opening the container that is open already only posts the event again.
  if (opened_ != &container) {
    close();
    // The container needs a range that no row in own_ uses, because close sets the entry to null.
    // It is entered before onOpened and the observer run, so both find it attached.
    opened_ = ranges_.at(RangeOf(container.base())) = &container;
    container.onOpened();
    containerObserver_();
  }
  machine().post(GE_OPEN_CONTAINER, ContainerEvent(container));
}

void GridSpace::close() {
  // opened_ is cleared before the callbacks, so a close from within one of them finds nothing left
  // to do.
  Slots* container = std::exchange(opened_, nullptr);
  if (!container) return;
  ranges_[RangeOf(container->base())] = nullptr;
  container->onClosed();
  containerObserver_();
}

void GridSpace::closeByForce() {
  // Posted before close, which forgets the container that the event has to name.
  if (opened_) machine().post(GE_CLOSE_CONTAINER, ContainerEvent(*opened_));
  close();
}

// Requests.

bool GridSpace::moveItem(GridIndex from, GridIndex to, int count) {
  VORN_CALL(from, to, count);
  return move(from, to, count) > 0;
}

void GridSpace::placeItem(GridIndex from, GridIndex to, int count) {
  VORN_VOID_CALL(from, to, count);
  move(from, to, count);
}

void GridSpace::shiftMoveItem(GridIndex from, GridIndex base) {
  VORN_VOID_CALL(from, base);
  moveInto(from, {base}, stack(from).count);
}

void GridSpace::swapItem(GridIndex first, GridIndex second) {
  VORN_VOID_CALL(first, second);
  swap(first, second);
}

int GridSpace::addItem(ItemId item, int count) {
  VORN_CALL(item, count);
  return DefMgr->getItemDef(item) ? add(Stack::Of(item, count)) : 0;
}

void GridSpace::removeItem(GridIndex grid, int count) {
  VORN_VOID_CALL(grid, count);
  take(grid, count);
}

void GridSpace::replaceItem(GridIndex grid, ItemId item, int count, int durability) {
  VORN_VOID_CALL(grid, item, count, durability);
  Stack replacement = Stack::Of(item, count);
  // kFullDurability keeps the durability that Stack::Of gave.
  if (durability != kFullDurability && !replacement.empty()) replacement.durability = durability;
  set(grid, replacement);
}

void GridSpace::clearPack() {
  VORN_VOID_CALL();
  for (const GridIndex grid : gridsOf(kBags)) set(grid, {});
}

// Only empty slots are filled: the bar may hold what the player gathered under survival rules.
void GridSpace::setCreateModeShortCut() {
  VORN_VOID_CALL();
  const ItemCounts held = holdings();
  for (const ItemId item : kCreativeShortcuts) {
    // The item is in neither bag, so there is no stack to top up and it goes to an empty slot. If
    // the bar has none, it is left out.
    if (!held.contains(item) && DefMgr->getItemDef(item)) add(Stack::Of(item, 1), {SHORTCUT_START_INDEX});
  }
}

void GridSpace::attachContainer(Container* container) {
  VORN_VOID_CALL();
  // A container that isn't made of Slots, or a null one, is ignored.
  if (auto* slots = dynamic_cast<Slots*>(container)) open(*slots);
}

void GridSpace::detachContainer(Container* container) {
  VORN_VOID_CALL();
  // A late detach of a container that another has replaced leaves the new one open.
  if (container == dynamic_cast<Container*>(opened_)) close();
}

void GridSpace::updateProductContainer(GridIndex base) {
  VORN_VOID_CALL(base);
  machine().get<Crafting>().listProducts(base);
}

void GridSpace::updateCraftContainer(int recipe, GridIndex base, int enough) {
  VORN_VOID_CALL(recipe, base, enough);
  // Only a product that the player has the materials for is pictured as one that can be made.
  machine().get<Crafting>().preview(recipe, base, enough > 0);
}

}  // namespace vorn::standin
