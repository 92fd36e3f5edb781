// The tutorial's steps, in order. Which one shows depends on the account's keys alone.
#include <algorithm>
#include <optional>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/items/craft_page.h"
#include "ui/mobile/items/crafting_table.h"
#include "ui/mobile/items/make_page.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/mobile/tutorial/task_strip.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// The usual height of a bubble. Steps that name no height get it through the default of
// `Step::bubbleY`.
constexpr double kBubbleY = 65;
constexpr double kLowBubbleY = 130;  // clear of the backpack's close button

constexpr std::string_view kMarker = "1035.ent";
constexpr WorldPos kFirstBlock{-150, 850, -170};
constexpr WorldPos kFirstTree{-150, 850, 780};
constexpr double kBarDrop = 100;
constexpr double kHungerDamage = 4;
constexpr BuffId kFightBuffs[] = {61, 62};
constexpr MobId kZombie = 3102;
constexpr int kFarewellVoice = 24;

// The caption's pulse, per tick.
constexpr double kCaptionRise = 0.025;
// The caption fades twice as fast as it comes back. From 1 down to 0.02 takes 20 ticks of 0.05,
// the last one cut short by the clamp; the way back takes 40 ticks of 0.025.
constexpr double kCaptionFall = -0.05;
constexpr double kCaptionFaintest = 0.02;

// Kept between ticks by GuideFontFrame_OnUpdate. It starts at full alpha and still rising, so the
// first tick stays at 1 and only turns the pulse downwards.
struct State {
  double captionAlpha = 1;
  double captionStep = kCaptionRise;
} state;

// What the steps do besides their bubble and finger.

void ShowMask() { Show("SurvivalGameNovice"); }

void MarkBlock() { ClientCurGame->playEffect(kFirstBlock, kMarker); }

void OfferReward() { Show("NoviceAwardFrame"); }

void RaiseBarAndMarkTree() {
  shortcutState.ShortCutNoviceShow = true;
  Ui("PlayShortcut")->SetPoint(Anchor::Bottom, Ui("PlayMainFrame"), Anchor::Bottom, 0, kBarDrop);
  Show("PlayShortcut");
  ClientCurGame->playEffect(kFirstTree, kMarker);
}

// Stops the marker effect before the reward frame opens.
void UnmarkAndReward() {
  ClientCurGame->stopEffect();
  OfferReward();
}

void ShowBackpackButton() { Show("PlayMainFrameBackpack"); }

// TeachTable and TeachPickaxe share these three outcomes. A goal that isn't listed gets the table
// lesson's lacking text at the usual height, whichever lesson is running. A listed goal that lacks
// materials gets its own lesson's text at `lackingY`. InviteToMake is reached only past both
// checks, so it always receives a real grid.
void TeachRecipe(const CraftLesson& lesson, GridIndex listed, double lackingY) {
  if (listed == kNoGrid) return ShowGuideBubble(kBubbleY, TableLesson().lackingText);
  if (!ClientBackpack->getGridEnough(listed)) return ShowGuideBubble(lackingY, lesson.lackingText);
  InviteToMake(lesson, listed);
}

void TeachTable() { TeachRecipe(TableLesson(), CheckProductId(TableLesson().goal, 0), kLowBubbleY); }

void TeachPickaxe() { TeachRecipe(PickaxeLesson(), CheckNormalProductId(PickaxeLesson().goal, 0), kBubbleY); }

// A negative amount makes addHP take health away. The health bar is shown even when there is no
// player to take it from.
void MakeHungry() {
  if (MainPlayerAttrib) MainPlayerAttrib->addHP(-kHungerDamage);
  Show("PlayerHPBar");
}

void EndHintsAndReward() {
  HideGridEffectForNoviceGuide();
  OfferReward();
}

// Without player attributes there is no fight at all: the early return skips the mob as well as
// the buffs. The buffs go on before the mob is added, so the player already has them when it
// appears.
void StartFight() {
  if (!MainPlayerAttrib) return;
  for (const BuffId buff : kFightBuffs) MainPlayerAttrib->addBuff(buff, 1);
  ClientCurGame->addmob(kZombie, "1035");
}

void ShowEnd() {
  Show("NoviceGuideEndFrame");
  PlayGuideSounds(kFarewellVoice);
}

// One row of `kSteps`. Rows leave out trailing members, so the defaults matter: no voice, no
// action, no finger and the usual bubble height.
struct Step {
  GuideStep step;
  // Rows with 0 need an action that shows whatever the step has to say, as TeachTable does.
  int text = 0;  // a string's id; 0 leaves the bubble to the action
  std::optional<int> voice;
  void (*action)() = nullptr;
  std::optional<GuideFinger> finger{};
  double bubbleY = kBubbleY;
};

constexpr GuideFinger Tap(double x, double y, double ring) { return {.x = x, .y = y, .ringSize = ring}; }

constexpr GuideFinger kSwipe{.x = 600, .y = 250, .motion = FingerMotion::SlideRight, .distance = 100};
constexpr GuideFinger kPushUse{
    .x = 1182, .y = 457, .motion = FingerMotion::Still, .ringSize = 140, .pushCaption = true};

