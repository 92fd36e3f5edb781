// The functions bar, which leads from the lobby and from play to the store, the social screens and the menu.
#pragma once

#include <string_view>

namespace vorn::mobile {

// Shows the bar over a page of the main menu, which its store and friend buttons will close.
void ShowFunctionsBarWith(std::string_view page);

void GongNengFrameStoreGNBtn_OnClick();
// Folds the bar's list.
void GongNengFrameGongNengCheckBtn_OnClick();

}  // namespace vorn::mobile
