// The keys, which the host calls by name while no edit box has the keyboard.
#include <fmt/core.h>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/desktop/slot_mouse.h"
#include "ui/desktop/slots.h"
#include "ui/desktop/windows.h"
#include "ui/shared/chat.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

void AccelKey_Q() {
  Player* player = ClientCurGame->getMainPlayer();
  if (ClientCurGame->isInGame() && player)
    player->throwItem(FromGrid{SHORTCUT_START_INDEX + player->getCurShortcut()}, 1);
}

void AccelKey_Slash() { AccelKey_Enter(); }

void AccelKey_Escape() {
  const std::string stage = ClientCurGame->getName();
  if (stage == kPlayStage || stage == kMainMenuStage) Show("SetMenuFrame");
  if (stage == kPlayStage) ClientCurGame->setOperateUI(true);
}

// Selects that slot of the bar; over a window it sends the slot's stack to where the mouse is.
void AccelKey_Number(int slot) {
  if (!ClientCurGame->isInGame() || !CurMainPlayer) return;
  if (!ClientCurGame->isOperateUI()) return CurMainPlayer->setCurShortcut(slot - 1);
  const GridIndex source = SHORTCUT_START_INDEX + slot - 1, hovered = slotMouse.CurSelectGridIndex;
  const int count = ClientBackpack->getGridNum(source);
  if (hovered < 0 || count == 0) return;
  if (ClientBackpack->getGridNum(hovered) > 0) return ClientBackpack->swapItem(source, hovered);
  ClientBackpack->moveItem(source, hovered, count);
}

}  // namespace

void RegisterAccelerators(Registry& registry) {
  VORN_EXPOSE(registry, AccelKey_E);
  VORN_EXPOSE(registry, AccelKey_Q);
  VORN_EXPOSE(registry, AccelKey_Slash);
  VORN_EXPOSE(registry, AccelKey_Escape);
  VORN_EXPOSE(registry, CancelOperateUI);
  // AccelKey_Num1 to AccelKey_Num9, and AccelKey_Num0 for the tenth slot.
  for (int slot = 1; slot <= MAX_SHORTCUT; ++slot) {
    registry.expose(fmt::format("AccelKey_Num{}", slot % 10), [slot] { AccelKey_Number(slot); });
  }
}

}  // namespace vorn::desktop
