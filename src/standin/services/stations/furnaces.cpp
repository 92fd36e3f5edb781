/*
 * Simulates a furnace as a three-grid container with a fire, advanced in whole ticks. `tick` turns
 * seconds into ticks through `clock_` and runs `burn` for each; `burn` lights fuel, counts the
 * heat down and moves one item from input to result when the work is done. Grid changes go through
 * `put`, which marks the machine changed and announces the grid if the furnace is open. The
 * constructor of `Furnaces` registers the factory that makes these containers.
 */
#include "standin/services/stations/furnaces.h"

#include <nlohmann/json.hpp>

#include "host/screen_state.h"
#include "host/workshop.h"
#include "standin/services/items/block_containers.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/world/tick_counter.h"

namespace vorn::standin {
namespace {

constexpr int kSmeltTicks = 5 * kTicksPerSecond;

FurnaceDef DefOf(ItemId item) {
  const FurnaceDef* def = DefMgr->getFurnaceDef(item);
  // An item without a furnace definition gets a default one, so callers can read `Heat` and
  // `Result` without a null check.
  return def ? *def : FurnaceDef{};
}

class Furnace final : public FurnaceContainer, public Slots {
 public:
  explicit Furnace(Machine& machine) : Slots(FURNACE_START_INDEX, kFurnaceGridCount), machine_(machine) {}

  double getAttrib(FurnaceAttrib attrib) override {
    VORN_CALL(attrib);
    if (attrib == FurnaceAttrib::Progress) return 1.0 * fire_.progress / kSmeltTicks;
    // Before any fuel was lit `fullHeat` is 0, and the test avoids dividing by it. With 30 of 120
    // ticks left the result is 0.25.
    return fire_.fullHeat > 0 ? 1.0 * fire_.heat / fire_.fullHeat : 0;
  }

  Access access(int slot) const override {
    return base() + slot == kFurnaceResult ? Access::TakeOnly : Access::Free;
  }

  bool fits(int slot, ItemId item) const override {
    // The fuel grid takes what gives heat, the input grid what smelts into something. The result
    // grid is kept from being filled by `access`.
    return (base() + slot == kFurnaceFuel ? DefOf(item).Heat : DefOf(item).Result) > 0;
  }

  void onOpened() override {
    OpenContainer = CurAttachedFurnace = this;
    for (int slot = 0; slot < size(); ++slot) machine_.get<GridSpace>().announce(base() + slot);
    announceFire();
  }

  void onClosed() override { OpenContainer = CurAttachedFurnace = nullptr; }

  void tick(double seconds) override {
    const Fire before = fire_;
    for (int ticks = clock_.add(seconds); ticks > 0; --ticks) burn();
    // Compared after all ticks of the call, so a long step announces the fire once at most.
    if (isOpen() && fire_ != before) announceFire();
  }

  void load(const Json& saved) override {
    Slots::load(saved);
    // The fire burns down from what its fuel gave, and the work is short of done.
    fire_ = {};
    ReadSaved(saved, "fullHeat", fire_.fullHeat, kCounts);
    // `fullHeat` has to be read first, because it is the upper bound for `heat`.
    ReadSaved(saved, "heat", fire_.heat, {0, fire_.fullHeat});
    ReadSaved(saved, "smelting", fire_.smelting, {0, std::numeric_limits<ItemId>::max()});
    if (fire_.smelting != 0) (void)SavedItem(saved.at("smelting"));
    ReadSaved(saved, "progress", fire_.progress, {0, kSmeltTicks - 1});
  }

  void save(Json& saved) const override {
    Slots::save(saved);
    saved.update({{"heat", fire_.heat},
                  {"fullHeat", fire_.fullHeat},
                  {"smelting", fire_.smelting},
                  {"progress", fire_.progress}});
  }

 private:
  CallLog& calls() const { return machine_.calls(); }

  struct Fire {
    int heat = 0, fullHeat = 0;  // ticks: left, and when the fuel was lit
    ItemId smelting = 0;         // what the progress belongs to
    int progress = 0;

    friend bool operator==(const Fire&, const Fire&) = default;
  };

  bool isOpen() const { return OpenContainer == this; }
  // Takes a grid index, as the `kFurnace` constants are, and turns it into a slot number.
  Stack& in(GridIndex grid) { return at(grid - base()); }

  // The result slot as it would be after one more item, or nothing when the work can't go on.
  Stack nextResult() {
    const Stack product = Stack::Of(DefOf(in(kFurnaceInput).item).Result, 1);
    const Stack& held = in(kFurnaceResult);
    // Room for one more is needed: with a limit of 64, a held count of 63 goes on to 64, and 64
    // stops the work.
    const bool fits = held.empty() || (held.joins(product) && held.count < held.limit());
    return fits ? product.counted(held.count + 1) : Stack{};
  }

  void burn() {
    const Stack result = nextResult();
    // Fuel is lit only when there is something to smelt and room for it, so none is spent on an
    // idle furnace. A fire already lit burns down regardless.
    if (fire_.heat == 0 && !result.empty()) light();
    const ItemId smelting = fire_.heat > 0 && !result.empty() ? in(kFurnaceInput).item : 0;
    // Progress belongs to one item: a changed input, a blocked result or a dead fire sets it back
    // to 0. Refuelling in the tick after the fire went out keeps it, since `light` has run by
    // then.
    if (std::exchange(fire_.smelting, smelting) != smelting) fire_.progress = 0;
    // `smelting` was settled before this step, so the last tick of heat still counts as work: fuel
    // with a heat of 1 gives one step of progress.
    if (fire_.heat > 0 && --fire_.heat == 0) machine_.changed();
    if (smelting == 0 || ++fire_.progress < kSmeltTicks) return;
    fire_.progress = 0;
    useOne(kFurnaceInput);
    put(kFurnaceResult, result);
  }

  void light() {
    fire_.heat = fire_.fullHeat = DefOf(in(kFurnaceFuel).item).Heat;
    // The fuel item is taken at lighting, not when it has burnt down.
    if (fire_.heat > 0) useOne(kFurnaceFuel);
  }

  void useOne(GridIndex grid) { put(grid, in(grid).counted(in(grid).count - 1)); }

  void put(GridIndex grid, Stack stack) {
    in(grid) = std::move(stack);
    machine_.changed();
    if (isOpen()) machine_.get<GridSpace>().announce(grid);
  }

  void announceFire() {
    machine_.post(GE_BACKPACK_ATTRIB_CHANGE);
    machine_.post(GE_FURNACE_PROGRESS);
  }

  Machine& machine_;
  Fire fire_;
  TickCounter clock_;
};

}  // namespace

Furnaces::Furnaces(Machine& machine) : Service(machine) {
  machine.get<BlockContainers>().defineKind("furnace",
                                            [&machine] { return std::make_unique<Furnace>(machine); });
}

}  // namespace vorn::standin
