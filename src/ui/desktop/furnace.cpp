// The furnace window: what is smelted, the fuel and the result, and how far both have come.
#include "host/client_backpack.h"
#include "host/container.h"
#include "host/registry.h"
#include "host/screen_state.h"
#include "ui/desktop/slots.h"
#include "ui/desktop/windows.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Paints the furnace's three slots and two progress bars. The bars are read from the attached
// furnace both when the window shows and at each progress event, so they are right before the
// first event comes. Hiding the window detaches the furnace.
constexpr double kGridsLeft = 30, kGridsTop = 325;
constexpr int kFurnaceSlotCount = 3;

void PaintProgress() {
  // A progress event can arrive while no furnace is attached; the bars then keep their values.
  if (!CurAttachedFurnace) return;
  Ui("FuelProgressBar")->SetValue(CurAttachedFurnace->getHeatPercent());
  Ui("SmeltProgressBar")->SetValue(CurAttachedFurnace->getMeltTicksPercent());
}

void FurnaceFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_FURNACE_PROGRESS); }

void FurnaceFrame_OnEvent() { PaintProgress(); }

void FurnaceFrame_OnShow(Frame* self) {
  // Three grids in a row from the furnace's start index.
  BackpackGrids_UpdateGrids(FURNACE_START_INDEX, kFurnaceSlotCount);
  PaintProgress();
  OpenItemWindow(self, kGridsLeft, kGridsTop);
}

void FurnaceFrame_OnHide() {
  // Hiding is what ends the attachment, so any way of closing the window must go through it.
  if (CurAttachedFurnace) ClientBackpack->detachContainer(CurAttachedFurnace);
  CloseItemWindow();
}

void FurnaceFrameCloseBtn_OnClick() { AccelKey_E(); }

}  // namespace

void RegisterFurnace(Registry& registry) {
  VORN_BIND(registry, FurnaceFrame_OnLoad);
  VORN_BIND(registry, FurnaceFrame_OnEvent);
  VORN_BIND(registry, FurnaceFrame_OnShow);
  VORN_BIND(registry, FurnaceFrame_OnHide);
  VORN_BIND(registry, FurnaceFrameCloseBtn_OnClick);
}

}  // namespace vorn::desktop
