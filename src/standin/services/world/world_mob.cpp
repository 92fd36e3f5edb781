/*
 * Carries a mob's lasting state and lets the callbacks of its kind decide what happens to it. The
 * constructor binds the kind and runs its AI setup; `init` or `load` then fills the state, and
 * being tamed can bind another kind. Most changes go through `edit`, which tells the world and
 * `Actors` about them.
 */
#include "standin/services/world/world_mob.h"

#include <nlohmann/json.hpp>

#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/callbacks.h"
#include "standin/services/world/tick_counter.h"
#include "standin/toolkit/toolkit.h"

namespace vorn {

// The JSON library finds these two conversions by argument-dependent lookup, which is why they
// stand outside `standin`.
void to_json(standin::Json& saved, const BlockPos& cell) {
  saved = {{"x", cell.x}, {"y", cell.y}, {"z", cell.z}};
}

void from_json(const standin::Json& saved, BlockPos& cell) {
  using standin::kCells;
  cell = {standin::WholeNumber<int>(saved.at("x"), kCells),
          standin::WholeNumber<int>(saved.at("y"), standin::kHeights),
          standin::WholeNumber<int>(saved.at("z"), kCells)};
}

}  // namespace vorn

namespace vorn::standin {

namespace {

// A colour, or none below 0.
constexpr Range kColors{-1, kLastColor};

// Loading and saving share this list, so a field added here takes part in both. `charge` isn't in
// it and is 0 after a load.
constexpr auto kMobFields = [](auto& mob, auto visit) {
  visit("serial", mob.serial);
  visit("cell", mob.cell);
  visit("owner", mob.owner, kCounts);
  visit("feedings", mob.feedings, kCounters);
  visit("growingAge", mob.growingAge);
  visit("color", mob.color, kColors);
  visit("collarColor", mob.collarColor, kColors);
  visit("angry", mob.angry);
  visit("sitting", mob.sitting);
  visit("sheared", mob.sheared);
  visit("picksUpLoot", mob.picksUpLoot);
  visit("headRotRange", mob.headRotRange);
  visit("fuse", mob.fuse, {.least = 0});
  visit("equipment", mob.equipment);
};

constexpr double kHarmlessFall = 3;  // blocks

}  // namespace

WorldMob::WorldMob(Machine& machine, const MobTraits& traits) : Creature(machine) { become(traits); }

CallLog& WorldMob::calls() const { return host_.calls(); }

// The kind is set first because `id()` reads it for the callback's name. The old tasks and
// fireproofing go before the callback runs, since it sets them anew; otherwise a tamed mob would
// keep those of its former kind.
void WorldMob::become(const MobTraits& traits) {
  traits_ = &traits;
  ai_.clear();
  fireproof_ = false;
  host_.registry().call(MobCallbackName(id(), "SetAi"), static_cast<Mob*>(this));
}

// The callback runs last, so it finds the serial and cell in place.
void WorldMob::init(int serial, BlockPos cell) {
  state_.serial = serial;
  state_.cell = cell;
  restore();
  host_.registry().call(MobCallbackName(id(), "Init"), static_cast<Mob*>(this));
}

void WorldMob::load(const Json& saved) {
  // Drops whatever the AI setup in the constructor wrote to the state, such as a growing age.
  state_ = {};
  ReadSavedFields(saved, state_, kMobFields);
  for (std::size_t slot = 0; slot < state_.equipment.size(); ++slot) {
    if (state_.equipment[slot] != 0) (void)SavedItem(saved.at("equipment").at(slot));
  }
  loadCreature(saved);
}

Json WorldMob::save() const {
  Json saved = Json::object();
  WriteSavedFields(saved, state_, kMobFields);
  // The constructor needs the kind before `load` can run, so the id is stored beside the state.
  saved["id"] = id();
  saveCreature(saved);
  return saved;
}

void WorldMob::tick() {
  tickCreature();
  // A young mob counts up to 0 and stops there as an adult: from -3 it takes three ticks.
  if (state_.growingAge < 0) ++state_.growingAge;
}

// Burning is part of `busy()`, so `Actors` has to hear when it changes.
void WorldMob::onFireChanged() { host_.get<Actors>().notice(*this); }

void WorldMob::runTickScript() { host_.registry().call(traits_->tickScript, static_cast<Mob*>(this)); }

// Both notices go out before the caller writes through the reference, so neither sees the new
// value yet.
WorldMob::State& WorldMob::edit() {
  host_.get<BlockWorld>().touch();
  host_.get<Actors>().notice(*this);
  return state_;
}

// Without an answer the result is false, whereas `strike`, `fall` and `accepts` take silence as a
// yes.
bool WorldMob::interact(Player& player) {
  return ResultOr(host_.registry().call(MobCallbackName(id(), "Interact"), static_cast<Mob*>(this), &player),
                  false);
}

void WorldMob::strike(Creature& target) {
  const auto lands = host_.registry().call(MobCallbackName(id(), "AttackEntityAsMob"),
                                           static_cast<Mob*>(this), static_cast<Actor*>(&target));
  if (ResultOr(lands, true)) target.hurt(traits_->attack);
}

void WorldMob::fall(double blocks) {
  const auto hurts = host_.registry().call(MobCallbackName(id(), "OnFall"), static_cast<Mob*>(this), blocks);
  // A fall of 5 blocks hurts by 2, one of 3 not at all; the callback is asked in either case.
  if (ResultOr(hurts, true) && blocks > kHarmlessFall) hurt(blocks - kHarmlessFall);
}

bool WorldMob::accepts(BuffId buff) {
  return ResultOr(host_.registry().call(MobCallbackName(id(), "IsPotionApplicable"), buff), true);
}

void WorldMob::onHealthChanged() {
  edit();
  if (traits_->rideType > 0) host_.post(GE_PLAYERATTR_CHANGE);  // a rider's bar shows the mount's health
}

void WorldMob::mobTamed(Uin owner, MobId becomes) {
  VORN_VOID_CALL(owner, becomes);
  edit().owner = owner;
  // An unknown kind leaves the mob as it is, though still owned.
  if (const MobTraits* traits = host_.get<WorldDefs>().mob(becomes)) become(*traits);
  restore();
}

void WorldMob::playTameEffect(bool succeeded) { VORN_VOID_CALL(succeeded); }

bool WorldMob::isBreedItem(ItemId item) {
  VORN_CALL(item);
  return host_.get<Actors>().isBreedingFood(id(), item);
}

void WorldMob::dropItem(ItemId item, int count) {
  VORN_VOID_CALL(item, count);
  host_.get<Actors>().drop(item, count, NeighborBlock(state_.cell, DIR_POS_Z));
}

void WorldMob::attachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL();
  Toolkit& toolkit = host_.toolkit();
  toolkit.setPortrait(view, slot, toolkit.putIcon(fmt::format("mob:{}", id()), traits_->look));
}

void WorldMob::detachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL();
  host_.toolkit().setPortrait(view, slot, IconHandle::None);
}

ItemId WorldMob::getEquipItem(int slot) {
  VORN_CALL(slot);
  // A slot out of range reads like an empty one.
  return slot >= 0 && slot < std::ssize(state_.equipment) ? state_.equipment[slot] : 0;
}

void WorldMob::addInitEquip(int slot, ItemId item) {
  VORN_VOID_CALL(slot, item);
  if (slot >= 0 && slot < std::ssize(state_.equipment)) edit().equipment[slot] = item;
}

}  // namespace vorn::standin
