#include "standin/services/world/actors.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "host/player.h"
#include "standin/services/world/block_world.h"

namespace vorn::standin {

// A prop is what was dropped: some of an item, however many.
void from_json(const Json& saved, Prop& prop) {
  prop.item = SavedItem(saved.at("item"));
  prop.count = WholeNumber<int>(saved.at("count"), {1, std::numeric_limits<int>::max()});
  ReadSaved(saved, "x", prop.x, kCells);
  ReadSaved(saved, "z", prop.z, kCells);
  ReadSaved(saved, "durability", prop.durability, kCounts);
  prop.enchants = SavedEnchantments(saved);
}

void to_json(Json& saved, const Prop& prop) {
  saved = {{"item", prop.item}, {"count", prop.count},           {"x", prop.x},
           {"z", prop.z},       {"durability", prop.durability}, {"enchants", prop.enchants}};
}

Stack Prop::stack() const {
  Stack lying = Stack::Of(item, count);
  if (durability != kFullDurability) lying.durability = durability;
  lying.enchants = enchants;
  return lying;
}

BlockPos CellOf(WorldPos at) {
  const auto cell = [](int units) { return static_cast<int>(std::floor(1.0 * units / BLOCK_SIZE)); };
  return {cell(at.x), cell(at.y), cell(at.z)};
}

void Actors::onUiLoaded() { machine().registry().call("InitBreedingItem"); }

void Actors::tick(double seconds) {
  for (int ticks = clock_.add(seconds); ticks > 0; --ticks) {
    std::erase_if(mobs_, [](const auto& mob) { return mob->dead(); });
    for (std::size_t i = 0; i < mobs_.size(); ++i) {  // a callback may add one
      mobs_[i]->tick();
      letFall(*mobs_[i]);
    }
  }
}

void Actors::letFall(WorldMob& mob) {
  const BlockPos cell = mob.state().cell;
  const BlockPos footing = machine().get<BlockWorld>().standingCell(cell.x, cell.z);
  if (footing == cell) return;
  mob.edit().cell = footing;
  if (footing.y < cell.y) mob.fall(cell.y - footing.y);
}

void Actors::loadWorld(const Json& saved) {
  onWorldClosed();
  const Json& actors = SavedObject(saved, "actors");
  lastSerial_ = SavedValue(actors, "lastSerial", 0, kCounters);
  for (const Json& prop : SavedList(actors, "props")) props_.push_back(prop.get<Prop>());
  std::set<int> serials;
  for (const Json& mob : SavedList(actors, "mobs")) {
    const Json& id = mob.at("id");
    const MobTraits* traits = machine().get<WorldDefs>().mob(id.get<MobId>());
    if (!traits) RefuseValue(id, fmt::format("there is no mob {}", id.get<MobId>()));
    // Each mob took its serial from the last one given, so that no other has it.
    const int serial = WholeNumber<int>(mob.at("serial"), {1, lastSerial_});
    if (!serials.insert(serial).second)
      RefuseValue(mob.at("serial"), fmt::format("serial {} stands twice", serial));
    mobs_.emplace_back(std::make_unique<WorldMob>(machine(), *traits))->load(mob);
  }
}

void Actors::saveWorld(Json& saved) {
  Json mobs = Json::array();
  for (const auto& mob : mobs_) mobs.push_back(mob->save());
  saved["actors"] = {{"lastSerial", lastSerial_}, {"props", props_}, {"mobs", mobs}};
}

void Actors::onWorldClosed() {
  mobs_.clear();
  props_.clear();
}

void Actors::spawnMonster(WorldPos at, MobId mob) {
  VORN_VOID_CALL(at.x, at.y, at.z, mob);
  spawn(mob, CellOf(at));
}

void Actors::create(ItemId item, World& /*world*/, WorldPos at) {
  VORN_VOID_CALL(item, at.x, at.y, at.z);
  drop(item, 1, CellOf(at));
}

void Actors::MobAddBreedingItem(MobId mob, ItemId food) {
  VORN_VOID_CALL(mob, food);
  breedingFoods_.emplace(mob, food);
}

bool Actors::TameAnimal_Interact(Mob& mob, Player& player, ItemId food, MobId becomes, int feedings) {
  VORN_CALL(food, becomes, feedings);
  if (mob.getTamed() || player.getCurToolID() != food) return false;
  player.shortcutItemUsed();
  const bool tamed = ++dynamic_cast<WorldMob&>(mob).edit().feedings >= feedings;
  if (tamed) mob.mobTamed(player.getUin(), becomes);
  mob.playTameEffect(tamed);
  return true;
}

WorldMob* Actors::spawn(MobId mob, BlockPos cell) {
  const MobTraits* traits = machine().get<WorldDefs>().mob(mob);
  if (!traits) return nullptr;
  WorldMob* spawned = mobs_.emplace_back(std::make_unique<WorldMob>(machine(), *traits)).get();
  spawned->init(++lastSerial_, cell);
  return spawned;
}

template <class Test>
WorldMob* Actors::findMob(Test test) const {
  for (auto mob = mobs_.rbegin(); mob != mobs_.rend(); ++mob) {
    if (!(*mob)->dead() && test(**mob)) return mob->get();
  }
  return nullptr;
}

WorldMob* Actors::mobAt(int x, int z) const {
  return findMob([&](const WorldMob& mob) { return mob.state().cell.x == x && mob.state().cell.z == z; });
}

WorldMob* Actors::mobOfKind(MobId kind) const {
  return findMob([&](const WorldMob& mob) { return mob.id() == kind; });
}

WorldMob* Actors::mobWithSerial(int serial) const {
  return findMob([&](const WorldMob& mob) { return mob.state().serial == serial; });
}

void Actors::drop(const Stack& stack, BlockPos cell) {
  if (stack.empty()) return;
  props_.push_back({stack.item, stack.count, cell.x, cell.z, stack.durability, stack.enchants});
  machine().get<BlockWorld>().touch();
}

std::vector<Prop> Actors::takePropsAt(int x, int z) {
  std::vector<Prop> taken;
  std::erase_if(props_, [&](const Prop& prop) {
    const bool here = prop.x == x && prop.z == z;
    if (here) taken.push_back(prop);
    return here;
  });
  if (!taken.empty()) machine().get<BlockWorld>().touch();
  return taken;
}

}  // namespace vorn::standin
