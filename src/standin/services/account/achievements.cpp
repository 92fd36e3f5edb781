/*
 * Reads the achievements from their definitions and counts the player's deeds towards them. A deed
 * reported by Interaction goes to count(), which picks the achievements that it advances, and from
 * there to setProgress(), which stores the number, notes a goal that has just been reached and
 * posts the events. Progress lives in two maps, the world's and the account's, and progressOf()
 * picks between them by the definition's scope. Reaching a goal changes the count but not the
 * state or the reward state, which have setters of their own.
 */
#include "standin/services/account/achievements.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/account_manager.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/table.h"

namespace vorn::standin {
namespace {

constexpr int kPointsPerAchievement = 10;
// Read() passes these bounds along with a saved number before casting it to the enumeration,
// because the cast itself would accept a number that names no state.
constexpr Range kStates = Enumerators(AchievementState::Locked, AchievementState::Claimed);
constexpr Range kRewardStates = Enumerators(RewardState::None, RewardState::Claimed);

// The key that is present decides the kind: "item" goes before "stars", and without either the
// reward must have "coins", or at() throws. So {"item": 5, "count": 2} becomes two of item 5, and
// {"stars": 3} becomes three stars with the unused ID 1.
void ReadReward(const Json& reward, std::size_t slot, AchievementDef& def) {
  using enum AchievementReward;
  const AchievementReward type = reward.contains("item") ? Item : reward.contains("stars") ? Stars : Coins;
  def.RewardType.at(slot) = type;
  def.RewardID.at(slot) = reward.value("item", 1);
  def.RewardNum.at(slot) = reward.at(type == Item ? "count" : type == Stars ? "stars" : "coins");
}

// Fields read with at() are required, and a definition without one throws. "account", "after" and
// "rewards" may be left out, which gives an achievement of the world scope with no prerequisites
// and no rewards.
AchievementService::Record ReadRecord(const Json& entry) {
  using enum AchievementGroup;
  static const NameMap<AchievementGroup> groups = {{"novice", Novice},         {"main", Main},
                                                   {"production", Production}, {"fight", Fight},
                                                   {"other", Other},           {"extreme", Extremity}};
  static const NameMap<Deed> deeds = {{"walk", Deed::Moved},   {"dig", Deed::Dug},
                                      {"place", Deed::Placed}, {"eat", Deed::Ate},
                                      {"kill", Deed::Killed},  {"craft", Deed::Crafted}};
  AchievementService::Record record;
  record.ID = entry.at("id");
  record.Type = entry.value("account", false) ? AchievementScope::Account : AchievementScope::World;
  record.Group = Choose(groups, entry.at("group").get<std::string>());
  record.Name = entry.at("name");
  record.Desc = entry.at("desc");
  record.TrackDesc = entry.at("track");
  record.IconID = entry.at("icon");
  record.GoalNum = entry.at("goal");
  record.GridX = entry.at("cell").at(0);
  record.GridY = entry.at("cell").at(1);
  record.deed = Choose(deeds, entry.at("deed").get<std::string>());
  ReadSaved(entry, "of", record.subjects);
  std::size_t slot = 0;
  // Filled from slot 0 without gaps, because progressOf() looks at the first slot alone to tell
  // whether there are prerequisites.
  for (const Json& front : entry.value("after", Json::array())) record.FrontID.at(slot++) = front;
  slot = 0;
  for (const Json& reward : entry.value("rewards", Json::array())) ReadReward(reward, slot++, record);
  return record;
}

}  // namespace

// The definitions are read at construction, before any saved state comes in, because loadWorld()
// checks the tracked achievement against them.
AchievementService::AchievementService(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/achievements.json"),
               [this](const std::string&, const Json& entry) {
                 Define(definitions_, entry.at("id"), ReadRecord(entry));
               });
}

