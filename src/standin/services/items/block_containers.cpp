#include "standin/services/items/block_containers.h"

#include <nlohmann/json.hpp>

#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/table.h"
#include "standin/services/world/block_world.h"

namespace vorn::standin {
namespace {

constexpr int kChestSlots = 30;
constexpr int kFunnelSlots = 5;
constexpr int kEmitterSlots = 10;

class Chest final : public StorageContainer, public Slots {
 public:
  explicit Chest(CallLog& calls) : Slots(STORAGE_START_INDEX, kChestSlots), calls_(calls) {}

  void append(StorageContainer* second) override {
    VORN_VOID_CALL(second);
    second_ = second == this ? nullptr : static_cast<Chest*>(second);
  }
  StorageContainer* getAppend() override {
    VORN_CALL();
    return second_;
  }

  int size() const override { return second_ ? 2 * kChestSlots : kChestSlots; }
  Stack& at(int slot) override {
    return slot < kChestSlots ? Slots::at(slot) : second_->Slots::at(slot - kChestSlots);
  }
  void onClosed() override { second_ = nullptr; }

 private:
  CallLog& calls() const { return calls_; }

  CallLog& calls_;
  Chest* second_ = nullptr;
};

}  // namespace

BlockContainers::BlockContainers(Machine& machine) : Service(machine) {
  for (const char* kind : {"chest", "treasure"})
    defineKind(kind, [this] { return std::make_unique<Chest>(calls()); });
  defineKind("funnel", [] { return std::make_unique<Slots>(FUNNEL_START_INDEX, kFunnelSlots); });
  defineKind("emitter", [] { return std::make_unique<Slots>(EMITTER_START_INDEX, kEmitterSlots); });
}

void BlockContainers::start() {
  machine().registry().expose("Standin_OpenContainer", [this](std::string_view kind, int x, int y, int z) {
    Offer(knows(kind), fmt::format("there is no container {}", kind));
    if (machine().world()) open(kind, {x, y, z});
  });
}

void BlockContainers::tick(double seconds) {
  for (auto& [place, entry] : containers_) entry.slots->tick(seconds);
}

void BlockContainers::loadWorld(const Json& saved) {
  onWorldClosed();
  for (const Json& entry : SavedList(saved, "containers")) {
    // At a cell of the world, where no other stands.
    const Json& where = entry.at("place");
    if (!where.is_array() || where.size() != 3) {
      RefuseValue(where, fmt::format("a place is expected as [x, y, z], not {}", Shown(where)));
    }
    const Place place{WholeNumber<int>(where[0], kCells), WholeNumber<int>(where[1], kHeights),
                      WholeNumber<int>(where[2], kCells)};
    if (containers_.contains(place)) RefuseValue(where, "a second container stands there");
    const Json& kind = entry.at("kind");
    ReadingValue(kind, [&]() -> Slots& { return at(kind.get<std::string>(), place); }).load(entry);
  }
}

void BlockContainers::saveWorld(Json& saved) {
  Json& entries = saved["containers"] = Json::array();
  for (const auto& [place, entry] : containers_) {
    entry.slots->save(entries.emplace_back(Json{{"kind", entry.kind}, {"place", place}}));
  }
}

void BlockContainers::onWorldClosed() {
  machine().get<GridSpace>().closeByForce();
  containers_.clear();
}

StorageContainer* BlockContainers::getStorageBox(int x, int y, int z) {
  VORN_CALL(x, y, z);
  const Entry* entry = FindIn(containers_, Place{x, y, z});
  return entry ? dynamic_cast<StorageContainer*>(entry->slots.get()) : nullptr;
}

void BlockContainers::defineKind(std::string kind, Factory make) {
  kinds_[std::move(kind)] = std::move(make);
}

Slots& BlockContainers::at(std::string_view kind, Place place) {
  const Entry* entry = FindIn(containers_, place);
  if (entry && entry->kind == kind) return *entry->slots;
  if (entry) machine().get<GridSpace>().closeByForce();
  return *(containers_[place] = {std::string(kind), Choose(kinds_, kind)()}).slots;
}

void BlockContainers::open(std::string_view kind, Place place) {
  auto& grids = machine().get<GridSpace>();
  grids.close();
  Slots* container = &at(kind, place);
  if (auto* chest = dynamic_cast<Chest*>(container)) {
    // The western or northern one of a pair comes first, whichever was tapped.
    const auto beside = [&, x = place[0], y = place[1], z = place[2]](int step) -> Chest* {
      for (const Place& next : {Place{x + step, y, z}, Place{x, y, z + step}}) {
        const Entry* entry = FindIn(containers_, next);
        if (entry && entry->kind == kind) return static_cast<Chest*>(entry->slots.get());
      }
      return nullptr;
    };
    if (Chest* first = beside(-1)) {
      first->append(chest);
      container = first;
    } else {
      chest->append(beside(1));
    }
  }
  grids.open(*container);
}

bool BlockContainers::remove(Place place) {
  const Entry* entry = FindIn(containers_, place);
  if (!entry) return true;
  auto& grids = machine().get<GridSpace>();
  grids.closeByForce();
  bool emptied = true;
  for (int slot = 0; slot < entry->slots->size(); ++slot) {
    if (entry->slots->access(slot) == Access::Picture) continue;
    Stack& stack = entry->slots->at(slot);
    stack = stack.counted(stack.count - grids.add(stack));
    emptied = emptied && stack.empty();
  }
  if (emptied) containers_.erase(place);
  machine().changed();
  return emptied;
}

}  // namespace vorn::standin
