// The shortcut bar: the six items that the player holds ready.
#pragma once

#include <string>
#include <string_view>

#include "host/frame.h"

namespace vorn::mobile {

inline constexpr int kBlinkToggles = 4;

struct ShortcutState {
  std::string SwapBlinkBtnName;  // the slot that blinks after a move; empty: none
  int SwapBlinkTime = kBlinkToggles;
  bool ShortCutNoviceShow = false;  // the bar is rising into view
};
inline ShortcutState shortcutState;

Frame* ShortcutButton(GridIndex grid);  // null for a grid that isn't on the bar
GridIndex SelectedShortcutGrid();       // or `kNoGrid`
void ShortCutFrame_UpdateAllGrids();

// Pick frames. An empty name shows none.
void HideShortCutAllItemBoxTexture();
void SetToolShortcutTexture(std::string_view button);

// While a screen uses the bar as plain slots, none is marked as the one in hand.
void SuspendShortcutSelection();
void ResumeShortcutSelection();

// Ends the running blink, and begins one unless the name is empty.
void StartSwapBlink(std::string_view button);
void EndSwapBlink();

// The glow and the finger on the slots that hold what the tutorial asks for.
void SetGridEffectForNoviceGuide();
void HideGridEffectForNoviceGuide();

// The item that the tutorial wants in hand now, or 0; and the step that it takes once it is, or isn't.
ItemId GuideGoalItem();
void GuideHeldItem(ItemId held);

}  // namespace vorn::mobile