void AchievementService::start() {
  machine().registry().expose("Standin_SetAchievementProgress",
                              [this](AchievementId id, Within<int, kCounts> count) {
                                // Checked here because setProgress() ignores an unknown id without
                                // a word.
                                Offer(progressOf(id), fmt::format("there is no achievement {}", id));
                                setProgress(id, count);
                              });
  // AddServices() adds Interaction after this service, so it is asked for here and not in the
  // constructor.
  machine().get<Interaction>().observeDeeds([this](Deed deed, int subject) { count(deed, subject); });
}

// Saved state.

AchievementService::ProgressById AchievementService::Read(const Json& saved) {
  ProgressById progress;
  for (const Json& entry : SavedList(saved, "achievements")) {
    // An id that is listed twice has one entry, with the state and count of the later one.
    Progress& read = progress[entry.at("id")];
    read.state = static_cast<AchievementState>(WholeNumber<int>(entry.at("state"), kStates));
    ReadSaved(entry, "reward", read.reward, kRewardStates);
    read.count = WholeNumber<int>(entry.at("count"), kCounts);
  }
  return progress;
}

void AchievementService::Write(const ProgressById& progress, Json& saved) {
  Json& list = saved["achievements"] = Json::array();
  for (const auto& [id, entry] : progress) {
    list.push_back({{"id", id}, {"state", entry.state}, {"reward", entry.reward}, {"count", entry.count}});
  }
}

void AchievementService::loadAccount(const Json& saved) {
  accountProgress_ = Read(saved);
  // Emptied first so that nothing finished by a previously loaded account can linger, whatever the
  // new save holds.
  finishedIn_.clear();
  ReadSaved(saved, "achievementsFinishedIn", finishedIn_);
}

void AchievementService::saveAccount(Json& saved) {
  Write(accountProgress_, saved);
  saved["achievementsFinishedIn"] = finishedIn_;
}

void AchievementService::loadWorld(const Json& saved) {
  worldProgress_ = Read(saved);
  tracked_ = SavedValue(saved, "trackedAchievement", AchievementId{0});
  // Zero stands for no tracked achievement and needs no definition. Any other number can only have
  // come from the save, so at() finds the key for the message.
  if (tracked_ != 0 && !definitions_.contains(tracked_)) {
    RefuseValue(saved.at("trackedAchievement"), fmt::format("there is no achievement {}", tracked_));
  }
}

void AchievementService::saveWorld(Json& saved) {
  Write(worldProgress_, saved);
  saved["trackedAchievement"] = tracked_;
}

// The account's progress and finishedIn_ stay, since both reach beyond a single world.
void AchievementService::onWorldClosed() {
  worldProgress_.clear();
  tracked_ = 0;
}

// The front end's requests.

// One without prerequisites is active from the start.
AchievementService::Progress* AchievementService::progressOf(AchievementId id) {
  const AchievementDef* def = getAchievementDef(id);
  if (!def) return nullptr;
  ProgressById& all = def->Type == AchievementScope::World ? worldProgress_ : accountProgress_;
  const Progress fresh{def->FrontID[0] == 0 ? AchievementState::Active : AchievementState::Locked};
  // try_emplace leaves an existing entry as it is, so the fresh state counts only the first time
  // an id is asked for. The pointer stays good while other entries are added, as a std::map
  // doesn't move its nodes.
  return &all.try_emplace(id, fresh).first->second;
}

int AchievementService::getAchievementSize() {
  VORN_CALL();
  return static_cast<int>(definitions_.size());
}

const AchievementDef* AchievementService::getAchievementDef(AchievementId id) {
  VORN_CALL(id);
  return FindIn(definitions_, id);
}

AchievementState AchievementService::getAchievementState(AchievementId id) {
  VORN_CALL(id);
  // Even a query adds a missing entry with its starting state, so the next save will list it.
  const Progress* progress = progressOf(id);
  return progress ? progress->state : AchievementState::Locked;
}

void AchievementService::setAchievementState(AchievementId id, AchievementState state) {
  VORN_VOID_CALL(id, state);
  if (Progress* progress = progressOf(id)) progress->state = state;
  machine().changed();
}

RewardState AchievementService::getAchievementRewardState(AchievementId id) {
  VORN_CALL(id);
  const Progress* progress = progressOf(id);
  return progress ? progress->reward : RewardState::None;
}