using enum GuideStep;

// clang-format off
constexpr Step kSteps[] = {
    // step           text voice action                        finger
    {Welcome,         304, 1,    ShowMask},
    {LookAround,      305, 2,    nullptr,                      kSwipe},
    {Move,            306, 3,    nullptr,                      Tap(245, 385, 0)},
    {BreakBlock,      307, 4,    MarkBlock},
    {FirstReward,     308, 5,    OfferReward},
    {ChopWood,        309, 6,    RaiseBarAndMarkTree},
    {SecondReward,    310, {},   UnmarkAndReward},
    {OpenBackpack,    311, 7,    ShowBackpackButton,           Tap(882, 660, 120)},
    {ChooseMakeTab,   312, 8,    nullptr,                      Tap(78, 403, 100),  kLowBubbleY},
    {MakeTable,       0,   {},   TeachTable},
    {ThirdReward,     313, 10,   OfferReward},
    {ChooseTable,     314, 11},
    {PlaceTable,      315, 12},
    {OpenTable,       316, 13,   HideGridEffectForNoviceGuide},
    {MakePickaxe,     0,   {},   TeachPickaxe},
    {FourthReward,    317, {},   OfferReward},
    {ChooseBread,     318, 15,   MakeHungry},
    {EatBread,        319, 16,   nullptr,                      kPushUse},
    {FifthReward,     320, 17,   EndHintsAndReward},
    {ReopenBackpack,  321, 18,   nullptr,                      Tap(882, 660, 120)},
    {ChooseRoleTab,   322, 19,   nullptr,                      Tap(80, 530, 120),  kLowBubbleY},
    {ChooseEquipment, 323, 20,   nullptr,                      Tap(222, 315, 120), kLowBubbleY},
    {WearEquipment,   324, 21,   nullptr,                      Tap(997, 290, 120), kLowBubbleY},
    {CloseBackpack,   325, 22,   nullptr,                      Tap(65, 85, 120),   kLowBubbleY},
    {KillZombie,      326, 23,   StartFight},
    {End,             0,   {},   ShowEnd},
};
// clang-format on

bool IsDone(const Step& step) { return HasGuideFlag(GuideKey(step.step)); }

// Whoever ends a step takes its finger and bubble away first.
void ShowCurNoviceGuideTask() {
  // The first step without its flag wins, so the order of the rows is the order of the tutorial.
  // With only Welcome and LookAround done, Move is found: text 306, voice 3 and a finger at 245,
  // 385. An earlier gap is shown before any later step.
  if (const Step* step = std::ranges::find_if_not(kSteps, IsDone); step != std::end(kSteps)) {
    if (step->text != 0) ShowGuideBubble(step->bubbleY, StringId{step->text}, step->voice);
    // Nothing here remembers that a step was already shown, so another call before its flag is set
    // runs the action again.
    if (step->action) step->action();
    if (step->finger) SetGuideFingerInfo(*step->finger);
  }
  // Runs also when every step is done and the search has found nothing.
  UpdateGuideTaskFrame();
}

void SurvivalGameNovice_OnClick(Frame* self) {
  // Once Welcome is flagged, further clicks do nothing, so the step can't be completed twice from
  // here.
  if (!guideState.NoviceClickSwitch || HasGuideFlag(GuideKey(Welcome))) return;
  Hide("GuideTipsFrame");
  CompleteGuideStep(Welcome);
  self->Hide();
}

// The caption that blinks while the table is to be placed.

void GuideFontFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void GuideFontFrame_OnShow() { Ui("GuideFontFrameTips")->SetBlendAlpha(1); }

void GuideFontFrame_OnUpdate() {
  // The clamp returns its bounds exactly, which is what lets the two comparisons below use ==.
  // From 1 the next value is 1.025, cut to 1, and the step turns to -0.05; the tick after gives
  // 0.95.
  state.captionAlpha = std::clamp(state.captionAlpha + state.captionStep, kCaptionFaintest, 1.0);
  if (state.captionAlpha == 1) state.captionStep = kCaptionFall;
  if (state.captionAlpha == kCaptionFaintest) state.captionStep = kCaptionRise;
  Ui("GuideFontFrameTips")->SetBlendAlpha(state.captionAlpha);
}

}  // namespace

void RegisterTutorialSteps(Registry& registry) {
  // `state` outlives a registration, so without this a later one would begin in the middle of a
  // pulse.
  state = {};
  // The hook serves callers in C++, while the exposed name below serves callers that go through
  // the registry.
  hooks.ShowCurNoviceGuideTask.fill(ShowCurNoviceGuideTask);
  VORN_EXPOSE(registry, ShowCurNoviceGuideTask);
  VORN_BIND(registry, SurvivalGameNovice_OnClick);
  VORN_BIND(registry, GuideFontFrame_OnLoad);
  VORN_BIND(registry, GuideFontFrame_OnShow);
  VORN_BIND(registry, GuideFontFrame_OnUpdate);
}

}  // namespace vorn::mobile
