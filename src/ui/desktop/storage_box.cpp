// The storage window, of one box or of two that stand side by side.
#include "host/client_backpack.h"
#include "host/container.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "host/screen_state.h"
#include "ui/desktop/slots.h"
#include "ui/desktop/windows.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

constexpr double kGridsLeft = 24, kGridsTop = 3;
// 60 slots in rows of 10 make 6 rows, 66 apart. Left and top keep their default of 0.
constexpr SlotBlock kStorageSlots{STORAGE_START_INDEX, 60, 10, 66};
constexpr double kWindowWidth = 683;
constexpr double kPackIndent = 5, kPackOverlap = 20;  // against its title

struct WindowShape {
  double titleGap, height;
};

// The second grid pushes the pack's title 209 further down (381 - 172), and the window grows by
// 205 (881 - 676) to hold it.
constexpr WindowShape kSingleBox{172, 676};
constexpr WindowShape kDoubleBox{381, 881};

void StorageBoxFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_BACKPACK_CHANGE);
  PlaceSlots(kStorageSlots);
}

void StorageBoxFrame_OnEvent() { BackpackGrids_UpdateChanged(CurEventBody().backpack.grid_index); }

// The shape is chosen anew at each show, because the same frame serves both kinds of box. With no
// storage attached it takes the single shape.
void StorageBoxFrame_OnShow(Frame* self) {
  const bool isDouble = CurAttachedStorage && CurAttachedStorage->getAppend();
  const WindowShape& shape = isDouble ? kDoubleBox : kSingleBox;
  Ui("StorageGridsEx")->SetShown(isDouble);
  Ui("StorageBoxFrameBkgGrid2")->SetShown(isDouble);
  Frame* packTitle = Ui("StorageBoxFrameBkgTitle2");
  Frame* packArea = Ui("StorageBoxFrameBkgGrid3");
  packTitle->SetPoint(Anchor::TopLeft, Ui("StorageBoxFrameBkgTitle1"), Anchor::BottomLeft, 0, shape.titleGap);
  packArea->SetPoint(Anchor::TopLeft, packTitle, Anchor::BottomLeft, kPackIndent, -kPackOverlap);
  self->SetSize(kWindowWidth, shape.height);
  // The pack area has just moved, and OpenItemWindow below places the shared grids against it, so
  // positions are brought up to date first.
  UIFrameMgr->ForceUpdateFramePos();

  BackpackGrids_UpdateGrids(STORAGE_START_INDEX, kStorageSlots.count);
  OpenItemWindow(packArea, kGridsLeft, kGridsTop);
}

void StorageBoxFrame_OnHide() {
  // The pointer is cleared only after the detach that needs it. OnShow reads it to choose the
  // shape.
  if (CurAttachedStorage) ClientBackpack->detachContainer(CurAttachedStorage);
  CurAttachedStorage = nullptr;
  CloseItemWindow();
}

// Goes through the E key's path rather than hiding the frame directly, so that ResumePlay also
// works out the input flag again.
void StorageBoxFrameCloseBtn_OnClick() { AccelKey_E(); }

}  // namespace

void RegisterStorageBox(Registry& registry) {
  VORN_BIND(registry, StorageBoxFrame_OnLoad);
  VORN_BIND(registry, StorageBoxFrame_OnEvent);
  VORN_BIND(registry, StorageBoxFrame_OnShow);
  VORN_BIND(registry, StorageBoxFrame_OnHide);
  VORN_BIND(registry, StorageBoxFrameCloseBtn_OnClick);
}

}  // namespace vorn::desktop
