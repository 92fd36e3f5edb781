// The button that opens and closes the backpack, or the palette in creative mode.
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

void PlayMainFrameBackpackBtn_OnClick() {
  Frame* screen = Ui(InCreativeMode() ? "CreateBackpackFrame" : "BackpackFrame");
  if (screen->IsShown()) return screen->Hide();
  screen->Show();
  ClientCurGame->setOperateUI(true);
  if (!InCreativeMode() && AtGuideStep(GuideStep::OpenBackpack, GuideStep::ReopenBackpack)) {
    PassGuideStep(CurGuideStep());
  }
}

}  // namespace

void RegisterBackpackButton(Registry& registry) { VORN_BIND(registry, PlayMainFrameBackpackBtn_OnClick); }

}  // namespace vorn::mobile
