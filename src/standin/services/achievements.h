// Achievements, from data/definitions/achievements.json. Progress is kept with the world or with the
// account, as the definition says.
#pragma once

#include <map>

#include "host/achievement_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

// Keeps achievement definitions and the progress made towards them, in one map for the account and
// one for the open world. Loading replaces a map as a whole, so nothing of the previous account or
// world remains in it. The scope in the definition decides which map an id belongs to, and all
// access by id goes through progressOf().
class AchievementService final : public IAchievementMgr, public Service {
 public:
  explicit AchievementService(Machine& machine);

  void start() override;
  void loadAccount(const Json& saved) override { accountProgress_ = Read(saved); }
  void saveAccount(Json& saved) override { Write(accountProgress_, saved); }
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  int getAchievementSize() override;
  const AchievementDef* getAchievementDef(AchievementId id) override;
  AchievementState getAchievementState(AchievementId id) override;
  int getAchievementArryNum(AchievementId id) override;
  AchievementId getCurTrackID() override;
  void setCurTrackID(AchievementId id) override;

  void setProgress(AchievementId id, int count);
  int points() const;
  int finishedCount() const;

 private:
  struct Progress {
    // A defined achievement that has no saved progress therefore reads as active, whereas an
    // undefined one is reported as locked.
    AchievementState state = AchievementState::Active;
    int count = 0;
  };
  using ProgressById = std::map<AchievementId, Progress>;

  static ProgressById Read(const Json& saved);
  static void Write(const ProgressById& progress, Json& saved);
  Progress* progressOf(AchievementId id);  // null without a definition

  std::map<AchievementId, AchievementDef> definitions_;
  ProgressById accountProgress_;
  ProgressById worldProgress_;
  AchievementId tracked_ = 0;
};

}  // namespace vorn::standin
