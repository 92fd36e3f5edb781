// What a buff does to the actor that carries it. All of them act only through their updates.
#include "host/actor.h"
#include "host/def_mgr.h"
#include "host/registry.h"

namespace vorn::gameplay {
namespace {

// With a period of 20 this holds at 20, 40 and 60, but not at 0. The zero test must stand before
// the remainder, which would otherwise divide by zero.
bool TicksOnPoint(int ticks, int period) { return ticks > 0 && period != 0 && ticks % period == 0; }

void AddHPBuff_Start(Actor&, const BuffDef&) {}
// The whole amount is added at every call. The ticks are ignored, so the pace is set by whoever
// calls the update.
void AddHPBuff_Update(Actor& actor, const BuffDef& def, int /*ticks*/) { actor.addHP(def.AttrValues[0]); }
void AddHPBuff_End(Actor&, const BuffDef&) {}

void DamageBuff_Start(Actor&, const BuffDef&) {}
void DamageBuff_Update(Actor& actor, const BuffDef& def, int /*ticks*/) {
  // This buff reads two values of its definition, where the others read only the first.
  actor.attackedByBuff(def.AttrValues[0], def.AttrValues[1]);
}
void DamageBuff_End(Actor&, const BuffDef&) {}

void StarveBuff_Start(Actor&, const BuffDef&) {}
void StarveBuff_Update(Actor& actor, const BuffDef& def, int /*ticks*/) {
  actor.staminaUsed(def.AttrValues[0]);
}
void StarveBuff_End(Actor&, const BuffDef&) {}

}  // namespace

void RegisterBuffs(Registry& registry) {
  VORN_EXPOSE(registry, TicksOnPoint);
  VORN_EXPOSE(registry, AddHPBuff_Start);
  VORN_EXPOSE(registry, AddHPBuff_Update);
  VORN_EXPOSE(registry, AddHPBuff_End);
  VORN_EXPOSE(registry, DamageBuff_Start);
  VORN_EXPOSE(registry, DamageBuff_Update);
  VORN_EXPOSE(registry, DamageBuff_End);
  VORN_EXPOSE(registry, StarveBuff_Start);
  VORN_EXPOSE(registry, StarveBuff_Update);
  VORN_EXPOSE(registry, StarveBuff_End);
}

}  // namespace vorn::gameplay
