// Health, buffs and burning, as the player and every mob have them.
#pragma once

#include <vector>

#include "host/actor.h"
#include "standin/service.h"

namespace vorn::standin {

class Creature : public virtual Actor {
 public:
  double getHP() override {
    VORN_CALL();
    return hp_;
  }
  double getMaxHP() override {
    VORN_CALL();
    return maxHp();
  }
  void addHP(double amount) override;
  void addBuff(BuffId buff, int level) override;
  void removeBuff(BuffId buff) override;
  int getBuffNum() override {
    VORN_CALL();
    return static_cast<int>(buffs_.size());
  }
  const BuffInfo* getBuffInfo(int position) override;
  void attackedByBuff(double element, double damage) override;
  void setFire(int ticks, int level) override;

  bool dead() const { return hp_ <= 0; }
  double healthShare() const { return hp_ / maxHp(); }
  bool burning() const { return fireTicks_ > 0; }
  bool getsBuffTicks() const { return !buffs_.empty(); }
  void hurt(double damage);
  // Back to full health, with no buffs and no flames, even from death.
  void restore();

 protected:
  explicit Creature(Machine& machine) : host_(machine) {}

  void tickCreature();  // one tick of the world
  void loadCreature(const Json& saved);
  void saveCreature(Json& saved) const;

  virtual double maxHp() const = 0;
  virtual bool vulnerable() { return true; }
  virtual bool fireproof() { return false; }
  virtual bool accepts(BuffId /*buff*/) { return true; }
  virtual void onHealthChanged() = 0;
  virtual void onBuffsChanged() = 0;
  virtual void onFireChanged() {}

  Machine& host_;

 private:
  CallLog& calls() const;
  void endBuff(BuffId buff);

  double hp_ = 0;
  int fireTicks_ = 0;
  std::vector<BuffInfo> buffs_;
};

}  // namespace vorn::standin
