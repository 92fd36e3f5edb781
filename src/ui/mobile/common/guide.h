// The tutorial's progress, which many screens move on, and the bubble and finger with which they lead.
#pragma once

#include <optional>
#include <string_view>

#include "host/world_desc.h"

namespace vorn::mobile {

// One-time flags of the account.

namespace guide_flag {
inline constexpr std::string_view kSelectRole = "selectrole";
inline constexpr std::string_view kNoviceTeach = "noviceteach";  // the tutorial is finished or declined
inline constexpr std::string_view kCreateWorld = "createworld";
inline constexpr std::string_view kMoreGame = "moregame";
}  // namespace guide_flag

bool HasGuideFlag(std::string_view flag);
void SetGuideFlag(std::string_view flag);  // writes only one that is unset

// The steps, numbered as the host's task number. Each also has a flag, its key, that is set once it is done.

enum class GuideStep {
  Welcome = 1,
  LookAround,
  Move,
  BreakBlock,
  FirstReward,
  ChopWood,
  SecondReward,
  OpenBackpack,
  ChooseMakeTab,
  MakeTable,
  ThirdReward,
  ChooseTable,
  PlaceTable,
  OpenTable,
  MakePickaxe,
  FourthReward,
  ChooseBread,
  EatBread,
  FifthReward,
  ReopenBackpack,
  ChooseRoleTab,
  ChooseEquipment,
  WearEquipment,
  CloseBackpack,
  KillZombie,
  End,
};

constexpr GuideStep StepAfter(GuideStep step) { return GuideStep{static_cast<int>(step) + 1}; }
std::string_view GuideKey(GuideStep step);

constexpr bool IsNewbieWorld(WorldId world) { return world == NewbieWorldId; }
bool InTutorialWorld();
GuideStep CurGuideStep();

// In the tutorial world, and at one of these steps.
template <class... Steps>
bool AtGuideStep(Steps... steps) {
  return InTutorialWorld() && ((CurGuideStep() == steps) || ...);
}

// Sets the step's key and makes the next one current. `CompleteGuideStep` also shows it.
void MarkGuideStepDone(GuideStep step);
void CompleteGuideStep(GuideStep step);
void PassGuideStep(GuideStep step);  // the same, after taking its finger and bubble away

// Clears the keys of a range of steps, both included, and makes the first current. Shows nothing.
void RollBackGuideSteps(GuideStep first, GuideStep last);
void RepeatGuideSteps(GuideStep first, GuideStep last);  // the same, and shows the first

// The bubble.

struct GuideState {
  bool NoviceClickSwitch = false;  // the bubble has slid in, so a mask may take a tap
};
inline GuideState guideState;

enum class BubbleSlide { Leftwards, Rightwards };

// Where a bubble starts that slides in from beyond the left edge.
inline constexpr double kBubbleOffScreen = -260;

void SetGuideTipsInfo(double x, double y, BubbleSlide direction, std::string_view text,
                      std::optional<int> voice = {});
// The usual bubble: from the left edge, at that height.
void ShowGuideBubble(double y, StringId text, std::optional<int> voice = {});
void PlayGuideSounds(int voice);

// The finger.

enum class FingerMotion { SlideRight = 1, SlideUp = 4, Pulse = 5, Press = 6, Still = 7 };

struct GuideFinger {
  double x = 0, y = 0;
  FingerMotion motion = FingerMotion::Pulse;
  double distance = 0;  // of a slide
  double ringSize = 0;  // 0 none
  bool pushCaption = false;
};

void SetGuideFingerInfo(const GuideFinger& finger);
void HideGuideFingerFrame();  // and the bubble

}  // namespace vorn::mobile
