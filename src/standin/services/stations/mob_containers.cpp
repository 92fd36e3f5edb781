/*
 * Gives containers to mobs, keyed by the mob's serial and made on the first tap. `start` claims
 * taps on traders and mounts; a tap finds or makes the container, opens it in `GridSpace` and
 * records the mob in `OpenedContainerMob`. A trader's rack is stocked through the open grids, so
 * it has to be open before `Stock` runs. `tick` removes the containers of dead mobs, and
 * `GridSpace` has to let go of a container before it is destroyed.
 */
#include "standin/services/stations/mob_containers.h"

#include <nlohmann/json.hpp>

#include "host/platform.h"
#include "host/workshop.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/stations/station_defs.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/interaction.h"

namespace vorn::standin {
namespace {

class MobSlots : public Slots {
 public:
  using Slots::Slots;
  void onClosed() override { OpenedContainerMob = nullptr; }
};

class MountGear final : public MobSlots {
 public:
  MountGear() : MobSlots(HORSE_EQUIP_INDEX, kMountSlotTypes.size()) {}
  bool fits(int slot, ItemId item) const override {
    const ToolDef* tool = DefMgr->getToolDef(item);
    // A slot takes only the tool type listed for it in `kMountSlotTypes`.
    return tool && tool->Type == kMountSlotTypes[slot];
  }
};

Deal DealOf(const Goods& goods) {
  // Checked first, so goods with stars on both sides count as `Sell`.
  if (goods.get.item == kStarItem) return Deal::Sell;
  return goods.pay.item == kStarItem ? Deal::Buy : Deal::Exchange;
}

// Lays out the first of these goods on the open rack.
void Stock(GridSpace& grids, const std::vector<Goods>& offered) {
  for (int number = 1; number <= std::min<int>(MAX_TRADER_ITEMS, offered.size()); ++number) {
    const Goods& goods = offered[number - 1];
    // Splits a large price over count and `userdata`. With a unit of U, a price of 2U gives (2U -
    // 1) / U = 1 and leaves a count of U, where plain division would leave 0.
    // `PlayerWorkshop::trade` joins the two again.
    const int high =
        (goods.pay.count - 1) / kPayUserdataUnit;  // leaves a count, without which a grid is empty
    Stack pay = Stack::Of(goods.pay.item, goods.pay.count - high * kPayUserdataUnit);
    pay.userdata = high;
    Stack obtain = Stack::Of(goods.get.item, goods.get.count);
    obtain.userdata = static_cast<int>(DealOf(goods));
    // The durability of the offered stack carries the remaining stock, which `trade` counts down.
    obtain.durability = goods.stock;
    grids.set(PayGrid(number), pay);
    grids.set(ObtainGrid(number), obtain);
  }
}

}  // namespace

void MobContainers::start() {
  auto& interaction = machine().get<Interaction>();
  for (const auto& [kind, goods] : machine().get<StationDefs>().traders()) {
    interaction.claimMob(kind, [this](WorldMob& trader) { return tapTrader(trader); });
  }
  if (machine().options().desktop) return;  // it has no panel for a mount's gear
  for (const auto& [kind, traits] : machine().get<WorldDefs>().mobs()) {
    if (traits.rideType > 0) interaction.claimMob(kind, [this](WorldMob& mount) { return tapMount(mount); });
  }
}

void MobContainers::tick(double /*seconds*/) {
  std::erase_if(containers_, [this](const auto& entry) {
    const bool dead = !machine().get<Actors>().mobWithSerial(entry.first);
    // Runs before the entry is erased, while the container still exists to be closed and emptied.
    if (dead) scatter(*entry.second);
    return dead;
  });
}

// A dead mount's gear falls at the player's feet.
void MobContainers::scatter(Slots& container) {
  auto& grids = machine().get<GridSpace>();
  if (grids.opened() == &container) grids.closeByForce();
  for (int slot = 0; slot < container.size(); ++slot) {
    const Stack& stack = container.at(slot);
    // A trader's rack is made with `Access::Picture`, so its goods are not dropped.
    if (stack.empty() || container.access(slot) == Access::Picture) continue;
    CurMainPlayer->dropItem(stack.item, stack.count);
  }
  machine().changed();
}

void MobContainers::loadWorld(const Json& saved) {
  // Closes and drops the former world's containers, so that their serials can't collide with the
  // ones read here.
  onWorldClosed();
  for (const Json& entry : SavedList(saved, "mobContainers")) {
    // Of one of the world's mobs, which are read before: a mount's gear or a trader's rack.
    const int serial = entry.at("mob");
    if (!machine().get<Actors>().mobWithSerial(serial)) {
      RefuseValue(entry.at("mob"), fmt::format("there is no mob with serial {}", serial));
    }
    const GridIndex base = entry.at("base");
    if (base != HORSE_EQUIP_INDEX && base != NPCTRADE_START_INDEX) {
      RefuseValue(entry.at("base"), fmt::format("{} is the first slot of no mob's container", base));
    }
    // Without this check `containerOf` would return the first container and the second entry would
    // be loaded over it.
    if (containers_.contains(serial)) {
      RefuseValue(entry.at("mob"), fmt::format("mob {} has two containers", serial));
    }
    containerOf(serial, base).load(entry);
  }
}

void MobContainers::saveWorld(Json& saved) {
  Json& entries = saved["mobContainers"] = Json::array();
  for (const auto& [serial, container] : containers_) {
    container->save(entries.emplace_back(Json{{"mob", serial}, {"base", container->base()}}));
  }
}

void MobContainers::onWorldClosed() {
  machine().get<GridSpace>().closeByForce();
  containers_.clear();
}

Slots& MobContainers::containerOf(int serial, GridIndex base) {
  // Indexing adds a null pointer for a new serial, which is filled below. `base` matters only
  // then; an existing container is returned as it is.
  std::unique_ptr<Slots>& container = containers_[serial];
  if (container) return *container;
  if (base == HORSE_EQUIP_INDEX) return *(container = std::make_unique<MountGear>());
  // Two slots for each of the goods, one for the price and one for what it buys.
  return *(container =
               std::make_unique<MobSlots>(NPCTRADE_START_INDEX, 2 * MAX_TRADER_ITEMS, Access::Picture));
}

void MobContainers::open(WorldMob& mob, Slots& container) {
  machine().get<GridSpace>().open(container);
  // Set after opening, because `onClosed` of another mob's container sets it to null and would
  // wipe the new value if it ran during the open.
  OpenedContainerMob = &mob;
}

bool MobContainers::tapTrader(WorldMob& trader) {
  Slots& rack = containerOf(trader.state().serial, NPCTRADE_START_INDEX);
  open(trader, rack);
  // A stocked rack has a price of at least one item in slot 0, so an empty slot means that it was
  // never stocked. Later taps keep the stock left over.
  if (rack.at(0).empty())
    Stock(machine().get<GridSpace>(), machine().get<StationDefs>().traders().at(trader.id()));
  return true;
}

// A tap on a saddled mount is left to mean riding it, unless the player is on it already.
bool MobContainers::tapMount(WorldMob& mount) {
  if (!mount.getTamed()) return false;
  Slots& gear = containerOf(mount.state().serial, HORSE_EQUIP_INDEX);
  // Slot 0 is the saddle's; returning false leaves the tap unclaimed.
  if (!gear.at(0).empty() && CurMainPlayer->getRidingHorse() != &mount) return false;
  open(mount, gear);
  return true;
}

void MobContainers::restockOpenRack() {
  // A copy, so the shuffle leaves the definitions in order. An open trader is required:
  // `OpenedContainerMob` is dereferenced, and `at` throws for a mob that trades nothing.
  std::vector<Goods> goods = machine().get<StationDefs>().traders().at(OpenedContainerMob->getDef()->ID);
  // Shuffles from the end, so a trader with more goods than the rack holds shows a different
  // selection. The number laid out is the same as before, so all the old pairs are overwritten,
  // with full stock.
  for (int last = static_cast<int>(goods.size()) - 1; last > 0; --last) {
    std::swap(goods[last], goods[Platform->randomInt(0, last)]);
  }
  Stock(machine().get<GridSpace>(), goods);
}

}  // namespace vorn::standin