void AchievementService::setAchievementRewardState(AchievementId id, RewardState state) {
  VORN_VOID_CALL(id, state);
  if (Progress* progress = progressOf(id)) progress->reward = state;
  machine().changed();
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

// Progress.

WorldId AchievementService::currentWorld() const { return machine().world() ? machine().world()->id : 0; }

// Three finished achievements give 30 points, however many worlds each was finished in.
int AchievementService::points() const { return finishedCount() * kPointsPerAchievement; }

// The open world is left out of the comparison. With {5, 9} on record and world 5 open, 2 > 1
// gives true; with {5} alone, 1 > 1 gives false.
bool AchievementService::finishedElsewhere(AchievementId id) const {
  const std::set<WorldId>* worlds = FindIn(finishedIn_, id);
  return worlds && worlds->size() > worlds->count(currentWorld());
}

// The tutorial and extreme worlds have a group each. The other groups need the player's own survival world.
bool AchievementService::countsHere(AchievementGroup group) const {
  const OpenWorld* world = machine().world();
  if (!world || !world->saved || IsCreativeType(world->type)) return false;
  // A world without a description passes as the player's own.
  if (const WorldDesc* desc = AccountManager->findWorldDesc(world->id); desc && IsOthersWorld(*desc))
    return false;
  // Each equation works both ways: the tutorial world takes only the novice group, and the novice
  // group counts only there. A "main" achievement in the tutorial world fails with false == true,
  // while an "extreme" one in an extreme world passes with false == false and true == true.
  return (group == AchievementGroup::Novice) == (world->id == NewbieWorldId) &&
         (group == AchievementGroup::Extremity) == (world->type == WorldType::Extreme);
}

// A prerequisite that isn't defined holds nothing up.
bool AchievementService::isReached(AchievementId id) {
  // Goes by the count and not by the state, so it doesn't wait for the front end to mark anything.
  // An unused prerequisite slot, left at 0, passes too as long as no achievement has that id.
  const AchievementDef* def = getAchievementDef(id);
  return !def || progressOf(id)->count >= def->GoalNum;
}

// A deed doesn't count towards what it has only just unlocked.
void AchievementService::count(Deed deed, int subject) {
  // Collected first and advanced after the loop, because setProgress() changes the counts that
  // isReached() reads. If achievement 2 needs achievement 1, whose goal is one step, and both want
  // the same deed, advancing inside the loop would move both at the first deed.
  std::vector<AchievementId> advanced;
  for (const auto& [id, record] : definitions_) {
    if (record.deed != deed || !(record.subjects.empty() || record.subjects.contains(subject))) continue;
    if (!countsHere(record.Group) || isReached(id)) continue;
    if (std::ranges::all_of(record.FrontID, [this](AchievementId front) { return isReached(front); })) {
      advanced.push_back(id);
    }
  }
  for (const AchievementId id : advanced) setProgress(id, progressOf(id)->count + 1);
}

void AchievementService::setProgress(AchievementId id, int count) {
  const AchievementDef* def = getAchievementDef(id);
  if (!def) return;
  // Taken before the count is stored, so that only the step across the goal counts as finishing.
  // With a goal of 10, going from 9 to 10 does, and going from 10 to 11 doesn't.
  const bool wasReached = isReached(id);
  progressOf(id)->count = count;
  machine().changed();
  if (!wasReached && isReached(id)) {
    // A later finish in another world adds that world to the same entry and so brings no further
    // points. Outside a world, 0 is noted.
    finishedIn_[id].insert(currentWorld());
    // The first reward slot speaks for them all: without an amount there, no reward event is
    // posted.
    if (def->RewardNum[0] > 0) {
      machine().post(GE_ACHIEVEMENT_REWARD, {.achievementReward = {static_cast<int>(def->Group), id}});
    }
  }
  machine().post(GE_ACHIEVEMENT_CHANGE, {.achievementChange = {id}});
}

}  // namespace vorn::standin
