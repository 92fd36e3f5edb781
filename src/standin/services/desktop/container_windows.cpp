#include "standin/services/desktop/container_windows.h"

#include "host/client_cur_game.h"
#include "host/container.h"
#include "host/screen_state.h"
#include "host/ui_frame_mgr.h"
#include "standin/services/desktop/notice.h"
#include "standin/services/items/grid_space.h"

namespace vorn::standin {
namespace {

void Match(std::string_view name, const Container* attached) {
  Frame* window = Ui(name);
  if (!attached && !window->IsShown()) return;
  window->SetShown(attached != nullptr);
  ClientCurGame->setOperateUI(attached != nullptr);
}

}  // namespace

void ContainerWindows::start() {
  CurAttachedStorage = nullptr;
  CurAttachedFurnace = nullptr;
  // The pointers change at once, because a closed container may be destroyed before the next handler runs.
  auto& grids = machine().get<GridSpace>();
  grids.observeContainer([this, &grids] {
    CurAttachedStorage = dynamic_cast<StorageContainer*>(grids.opened());
    CurAttachedFurnace = dynamic_cast<FurnaceContainer*>(grids.opened());
    machine().defer([this] { matchWindows(); });
  });
}

// The window that closes goes first, since the two share their panel of grids.
void ContainerWindows::matchWindows() {
  if (!CurAttachedStorage) Match("StorageBoxFrame", nullptr);
  Match("FurnaceFrame", CurAttachedFurnace);
  if (CurAttachedStorage) Match("StorageBoxFrame", CurAttachedStorage);

  auto& grids = machine().get<GridSpace>();
  if (!grids.opened() || CurAttachedStorage || CurAttachedFurnace) return;
  grids.close();
  ShowNotice(machine(), "电脑版还不能打开它");
}

}  // namespace vorn::standin
