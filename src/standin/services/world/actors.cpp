/*
 * Runs the mobs of the open world and keeps the props that lie in it. Each mob is owned by mobs_
 * under its arrival number, while the indexes by column and by serial, the awake list and the
 * queue hold bare pointers, so whatever destroys a mob has to clear those too. notice() wakes a
 * mob and queues it, and refile() later files it at its present column, which is why lookups in
 * the indexes refile first. tick() then works through the awake mobs and the scripts that are due.
 */
#include "standin/services/world/actors.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "host/lookup.h"
#include "host/player.h"
#include "standin/services/world/block_world.h"

namespace vorn::standin {
namespace {

constexpr std::int64_t kTickScriptPeriod = 300 * kTicksPerSecond;

// Keeps the list in order of arrival even when an old mob moves in among newer ones: 5 goes
// between 2 and 7. NewestLiving() depends on this order.
void File(std::vector<WorldMob*>& filed, WorldMob& mob) {
  const auto later = [](const WorldMob* a, const WorldMob* b) {
    return a->filing().arrival < b->filing().arrival;
  };
  filed.insert(std::ranges::upper_bound(filed, &mob, later), &mob);
}

// The key has to be in the index, as the result of the search is used at once. A key whose list
// runs empty is dropped, so that the index doesn't grow with every column walked through.
template <class Index, class Key>
void Unfile(Index& index, const Key& key, WorldMob& mob) {
  const auto filed = index.find(key);
  std::erase(filed->second, &mob);
  if (filed->second.empty()) index.erase(filed);
}

WorldMob* NewestLiving(const std::vector<WorldMob*>* filed) {
  if (!filed) return nullptr;
  // The dead stay filed until a later tick removes them, so the search goes back from the newest
  // past them.
  const auto living =
      std::ranges::find_if(filed->rbegin(), filed->rend(), [](const WorldMob* mob) { return !mob->dead(); });
  return living == filed->rend() ? nullptr : *living;
}

}  // namespace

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
  // Rounds down rather than towards zero: -1 unit lies in cell -1, where integer division would
  // give 0.
  const auto cell = [](int units) { return static_cast<int>(std::floor(1.0 * units / BLOCK_SIZE)); };
  return {cell(at.x), cell(at.y), cell(at.z)};
}

void Actors::onUiLoaded() { machine().registry().call("InitBreedingItem"); }

void Actors::tick(double seconds) {
  for (int ticks = clock_.add(seconds); ticks > 0; --ticks) {
    refile();
    // Collected first, because remove() takes mobs out of awake_, which can't be done while
    // walking through it.
    Filed dead;
    std::ranges::copy_if(awake_, std::back_inserter(dead), [](const WorldMob* mob) { return mob->dead(); });
    for (WorldMob* mob : dead) remove(*mob);
    ++ticks_;
    for (std::size_t i = 0; i < awake_.size(); ++i) {  // a callback may wake another
      WorldMob& mob = *awake_[i];
      // Cleared before the mob acts, so that a notice() during its tick or its fall sets it again
      // and keeps it awake for another tick.
      mob.filing().unsettled = false;
      mob.tick();
      letFall(mob);
    }
    runDueScripts();
    refile();
    std::erase_if(awake_, [](WorldMob* mob) {
      WorldMob::Filing& filing = mob->filing();
      // The flag has to agree with the list, since notice() adds a mob only if the flag is off.
      // The dead stay awake so that the next tick finds and removes them.
      filing.awake = mob->busy() || mob->dead() || filing.unsettled;
      return !filing.awake;
    });
  }
}

void Actors::runDueScripts() {
  while (!scriptsDue_.empty() && scriptsDue_.begin()->first <= ticks_) {
    const std::int64_t arrival = scriptsDue_.begin()->second;
    scriptsDue_.erase(scriptsDue_.begin());
    // The schedule holds arrival numbers, not pointers, because remove() leaves its entries
    // behind. A number whose mob is gone is simply dropped.
    const std::unique_ptr<WorldMob>* mob = FindIn(mobs_, arrival);
    if (!mob) continue;  // gone
    // Always later than the present tick, so the loop ends, and entered before the script runs.
    scriptsDue_.emplace(ticks_ + kTickScriptPeriod, arrival);
    (*mob)->runTickScript();
  }
}

WorldMob& Actors::add(std::unique_ptr<WorldMob> mob) {
  WorldMob& added = *mobs_.emplace(++arrivals_, std::move(mob)).first->second;
  // Set before notice(), which ignores a mob whose arrival is still 0. The numbers start at 1 and
  // go on across worlds.
  added.filing().arrival = arrivals_;
  scriptsDue_.emplace(ticks_ + kTickScriptPeriod, arrivals_);
  notice(added);
  return added;
}

void Actors::notice(WorldMob& mob) {
  WorldMob::Filing& filing = mob.filing();
  if (filing.arrival == 0) return;  // still being made: it is noticed as it arrives
  filing.unsettled = true;
  // The flags keep a mob from standing twice in either list, however often it is noticed.
  if (!std::exchange(filing.awake, true)) awake_.push_back(&mob);
  if (!std::exchange(filing.queued, true)) queued_.push_back(&mob);
}

