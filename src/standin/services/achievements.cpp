/*
 * Reads the achievement definitions and keeps a count and a state for each achievement, with the
 * world or with the account. Counts come in from a save or through the exposed function, which
 * calls setProgress(); nothing here follows the player's deeds. The state is only loaded, saved
 * and reported, so reaching a goal leaves it alone. Points are worked out afresh from the
 * account's counts whenever they are asked for.
 */
#include "standin/services/achievements.h"

#include <nlohmann/json.hpp>

#include "standin/machine.h"

namespace vorn::standin {
namespace {

constexpr int kPointsPerAchievement = 10;

}  // namespace

AchievementService::AchievementService(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/achievements.json"),
               [this](const std::string&, const Json& entry) {
                 // A later definition with the same ID replaces the earlier one, and a missing
                 // field makes at() throw.
                 definitions_[entry.at("ID")] = {.ID = entry.at("ID"),
                                                 .Type = entry.at("Type"),
                                                 .Name = entry.at("Name"),
                                                 .IconID = entry.at("IconID"),
                                                 .GoalNum = entry.at("GoalNum")};
               });
}

void AchievementService::start() {
  machine().registry().expose("Standin_SetAchievementProgress",
                              [this](AchievementId id, int count) { setProgress(id, count); });
}

AchievementService::ProgressById AchievementService::Read(const Json& saved) {
  ProgressById progress;
  // A save without the list gives no progress at all, but an entry within the list must have all
  // its fields.
  for (const Json& entry : saved.value("achievements", Json::array())) {
    progress[entry.at("id")] = {entry.at("state"), entry.at("count")};
  }
  return progress;
}

void AchievementService::Write(const ProgressById& progress, Json& saved) {
  // Made an array at once, so that having no progress is written as an empty list and not as null.
  Json& list = saved["achievements"] = Json::array();
  for (const auto& [id, entry] : progress) {
    list.push_back({{"id", id}, {"state", entry.state}, {"count", entry.count}});
  }
}

void AchievementService::loadWorld(const Json& saved) {
  worldProgress_ = Read(saved);
  tracked_ = saved.value("trackedAchievement", 0);
}

void AchievementService::saveWorld(Json& saved) {
  Write(worldProgress_, saved);
  saved["trackedAchievement"] = tracked_;
}

void AchievementService::onWorldClosed() {
  worldProgress_.clear();
  tracked_ = 0;
}

AchievementService::Progress* AchievementService::progressOf(AchievementId id) {
  const AchievementDef* def = getAchievementDef(id);
  if (!def) return nullptr;
  // The first question about an achievement adds its entry, with the defaults of Progress. A
  // reference into a std::map outlasts later insertions, so the pointer may be kept until the map
  // is cleared or replaced.
  return &(def->Type == AchievementScope::World ? worldProgress_ : accountProgress_)[id];
}

const AchievementDef* AchievementService::getAchievementDef(AchievementId id) {
  return FindIn(definitions_, id);
}

AchievementState AchievementService::getAchievementState(AchievementId id) {
  VORN_CALL(id);
  const Progress* progress = progressOf(id);
  return progress ? progress->state : AchievementState::Locked;
}

int AchievementService::getAchievementArryNum(AchievementId id) {
  VORN_CALL(id);
  const Progress* progress = progressOf(id);
  return progress ? progress->count : 0;
}

AchievementId AchievementService::getCurTrackID() {
  VORN_CALL();
  return tracked_;
}

void AchievementService::setCurTrackID(AchievementId id) {
  VORN_VOID_CALL(id);
  tracked_ = id;
  machine().changed();
}

void AchievementService::setProgress(AchievementId id, int count) {
  Progress* progress = progressOf(id);
  if (!progress) return;
  // Stored as given, without a limit at the goal.
  progress->count = count;
  machine().changed();
}

int AchievementService::getAchievementSize() {
  VORN_CALL();
  return static_cast<int>(definitions_.size());
}

int AchievementService::points() const { return finishedCount() * kPointsPerAchievement; }

// Goes through the account's achievements only, so those of a world bring no points. An id from a
// save that has no definition is passed over. With a goal of 5 each, counts of 4, 5 and 7 make two
// finished achievements and 20 points.
int AchievementService::finishedCount() const {
  int count = 0;
  for (const auto& [id, progress] : accountProgress_) {
    const AchievementDef* def = FindIn(definitions_, id);
    if (def && progress.count >= def->GoalNum) ++count;
  }
  return count;
}

}  // namespace vorn::standin
