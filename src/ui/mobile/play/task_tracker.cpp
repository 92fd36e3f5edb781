// The HUD's task tracker.
#include "ui/mobile/play/task_tracker.h"

#include <fmt/core.h>

#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/play/function_list.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// The order counts: GetCurMainTaskId returns the first entry that fits.
constexpr AchievementId kMainLine[] = {1000, 1001, 1003, 1006, 1008, 1009, 1010, 1012, 1014,
                                       1015, 1016, 1017, 1018, 1022, 1023, 1024, 1025, 1026};

}  // namespace

AchievementId GetCurMainTaskId() {
  for (const AchievementId id : kMainLine) {
    const AchievementDef* def = AchievementMgr->getAchievementDef(id);
    // A task that has reached its goal but is still active is passed over. If 1001 stands at 3 of
    // 3 and 1003 is active at 1 of 5, the answer is 1003. Ids without a definition are skipped.
    if (def && def->Group == AchievementGroup::Main &&
        AchievementMgr->getAchievementState(id) == AchievementState::Active &&
        AchievementMgr->getAchievementArryNum(id) < def->GoalNum) {
      return def->ID;
    }
  }
  return 0;
}

void UpdateTaskTrackFrame() {
  // In these places the tracker is neither filled nor hidden, but left as it stands.
  if (InRoom() || InCreativeMode() || OnInstanceMap()) return;
  const AchievementId id = AchievementMgr->getCurTrackID();
  // An id of 0 or less means that nothing is tracked. It hides the frame, as does an id without a
  // definition.
  const AchievementDef* def = id > 0 ? DefMgr->getAchievementDef(id) : nullptr;
  Ui("TaskTrackFrame")->SetShown(def != nullptr);
  if (!def) return;
  Ui("TaskTrackFrameDesc")
      ->SetText(
          fmt::format("{}#n({}/{})", def->TrackDesc, AchievementMgr->getAchievementArryNum(id), def->GoalNum),
          kWhite);
  SetItemIcon(Ui("TaskTrackFrameIcon"), def->IconID);
}

void RegisterTaskTracker(Registry& registry) {
  VORN_BIND_NOTHING(registry, TaskTrackFrame_OnShow);
  // A tap on the tracker runs the same handler as the achievement button.
  registry.bind<PlayAchievementBtn_OnClick>("TaskTrackFrame_OnClick");
}

}  // namespace vorn::mobile
