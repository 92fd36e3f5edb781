// The goals of an instance map: the tracker into which each slides in turn, and the introduction that lists
// them.
#include "ui/mobile/play/instance_goals.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Marks an absent text. TextOrNone turns it into an empty string instead of looking it up.
constexpr StringId kNoText{0};
constexpr StringId kFindTheLair{2000};
constexpr StringId kDefeatTheBoss{2001};
constexpr StringId kAboutTheLair{3000};

constexpr int kLairMap = 1;  // the host's number of the instance map

constexpr double kSlideSeconds = 2;
// Serves twice: as the gap between the text and its tick, and as how far left of the anchor the
// text comes to rest, at x = -3.
constexpr double kSlideMargin = 3;
constexpr double kTickWidth = 35;
constexpr double kIntroductionTickGap = 5;

// arrynum counts the events received so far and neednum is the count that completes the goal.
struct Goal {
  int id;  // as the host's mission events name it
  int mapid;
  StringId stringId;
  int neednum;
  int arrynum = 0;

  bool reached() const { return arrynum >= neednum; }
};

// A default one, without texts, stands in for a map that has no row in the table.
struct Introduction {
  int mapid = 0;
  StringId description = kNoText;
  std::array<StringId, 3> goalLines{};
};

constexpr Introduction t_InstanceIntroduce[] = {
    {kLairMap, kAboutTheLair, {kFindTheLair, kDefeatTheBoss, kNoText}}};

// The goals of every instance map, none of them begun.
constexpr std::array<Goal, 2> kInstanceGoals{{
    {.id = 1, .mapid = kLairMap, .stringId = kFindTheLair, .neednum = 1},
    {.id = 2, .mapid = kLairMap, .stringId = kDefeatTheBoss, .neednum = 1},
}};

// The default value means that nothing is sliding; EndSlide assigns it to stop the motion.
struct Slide {
  bool IsPopup = false;
  bool IsComplete = false;   // the goal that slides in has just been reached
  double DelayTime = 0;      // seconds left
  double PopupDistance = 0;  // how far the text is to the left of its place
};

// t_CurIntanceGoal points into t_InstanceGoal of this same object, so progress made through the
// pointers is kept in the array. Assigning a fresh State clears both together; a copy of a filled
// State would still point into the original.
struct State {
  std::array<Goal, 2> t_InstanceGoal = kInstanceGoals;
  std::vector<Goal*> t_CurIntanceGoal;
  bool IsNeedInit = true;  // nothing has been done yet
  Slide slide;
} state;

int GetRemainGoalNum() {
  return static_cast<int>(
      std::ranges::count_if(state.t_CurIntanceGoal, [](const Goal* goal) { return !goal->reached(); }));
}

std::string TextOrNone(StringId id) { return id == kNoText ? std::string() : Str(id); }

// Puts a tick behind the end of a text.
void PlaceTick(Frame* tick, const Frame* text, double gap) {
  // The offset runs from the text's left edge, so the text must be set before its width is
  // measured here.
  tick->SetPoint(Anchor::Left, text, Anchor::Left, TextWidth(text) + gap, 0);
}

// The tracker.

Frame* GoalText() { return Ui("InstanceTaskFrameGoalDescFont"); }
Frame* GoalTick() { return Ui("InstanceTaskFrameGoalDescTick"); }

void SetGoalText(const Goal& goal) {
  GoalText()->SetText(fmt::format("{}{}/{}", Str(goal.stringId), goal.arrynum, goal.neednum));
}

void PlaceGoalText(double x) {
  GoalText()->SetPoint(Anchor::Left, Ui("InstanceTaskFrameGoalDesc"), Anchor::Left, x, 0);
}

// Replaces any slide under way. The text is set first because the starting distance comes from its
// width: a text 120 wide with a tick starts at x = -(120 + 35) = -155, and without one at -120.
void SlideIn(const Goal& goal, bool ticked) {
  SetGoalText(goal);
  GoalText()->Show();
  GoalTick()->SetShown(ticked);
  PlaceTick(GoalTick(), GoalText(), kSlideMargin);
  state.slide = {.IsPopup = true,
                 .IsComplete = ticked,
                 .DelayTime = kSlideSeconds,
                 .PopupDistance = TextWidth(GoalText()) + (ticked ? kTickWidth : 0)};
  PlaceGoalText(-state.slide.PopupDistance);
}

// Without a number, every goal is reached.
void PaintGoalButton(std::string_view number) {
  Ui("InstanceTaskFrameGoalBtnNum")->SetText(number);
  Ui("InstanceTaskFrameGoalBtnTick")->SetShown(number.empty());
}

// Takes the first unreached goal in list order. When none is left, or the list is empty, the
// tracker's text and tick disappear.
void SetNextIntanceGoal() {
  const auto next = std::ranges::find_if_not(state.t_CurIntanceGoal, &Goal::reached);
  if (next != state.t_CurIntanceGoal.end()) return SlideIn(**next, false);
  GoalText()->Hide();
  GoalTick()->Hide();
}

