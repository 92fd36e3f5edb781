#include "ui/desktop/windows.h"

#include <algorithm>

#include "host/client_cur_game.h"
#include "ui/desktop/front_end.h"
#include "ui/desktop/slot_mouse.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// In the order in which they close.
constexpr std::string_view kWindows[] = {"ChatInputFrame", "CraftingTableFrame", "FurnaceFrame",
                                         "BackpackFrame", "StorageBoxFrame"};

// These close by their own buttons.
constexpr std::string_view kOverlays[] = {"DeathFrame", "SetMenuFrame", "GameSetFrame", "GameOptionFrame"};

bool Close(std::string_view name) {
  const bool shown = IsDeclaredAndShown(name);
  if (shown) Hide(name);
  return shown;
}

}  // namespace

bool CancelOperateUI(CancelLevel level) {
  Hide("ItemTipsFrame");
  return std::ranges::any_of(kWindows, Close) ||
         (level == CancelLevel::AlsoOptions && Close("GameOptionFrame"));
}

void CloseWindows() {
  while (CancelOperateUI(CancelLevel::AlsoOptions)) {
  }
}

void ResumePlay() {
  if (!ClientCurGame->isInGame()) return;
  ClientCurGame->setOperateUI(std::ranges::any_of(kWindows, IsDeclaredAndShown) ||
                              std::ranges::any_of(kOverlays, IsDeclaredAndShown));
}

// E closes one window at a time. The flag stays set while another still shows, so that the next E closes that
// one rather than opening the backpack over it.
void AccelKey_E() {
  if (!ClientCurGame->isInGame()) return;
  if (!ClientCurGame->isOperateUI()) {
    Show("BackpackFrame");
    ClientCurGame->setOperateUI(true);
  } else if (CancelOperateUI(CancelLevel::Windows)) {
    ResumePlay();
  }
}

void OpenItemWindow(const Frame* gridsWithin, double x, double y) {
  PlaceAt(Ui("BackpackGrids"), gridsWithin, x, y);
  Show("BackpackGrids", "PopupUIBlackFrame");
}

void CloseItemWindow() {
  ReturnHeldItems();
  Hide("BackpackGrids", "PopupUIBlackFrame");
}

}  // namespace vorn::desktop
