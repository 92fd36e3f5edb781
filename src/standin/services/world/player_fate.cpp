/*
 * Decides what a death is put down to, announces it, revives the player and scores survival.
 * PlayerVitals calls die() when health runs out; that notes the place, takes the player off any
 * mount and passes on a scripted or a likely cause. tick() lights a player standing in lava and
 * adds up the seconds alive, which in extremity mode become the world's score. vitals_ is set in
 * start(), which must therefore run before a world is loaded.
 */
#include "standin/services/world/player_fate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "standin/services/store/wallet.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/player_vitals.h"
#include "standin/services/world/world_clock.h"

namespace vorn::standin {
namespace {

constexpr int kSlain = 4201;
constexpr int kDrowned = 4202;
constexpr int kBurned = 4203;
constexpr int kSickened = 4204;

constexpr int kReviveStars = 5;
constexpr int kLavaFireTicks = 3 * kTicksPerSecond;
constexpr double kSecondsPerPoint = 5;

// One point per five whole seconds: 14.9 seconds give 2.
int ScoreAfter(double seconds) { return static_cast<int>(seconds / kSecondsPerPoint); }
// As long as a score can count.
constexpr Range kSecondsAlive{0,
                              static_cast<std::int64_t>(kSecondsPerPoint) * std::numeric_limits<int>::max()};

}  // namespace

void PlayerFate::start() {
  vitals_ = &machine().get<PlayerVitals>();
  machine().registry().expose("Standin_Die", [this](int causeText, std::string_view killer) {
    if (!MainPlayerAttrib) return;
    // die() runs inside addHP(), by way of onHealthChanged(), and reads the cause there. Clearing
    // it afterwards keeps it from being given for a later death.
    scriptedCause_ = {causeText, std::string(killer)};
    vitals_->addHP(-vitals_->getMaxHP());
    scriptedCause_.reset();
  });
}

void PlayerFate::tick(double seconds) {
  if (!CurWorld || vitals_->dead() || CurWorld->isCreativeMode()) return;
  const BlockId standingIn = CurWorld->getBlockID(cell());
  // Someone already burning isn't lit again, so the fire runs out and is renewed rather than being
  // restarted each tick.
  if ((standingIn == BLOCK_STILL_LAVA || standingIn == BLOCK_FLOW_LAVA) && !vitals_->burning()) {
    vitals_->setFire(kLavaFireTicks, 1);
  }

  const int before = ScoreAfter(secondsAlive_);
  // The cap keeps ScoreAfter() within an int.
  secondsAlive_ = std::min(secondsAlive_ + seconds, static_cast<double>(kSecondsAlive.most));
  // Stores the score only when it gains a point, not on each tick.
  if (CurWorld->isExtremityMode() && ScoreAfter(secondsAlive_) != before) {
    machine().get<WalletService>().setScore(CurWorld->getOWID(), ScoreAfter(secondsAlive_));
  }
}

// Whoever left the world dead is still dead on coming back.
void PlayerFate::loadWorld(const Json& saved) {
  secondsAlive_ = SavedValue(saved, "secondsAlive", 0.0, kSecondsAlive);
  lastDeath_.reset();
  if (saved.contains("lastDeath")) {
    const Json& place = saved["lastDeath"];
    lastDeath_ = {WholeNumber<int>(place.at(0), kCells), WholeNumber<int>(place.at(1), kHeights),
                  WholeNumber<int>(place.at(2), kCells)};
  }
  // Needs the vitals to be loaded already. The cause isn't saved, so it is announced as unknown.
  if (vitals_->dead()) announceDeath({});
}

void PlayerFate::saveWorld(Json& saved) {
  saved["secondsAlive"] = secondsAlive_;
  if (lastDeath_) saved["lastDeath"] = {lastDeath_->x, lastDeath_->y, lastDeath_->z};
}

bool PlayerFate::revive(ReviveKind kind) {
  VORN_CALL(kind);
  // The one kind that costs stars. If they can't be paid, nothing has changed yet and the player
  // stays dead.
  if (kind == ReviveKind::InPlace && !vitals_->spendStars(kReviveStars)) return false;
  if (kind == ReviveKind::Respawn) teleportHome();
  vitals_->restore();
  vitals_->feed(kMaxFoodLevel, 0);
  // Refills the breath. If the head is still in liquid, the next tick of PlayerBody submerges the
  // player again, with full oxygen.
  vitals_->setSubmerged(false);
  return true;
}

int PlayerFate::getSurviveDay() {
  VORN_CALL();
  return machine().get<WorldClockService>().day();
}

void PlayerFate::die() {
  // Taken before dismounting, which may step the player into a neighbouring cell.
  lastDeath_ = cell();
  if (isMounting()) dismountActor();
  announceDeath(scriptedCause_ ? *scriptedCause_ : likelyCause());
}

// Blows aren't recorded, so the cause is read from the circumstances.
PlayerFate::Cause PlayerFate::likelyCause() {
  // The first match wins, so a player out of breath and on fire counts as drowned.
  if (vitals_->getOxygen() == 0) return {kDrowned};
  if (vitals_->burning()) return {kBurned};
  for (int i = 0; i < vitals_->getBuffNum(); ++i) {
    if (vitals_->getBuffInfo(i)->def->Type == BuffType::Harmful) return {kSickened};
  }
  for (const auto& [arrival, mob] : machine().get<Actors>().mobs()) {
    // Takes the first living angry mob in the list, however far away it is.
    if (!mob->dead() && mob->state().angry) return {kSlain, mob->traits().def.Name};
  }
  return {};
}

void PlayerFate::announceDeath(const Cause& cause) {
  // Copies the cause, because the reference may point at a temporary that is gone when the
  // deferred call runs.
  machine().defer([this, cause] { machine().registry().call("UpdateDeath", cause.text, cause.killer); });
  machine().post(GE_MAINPLAYER_DIE);
}

}  // namespace vorn::standin
