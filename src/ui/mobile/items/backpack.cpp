// The backpack: the frame around the pack, make and role pages.
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/make_page.h"
#include "ui/mobile/items/pack_page.h"
#include "ui/mobile/items/role_page.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Switches the backpack between its pack, make and role pages and keeps the tutorial in step as it
// opens and closes. A tab press ends in OpenPage, which marks the tab and swaps the pages; opening
// the frame starts on the pack page. Closing runs the pages' own hide handlers before it settles
// the lesson that was going on.
struct Page {
  std::string_view tab, frame;
};

constexpr Page kPackPage{"BackpackFramePackBtn", "BackpackFramePackFrame"};
constexpr Page kMakePage{"BackpackFrameMakeBtn", "BackpackFrameMakeFrame"};
constexpr Page kRolePage{"BackpackFrameRoleBtn", "BackpackFrameRoleFrame"};
constexpr Page t_backPackLeftBtn[] = {kPackPage, kMakePage, kRolePage};

void BackPackDisCheckAllBtn() {
  for (const Page& page : t_backPackLeftBtn) SetTabSelected(Ui(page.tab), false);
}

void OpenPage(const Page& opened) {
  BackPackDisCheckAllBtn();
  SetTabSelected(Ui(opened.tab), true);
  // The opened page is skipped here, so pressing the tab of the current page doesn't hide it
  // first.
  for (const Page& page : t_backPackLeftBtn) {
    if (page.frame != opened.frame) Hide(page.frame);
  }
  Show(opened.frame);
}

void BackpackFramePackBtn_OnClick() { OpenPage(kPackPage); }

void BackpackFrameMakeBtn_OnClick() { OpenPage(kMakePage); }

void BackpackFrameRoleBtn_OnClick() {
  // At the ThirdReward step the press does nothing, and the page that is open stays.
  if (!AtGuideStep(GuideStep::ThirdReward)) OpenPage(kRolePage);
}

void BackpackFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  OpenPage(kPackPage);
  SuspendEatingHint();
}

// The lessons that need the backpack open begin again, and the one that wants it closed is done.
void LeaveLessons() {
  using enum GuideStep;
  if (AtGuideStep(ChooseMakeTab, MakeTable)) {
    HideGuideFingerFrame();
    RepeatGuideSteps(OpenBackpack, MakeTable);
  } else if (AtGuideStep(ChooseRoleTab, ChooseEquipment, WearEquipment)) {
    HideGuideFingerFrame();
    RepeatGuideSteps(ReopenBackpack, WearEquipment);
  } else if (AtGuideStep(CloseBackpack)) {
    PassGuideStep(CloseBackpack);
  } else {
    // BackpackFrame_OnShow suspended the hint. It resumes here only when none of the lessons above
    // is at hand.
    ResumeEatingHint();
  }
}

void BackpackFrame_OnHide() {
  // All three run whichever page was open, so each has to cope with a page that wasn't shown.
  MakeFrame_OnHide();
  RoleFrame_OnHide();
  PackFrame_OnHide();
  ClientCurGame->setOperateUI(false);
  LeaveLessons();
}

}  // namespace

void RegisterBackpack(Registry& registry) {
  VORN_BIND(registry, BackpackFrame_OnShow);
  VORN_BIND(registry, BackpackFrame_OnHide);
  // The crafting table binds the same three close handlers, so the button's name is given by hand.
  registry.bind<PressCloseIcon>("BackpackFrameCloseBtn_OnMouseDown");
  registry.bind<ReleaseCloseIcon>("BackpackFrameCloseBtn_OnMouseUp");
  registry.bind<CloseOwnScreen>("BackpackFrameCloseBtn_OnClick");
  VORN_BIND(registry, BackpackFramePackBtn_OnClick);
  VORN_BIND(registry, BackpackFrameMakeBtn_OnClick);
  VORN_BIND(registry, BackpackFrameRoleBtn_OnClick);
  VORN_BIND_NOTHING(registry, BackpackFramePackCover_OnClick);
  VORN_BIND_NOTHING(registry, BackpackFrameMakeCoverBtn_OnClick);
  VORN_BIND_NOTHING(registry, BackpackFrameRoleCoverBtn_OnClick);
}

}  // namespace vorn::mobile
