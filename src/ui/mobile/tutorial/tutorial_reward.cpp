// The pop-up with the gift that ends each of the tutorial's first five stages.
#include <fmt/core.h>

#include "host/client_backpack.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/play/play_frame.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr ItemId kWoodenAxe = 11001, kPlanks = 206, kStick = 11323, kLeatherHelmet = 12201;

struct Reward {
  GuideStep step;
  ItemId item;
  int count;
};

constexpr Reward t_NoviceTaskInfo[] = {
    {GuideStep::FirstReward, kWoodenAxe, 1},     {GuideStep::SecondReward, kPlanks, 10},
    {GuideStep::ThirdReward, kStick, 4},         {GuideStep::FourthReward, kBreadItem, 2},
    {GuideStep::FifthReward, kLeatherHelmet, 1},
};

// Null unless the current step is one that ends in a gift, so both callers test it.
const Reward* CurReward() { return FindRow(t_NoviceTaskInfo, &Reward::step, CurGuideStep()); }

void NoviceAwardFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void NoviceAwardFrame_OnUpdate() { TurnHalo(Ui("NoviceAwardFrameEffect")); }

void NoviceAwardFrame_OnShow() {
  const Reward* reward = CurReward();
  // A step without a gift and an item without a definition are treated alike: icon and name are
  // hidden, and neither effect nor sound is played.
  const ItemDef* item = reward ? DefMgr->getItemDef(reward->item) : nullptr;
  Frame *icon = Ui("NoviceAwardFrameIcon"), *name = Ui("NoviceAwardFrameIconName");
  icon->SetShown(item != nullptr);
  name->SetShown(item != nullptr);
  if (!item) return;
  SetItemIcon(icon, item->ID);
  name->SetText(fmt::format("{}#cf4b225×{}#n", item->Name, reward->count), kWhite);
  PlayOnce(Ui("NoviceAwardFrameGetBtnEffect1"));
  PlayUiSound("sounds/ui/info/guide_complete.ogg");
  HideItemCard();
}

// The backpack closes only once the next step is current, so that a table already in hand counts as chosen.
void MoveOn(GuideStep step) {
  if (step == GuideStep::FirstReward) playFrameState.TraceBlockIsShow = false;
  // Here the panels close before the step is marked done, the reverse of the backpack's order
  // below.
  if (step == GuideStep::FourthReward) HideAllFrame();
  MarkGuideStepDone(step);
  if (step == GuideStep::ThirdReward) Hide("BackpackFrame");
}

void NoviceAwardFrameGetBtn_OnClick() {
  // Looked up before MoveOn changes the current step, after which the search would no longer find
  // this row. The pointer itself stays good, as it leads into a constant table.
  if (const Reward* reward = CurReward()) {
    MoveOn(reward->step);
    // The gift is added after MoveOn, so by then the next step is already the current one.
    ClientBackpack->addItem(reward->item, reward->count);
  }
  // Outside the test above, so the button closes the pop-up even when no gift belongs to the step.
  Hide("NoviceAwardFrame", "GuideTipsFrame");
  // Comes last, so that the task shown is that of the step just begun, with the pop-up and its
  // tips out of the way.
  hooks.ShowCurNoviceGuideTask();
}

}  // namespace

void RegisterTutorialReward(Registry& registry) {
  VORN_BIND(registry, NoviceAwardFrame_OnLoad);
  VORN_BIND(registry, NoviceAwardFrame_OnUpdate);
  VORN_BIND(registry, NoviceAwardFrame_OnShow);
  VORN_BIND(registry, NoviceAwardFrameGetBtn_OnClick);
}

}  // namespace vorn::mobile
