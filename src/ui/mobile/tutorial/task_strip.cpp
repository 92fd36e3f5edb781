// The task strip: the tutorial's six stages, and what the current one asks for.
#include "ui/mobile/tutorial/task_strip.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>

#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// A run of guide steps, both ends included, compared by their order in GuideStep.
struct Stage {
  GuideStep first, last;
  int goal;  // 0 shows no count
  StringId description;
};

// Rows stand in the order of their steps. Description stops at the first stage that is still
// ahead, so a row out of place would hide the text of those after it.
constexpr Stage t_GuideTask[] = {
    {GuideStep::LookAround, GuideStep::FirstReward, 0, StringId{329}},
    {GuideStep::ChopWood, GuideStep::SecondReward, 1, StringId{330}},
    {GuideStep::OpenBackpack, GuideStep::ThirdReward, 1, StringId{331}},
    {GuideStep::ChooseTable, GuideStep::FourthReward, 1, StringId{332}},
    {GuideStep::ChooseBread, GuideStep::FifthReward, 0, StringId{333}},
    {GuideStep::ReopenBackpack, GuideStep::KillZombie, 1, StringId{334}},
};
constexpr int kStageCount = std::ssize(t_GuideTask);

struct State {
  std::array<int, kStageCount> progress{};  // not stored, and not lowered by a roll-back
} state;

Frame* Marker(int stage) { return Ui("GuideTaskFrameTask", stage + 1); }

void PaintMarker(int stage, GuideStep step) {
  const Frame* marker = Marker(stage);
  // The last step, which for the first five stages is the reward, still belongs to the stage; it
  // is done one step later.
  const bool done = step > t_GuideTask[stage].last;
  const bool current = !done && step >= t_GuideTask[stage].first;
  // The strip leads to the next marker, so the sixth has none.
  const bool leadsOn = stage + 1 < kStageCount;
  Ui(marker, "Checked")->SetShown(current);
  Ui(marker, "NormalBkg")->SetShown(!current);
  Ui(marker, "Normal")->SetShown(!done);
  Ui(marker, "Text")->SetShown(!done);
  Ui(marker, "Finish")->SetShown(done);
  Ui(marker, "Tick")->SetShown(done);
  Ui(marker, "NormalStrip")->SetShown(leadsOn);
  Ui(marker, "FinishStrip")->SetShown(leadsOn && done);
}

std::string Description(GuideStep step) {
  for (int i = 0; i < kStageCount; ++i) {
    const Stage& stage = t_GuideTask[i];
    // Reached for a step before the first stage or between two stages, where no text is shown.
    if (step < stage.first) return {};
    if (step > stage.last) continue;
    return Str(stage.description) +
           (stage.goal > 0 ? fmt::format("({}/{})", state.progress[i], stage.goal) : "");
  }
  return "恭喜完成新手教学";
}

void AddGuideTaskCurNum(GuideStep stageStart, int count) {
  // Only the exact first step of a stage names it; a count for any other step is dropped.
  if (const Stage* stage = FindRow(t_GuideTask, &Stage::first, stageStart)) {
    int& progress = state.progress[stage - t_GuideTask];
    // Capped at the goal: with a goal of 1, a count of 3 leaves 1, shown as (1/1). A stage with a
    // goal of 0 stays at 0.
    progress = std::min(progress + count, stage->goal);
  }
}

void GuideTaskFrame_OnShow() {
  for (int stage = 0; stage < kStageCount; ++stage) Ui(Marker(stage), "Text")->SetText(stage + 1);
  UpdateGuideTaskFrame();
}

}  // namespace

void UpdateGuideTaskFrame() {
  const GuideStep step = CurGuideStep();
  for (int stage = 0; stage < kStageCount; ++stage) PaintMarker(stage, step);
  Ui("GuideTaskFrameDesc")->SetText(Description(step), kWhite);
}

void RegisterTaskStrip(Registry& registry) {
  // Clears the counts, so that a new registration starts each stage from 0.
  state = {};
  // Code outside this strip reports progress through the hook, as the function itself is local.
  hooks.AddGuideTaskCurNum.fill(AddGuideTaskCurNum);
  VORN_BIND(registry, GuideTaskFrame_OnShow);
}

}  // namespace vorn::mobile
