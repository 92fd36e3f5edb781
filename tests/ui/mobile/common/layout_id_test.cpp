// Frames whose layout gives them no id, or one that their handlers can't use.
#include <gmock/gmock.h>

#include "app/game.h"
#include "standin/display/display.h"
#include "standin/toolkit/layout_loader.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/front_end.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

TEST(LayoutIdTest, AToastSlotWithoutAUsableIdIsALoggedFaultAndTheToastsGoOnWithoutIt) {
  // The toolkit is built by hand, since the test needs a layout of its own. UIFrameMgr is set
  // before any handler runs, because it is the global through which handlers reach their frames.
  Registry registry;
  RegisterFrontEnd(registry);
  standin::Log log;
  standin::CallLog calls;
  standin::Display display{app::BundledDataFolder() + "/skin"};
  standin::Toolkit toolkit({1280, 720}, display, log, calls);
  UIFrameMgr = &toolkit;

  // The third slot binds no handler, so that only the first two can be at fault.
  const TempFolder folder;
  // The first slot has no id attribute and so reads as 0. The second has 4, one more than the
  // three slots there are.
  standin::LoadLayouts({folder.write("toasts.xml", R"(<Ui>
    <Frame name="GameTipsFrame1" layer="toast" hidden="true" on="Load Show Hide Update">
      <Frame name="$parentTips1" hidden="true" OnLoad="GameTipsTemplate_OnLoad" OnUpdate="GameTipsTemplate_OnUpdate"/>
      <Frame name="$parentTips2" hidden="true" id="4" OnLoad="GameTipsTemplate_OnLoad" OnUpdate="GameTipsTemplate_OnUpdate"/>
      <Frame name="$parentTips3"/>
    </Frame>
  </Ui>)")},
                       toolkit, registry);
  toolkit.runLoadHandlers();
  registry.call("ShowGameTips", "你好");
  for (int tick = 0; tick < 100; ++tick) toolkit.tick(kTickSeconds);

  // A hundred ticks ran, yet exactly one error per bad slot is expected, so a fault must not be
  // logged again on each update. The toast frame must also have hidden itself by then.
  EXPECT_THAT(log.takeErrors(), UnorderedElementsAre(HasSubstr("\"GameTipsFrame1Tips1\" has the id 0"),
                                                     HasSubstr("\"GameTipsFrame1Tips2\" has the id 4")));
  EXPECT_FALSE(toolkit.find("GameTipsFrame1")->IsShown());
  // The toolkit is a local object, so the global must not outlive it.
  UIFrameMgr = nullptr;
}

}  // namespace
}  // namespace vorn::mobile
