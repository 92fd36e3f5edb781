#include "standin/services/desktop/accelerators.h"

#include <fmt/core.h>

#include "host/player.h"
#include "host/ui_frame_mgr.h"
#include "standin/machine.h"

namespace vorn::standin {
namespace {

std::string AcceleratorOf(std::string_view key) {
  const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
  return fmt::format("AccelKey_{}{}", digit ? "Num" : "", key == "/" ? "Slash" : key);
}

}  // namespace

bool Accelerators::onKey(std::string_view name, bool down) {
  if (!down) return false;
  // A click elsewhere takes the keyboard from the chat line, but leaves the line open.
  if (Frame* line = Ui("ChatInputBox"); name == "Enter" && line->IsShown()) {
    UIFrameMgr->setCurEditBox(line);
    return true;
  }
  return machine().registry().call(AcceleratorOf(name)).has_value();
}

// What the keys act on starts afresh in each world: the interface shows, and the bar marks its slot.
void Accelerators::loadWorld(const Json& /*saved*/) {
  machine().post(GE_HIDE_UI);
  machine().defer([] {
    if (CurMainPlayer) CurMainPlayer->setCurShortcut(CurMainPlayer->getCurShortcut());
  });
}

}  // namespace vorn::standin
