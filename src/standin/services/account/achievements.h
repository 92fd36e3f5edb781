// Achievements, from data/definitions/achievements.json. The player's deeds are counted here, with the world
// or with the account as the definition says; the states are the front end's to work out.
#pragma once

#include <map>
#include <set>

#include "host/achievement_mgr.h"
#include "standin/service.h"
#include "standin/services/world/interaction.h"

namespace vorn::standin {

// Holds the achievement definitions together with the player's progress, and answers the front end
// from both. The definitions are there from construction on, and start() then connects the service
// to the player's deeds. Loading replaces the progress of the account or the world, and closing
// the world drops its share. Once loaded, a count is set only through setProgress(), which keeps
// the events and the record of finished achievements in step with it.
class AchievementService final : public IAchievementMgr, public Service {
 public:
  // Adds to the host's definition what only the counting needs. The front end gets a pointer to
  // the AchievementDef part and never sees the deed or its subjects.
  struct Record : AchievementDef {
    Deed deed = Deed::Moved;
    std::set<int> subjects;  // empty: any
  };

  explicit AchievementService(Machine& machine);

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  int getAchievementSize() override;
  const AchievementDef* getAchievementDef(AchievementId id) override;
  AchievementState getAchievementState(AchievementId id) override;
  void setAchievementState(AchievementId id, AchievementState state) override;
  RewardState getAchievementRewardState(AchievementId id) override;
  void setAchievementRewardState(AchievementId id, RewardState state) override;
  int getAchievementArryNum(AchievementId id) override;
  AchievementId getCurTrackID() override;
  void setCurTrackID(AchievementId id) override;

  std::map<AchievementId, Record>& definitions() { return definitions_; }
  void setProgress(AchievementId id, int count);  // with its events
  int points() const;
  int finishedCount() const { return static_cast<int>(finishedIn_.size()); }
  bool finishedElsewhere(AchievementId id) const;

 private:
  struct Progress {
    AchievementState state = AchievementState::Locked;
    RewardState reward = RewardState::None;
    int count = 0;
  };
  using ProgressById = std::map<AchievementId, Progress>;

  static ProgressById Read(const Json& saved);
  static void Write(const ProgressById& progress, Json& saved);
  Progress* progressOf(AchievementId id);  // null without a definition
  WorldId currentWorld() const;            // 0 outside one
  bool countsHere(AchievementGroup group) const;
  bool isReached(AchievementId id);
  void count(Deed deed, int subject);

  std::map<AchievementId, Record> definitions_;
  ProgressById accountProgress_;
  ProgressById worldProgress_;
  // The worlds in which each achievement was finished, with 0 for outside any. It is saved with
  // the account, so it still knows of a finish after the world's own progress has been dropped.
  std::map<AchievementId, std::set<WorldId>> finishedIn_;
  AchievementId tracked_ = 0;
};

}  // namespace vorn::standin