void UpdateInstanceTask(int id) {
  for (Goal* goal : state.t_CurIntanceGoal) {
    if (goal->id != id) continue;
    // Further events for a goal already reached change nothing, so its count stops at neednum and
    // the tick does not slide in again.
    if (goal->reached()) return;
    ++goal->arrynum;
    goal->reached() ? SlideIn(*goal, true) : SetGoalText(*goal);
  }
}

// The slide is cleared before the next goal is chosen, since SetNextIntanceGoal may start a new
// one that a later reset would wipe out.
void EndSlide() {
  PlaceGoalText(-kSlideMargin);
  const bool completed = state.slide.IsComplete;
  state.slide = {};
  if (!completed) return;
  const int remaining = GetRemainGoalNum();
  // With two goals, reaching the first leaves 1, so the button reads 2; reaching the second leaves
  // 0, and the empty text brings up the tick instead.
  PaintGoalButton(remaining > 0 ? std::to_string(remaining + 1) : "");
  SetNextIntanceGoal();
}

void InstanceTaskFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  self->RegisterEvent(GIE_MISSION_COMPLETE);
}

// Until a mission event arrives, each showing starts the first goal again. After that the tracker
// keeps what it displays. The goals must have been chosen by SetCurIntanceGoal beforehand, or
// there is nothing to slide in.
void InstanceTaskFrame_OnShow() {
  if (!state.IsNeedInit) return;
  PaintGoalButton("1");
  SetNextIntanceGoal();
}

void InstanceTaskFrame_OnEvent() {
  state.IsNeedInit = false;
  UpdateInstanceTask(CurEventBody().mission.id);
}

// The speed is worked out anew from what is left, which keeps it steady. From a distance of 97 it
// is (97 + 3) / 2 = 50 per second; half a second later it is (72 + 3) / 1.5 = 50 again. The
// division comes before the time is reduced, and EndSlide stops the slide once the time is up, so
// DelayTime is above zero here.
void InstanceTaskFrame_OnUpdate(double elapsed) {
  Slide& slide = state.slide;
  if (!slide.IsPopup) return;
  const double speed = (slide.PopupDistance + kSlideMargin) / slide.DelayTime;
  slide.DelayTime -= elapsed;
  if (slide.DelayTime <= 0) return EndSlide();
  slide.PopupDistance -= speed * elapsed;
  PlaceGoalText(slide.PopupDistance >= -kSlideMargin ? -slide.PopupDistance : -kSlideMargin);
}

// The text answers clicks only while a goal is open; the button beside it opens the introduction
// even after the last one.
void InstanceTaskFrame_OnClick() {
  if (GetRemainGoalNum() > 0) Toggle("IntroduceFrame");
}

void InstanceTaskFrameGoalBtn_OnClick() { Toggle("IntroduceFrame"); }

// The introduction.

void PaintGoalLine(std::size_t index, const std::string& text) {
  const std::size_t number = index + 1;
  Frame* line = Ui("IntroduceFrameGoal", number, "Desc");
  Frame* tick = Ui("IntroduceFrameTick", number);
  line->SetText(text.empty() ? text : fmt::format("{}.{}", number, text));
  // Line i is paired with the i-th current goal by position, so goalLines must list a map's goals
  // in the order of kInstanceGoals.
  tick->SetShown(!text.empty() && index < state.t_CurIntanceGoal.size() &&
                 state.t_CurIntanceGoal[index]->reached());
  PlaceTick(tick, line, kIntroductionTickGap);
}

void IntroduceFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  const Introduction* found = FindRow(t_InstanceIntroduce, &Introduction::mapid, playState.CUR_WORLD_MAPID);
  // A map without a row still repaints every line, as empty, so the texts of an earlier map do not
  // linger.
  const Introduction map = found ? *found : Introduction{};
  Ui("IntroduceFrameDesc")->SetText(TextOrNone(map.description));
  for (std::size_t i = 0; i < map.goalLines.size(); ++i) PaintGoalLine(i, TextOrNone(map.goalLines[i]));
}

void IntroduceFrame_OnClick(Frame* self) { self->Hide(); }

}  // namespace

// Only the selection is rebuilt. The counts live in t_InstanceGoal and survive until
// ClearInstanceData.
void SetCurIntanceGoal(int mapId) {
  state.t_CurIntanceGoal.clear();
  for (Goal& goal : state.t_InstanceGoal) {
    if (goal.mapid == mapId) state.t_CurIntanceGoal.push_back(&goal);
  }
}

void ClearInstanceData() { state = {}; }

void RegisterInstanceGoals(Registry& registry) {
  state = {};
  VORN_BIND(registry, InstanceTaskFrame_OnLoad);
  VORN_BIND(registry, InstanceTaskFrame_OnShow);
  VORN_BIND(registry, InstanceTaskFrame_OnEvent);
  VORN_BIND(registry, InstanceTaskFrame_OnUpdate);
  VORN_BIND(registry, InstanceTaskFrame_OnClick);
  VORN_BIND(registry, InstanceTaskFrameGoalBtn_OnClick);
  VORN_BIND(registry, IntroduceFrame_OnShow);
  VORN_BIND(registry, IntroduceFrame_OnClick);
}

}  // namespace vorn::mobile
