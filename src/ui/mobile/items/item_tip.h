// The one-line tip.
#pragma once

#include <string_view>

#include "host/types.h"

namespace vorn::mobile {

// A text, and an item's name that opens its card when tapped. An empty name shows nothing.
void UpdateTipsFrame(std::string_view text);
void UpdateTipsFrame(std::string_view name, ItemId item, GridIndex grid);

// The second kind, for what a grid holds.
void ShowGridTip(GridIndex grid);

}  // namespace vorn::mobile
