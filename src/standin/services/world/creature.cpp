/*
 * Keeps the health, flames and buffs of a living actor and tells the subclass through its hooks
 * when they change. Damage goes through hurt() into addHP(), while restore() and loadCreature()
 * set the health outright. Scripts hear of a buff by its Start, Update and End callbacks. These
 * receive the actor and may change its buffs, so the list must be in order before each call.
 */
#include "standin/services/world/creature.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/lookup.h"
#include "standin/services/world/callbacks.h"
#include "standin/services/world/tick_counter.h"
#include "standin/services/world/world_defs.h"

namespace vorn::standin {
namespace {

constexpr double kFireDamagePerSecond = 1;

BuffId IdOf(const BuffInfo& buff) { return buff.def->ID; }

}  // namespace

CallLog& Creature::calls() const { return host_.calls(); }

void Creature::addHP(double amount) {
  VORN_VOID_CALL(amount);
  const double hp = std::clamp(hp_ + amount, 0.0, getMaxHP());
  // Nothing added here wakes the dead; that takes restore(). A change that the clamp swallows,
  // such as healing at full health, raises no notice.
  if (dead() || hp == hp_) return;
  hp_ = hp;
  onHealthChanged();
}

void Creature::hurt(double damage) {
  if (vulnerable()) addHP(-damage);
}

void Creature::restore() {
  while (!buffs_.empty()) endBuff(IdOf(buffs_.back()));
  // The End callbacks have run by now, so whatever they did to the health is overwritten below.
  fireTicks_ = 0;
  hp_ = getMaxHP();
  onHealthChanged();
}

void Creature::addBuff(BuffId buff, int level) {
  VORN_VOID_CALL(buff, level);
  const BuffDef* def = host_.get<WorldDefs>().buff(buff, level);
  if (!def || !accepts(buff)) return;
  // A buff that is already there is replaced, not stacked: its End runs before the new Start.
  endBuff(buff);
  buffs_.push_back({def});
  host_.registry().call(CallbackName(def->ScriptName, "Start"), static_cast<Actor*>(this), def);
  onBuffsChanged();
}

void Creature::removeBuff(BuffId buff) {
  VORN_VOID_CALL(buff);
  endBuff(buff);
}

void Creature::endBuff(BuffId buff) {
  const auto found = std::ranges::find(buffs_, buff, IdOf);
  if (found == buffs_.end()) return;
  // The erase invalidates `found`, so the definition is kept for the callback, which already sees
  // the list without this buff.
  const BuffDef* def = found->def;
  buffs_.erase(found);
  host_.registry().call(CallbackName(def->ScriptName, "End"), static_cast<Actor*>(this), def);
  onBuffsChanged();
}

const BuffInfo* Creature::getBuffInfo(int position) {
  VORN_CALL(position);
  return EntryAt(buffs_, position);
}

void Creature::attackedByBuff(double element, double damage) {
  VORN_VOID_CALL(element, damage);
  hurt(damage);
}

void Creature::setFire(int ticks, int level) {
  VORN_VOID_CALL(ticks, level);
  if (fireproof()) return;
  // A shorter fire never cuts a longer one short.
  fireTicks_ = std::max(fireTicks_, ticks);
  onFireChanged();
}

// Buffs and flames act once a second.
void Creature::tickCreature() {
  // The count falls before it is tested, so the last tick hurts too: a fire of 3 * kTicksPerSecond
  // ticks hurts three times, with two seconds, one second and nothing left.
  if (burning() && --fireTicks_ % kTicksPerSecond == 0) hurt(kFireDamagePerSecond);

  for (BuffInfo& buff : buffs_) ++buff.ticks;
  for (const BuffInfo& buff : std::vector(buffs_)) {  // a callback may change the list
    if (buff.ticks % kTicksPerSecond == 0) {
      host_.registry().call(CallbackName(buff.def->ScriptName, "Update"), static_cast<Actor*>(this), buff.def,
                            buff.ticks);
      host_.changed();
    }
    // Tested after the update, so a buff that lasts whole seconds gets its last Update before its
    // End.
    if (buff.ticks >= buff.def->EffectTicks) endBuff(IdOf(buff));
  }
}

void Creature::loadCreature(const Json& saved) {
  hp_ = maxHp();
  if (const auto hp = saved.find("hp"); hp != saved.end()) hp_ = RealNumber(*hp, 0, maxHp());
  fireTicks_ = SavedValue(saved, "fire", 0, kCounts);
  buffs_.clear();
  for (const Json& buff : SavedList(saved, "buffs")) {
    const BuffId id = buff.at("id");
    const int level = buff.at("level");
    const BuffDef* def = host_.get<WorldDefs>().buff(id, level);
    if (!def) RefuseValue(buff, fmt::format("there is no buff {} at level {}", id, level));
    // A loaded buff resumes at its saved age, without a second Start callback.
    buffs_.push_back({def, WholeNumber<int>(buff.at("ticks"), kCounters)});
  }
}

void Creature::saveCreature(Json& saved) const {
  saved["hp"] = hp_;
  saved["fire"] = fireTicks_;
  Json& buffs = saved["buffs"] = Json::array();
  for (const BuffInfo& buff : buffs_) {
    buffs.push_back({{"id", buff.def->ID}, {"level", buff.def->Level}, {"ticks", buff.ticks}});
  }
}

}  // namespace vorn::standin