void Actors::noticeColumn(int x, int z) {
  // Files the mobs that have just moved here, which would be missed otherwise. notice() itself
  // only touches the awake list and the queue, so the column's list holds still during the loop.
  refile();
  if (const Filed* here = FindIn(byColumn_, Column{x, z})) {
    for (WorldMob* mob : *here) notice(*mob);
  }
}

void Actors::refile() {
  for (WorldMob* mob : std::exchange(queued_, {})) {
    WorldMob::Filing& filing = mob->filing();
    filing.queued = false;
    const Column column{mob->state().cell.x, mob->state().cell.z};
    if (filing.column == column) continue;
    if (filing.column) {
      Unfile(byColumn_, *filing.column, *mob);
    } else {
      // No column yet means that the mob is filed for the first time. Its serial is entered just
      // this once, so it has to be final by now.
      File(bySerial_[mob->state().serial], *mob);
    }
    File(byColumn_[column], *mob);
    filing.column = column;
  }
}

void Actors::remove(WorldMob& mob) {
  WorldMob::Filing& filing = mob.filing();
  if (filing.column) {
    // Uses the column it was filed under, not its present cell, as it may have moved since.
    Unfile(byColumn_, *filing.column, mob);
    Unfile(bySerial_, mob.state().serial, mob);
  }
  if (filing.awake) std::erase(awake_, &mob);
  if (filing.queued) std::erase(queued_, &mob);
  // Has to come last: it destroys the mob, and its filing with it.
  mobs_.erase(filing.arrival);
}

void Actors::letFall(WorldMob& mob) {
  const BlockPos cell = mob.state().cell;
  const BlockPos footing = machine().get<BlockWorld>().standingCell(cell.x, cell.z);
  if (footing == cell) return;
  mob.edit().cell = footing;
  // Ground that has risen only lifts the mob. From height 9 to 7 it falls 2 cells.
  if (footing.y < cell.y) mob.fall(cell.y - footing.y);
}

void Actors::loadWorld(const Json& saved) {
  // Empties the lists, but leaves the breeding foods, which belong to no single world.
  onWorldClosed();
  const Json& actors = SavedObject(saved, "actors");
  // Read before the mobs, because it is the upper limit for their serials.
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
    auto loaded = std::make_unique<WorldMob>(machine(), *traits);
    loaded->load(mob);
    add(std::move(loaded));
  }
}

void Actors::saveWorld(Json& saved) {
  Json mobs = Json::array();
  // Written in order of arrival, so that loading gives the mobs the same order again.
  for (const auto& [arrival, mob] : mobs_) mobs.push_back(mob->save());
  saved["actors"] = {{"lastSerial", lastSerial_}, {"props", props_}, {"mobs", mobs}};
}

void Actors::onWorldClosed() {
  mobs_.clear();
  byColumn_.clear();
  bySerial_.clear();
  awake_.clear();
  queued_.clear();
  scriptsDue_.clear();
  ticks_ = 0;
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
  // The food is used up by each feeding, not just the one that tames. With 3 feedings needed, the
  // first two return true and leave the animal wild.
  player.shortcutItemUsed();
  const bool tamed = ++dynamic_cast<WorldMob&>(mob).edit().feedings >= feedings;
  if (tamed) mob.mobTamed(player.getUin(), becomes);
  mob.playTameEffect(tamed);
  return true;
}

WorldMob* Actors::spawn(MobId mob, BlockPos cell) {
  const MobTraits* traits = machine().get<WorldDefs>().mob(mob);
  if (!traits) return nullptr;
  // add() only queues the mob for filing, so init() can still give it the serial and the cell that
  // refile() will read.
  WorldMob& spawned = add(std::make_unique<WorldMob>(machine(), *traits));
  spawned.init(++lastSerial_, cell);
  return &spawned;
}

template <class Test>
WorldMob* Actors::findMob(Test test) const {
  for (auto mob = mobs_.rbegin(); mob != mobs_.rend(); ++mob) {
    if (!mob->second->dead() && test(*mob->second)) return mob->second.get();
  }
  return nullptr;
}

WorldMob* Actors::mobAt(int x, int z) {
  refile();
  return NewestLiving(FindIn(byColumn_, Column{x, z}));
}

WorldMob* Actors::mobOfKind(MobId kind) const {
  return findMob([&](const WorldMob& mob) { return mob.id() == kind; });
}

WorldMob* Actors::mobWithSerial(int serial) {
  refile();
  return NewestLiving(FindIn(bySerial_, serial));
}

// Each of the columns across, and the mobs in the range of its rows.
std::vector<WorldMob*> Actors::mobsBetween(BlockPos first, BlockPos last) {
  refile();
  std::vector<WorldMob*> found;
  for (int x = first.x; x <= last.x; ++x) {
    // The index is sorted by x and then z, so a single range over the whole area would take in too
    // much: (0, 9) lies between (0, 2) and (1, 3).
    for (auto column = byColumn_.lower_bound({x, first.z});
         column != byColumn_.end() && column->first <= Column{x, last.z}; ++column) {
      std::ranges::copy_if(column->second, std::back_inserter(found),
                           [](const WorldMob* mob) { return !mob->dead(); });
    }
  }
  // They were gathered column by column, so the order of arrival has to be restored.
  std::ranges::sort(found, {}, [](const WorldMob* mob) { return mob->filing().arrival; });
  return found;
}

void Actors::drop(const Stack& stack, BlockPos cell) {
  if (stack.empty()) return;
  // A prop keeps no height, only its column.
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
