// The crafting table.
#pragma once

#include <string>

#include "host/types.h"

namespace vorn::mobile {

struct CraftLesson;

const CraftLesson& PickaxeLesson();

// The grid of the open category that lists the product with that recipe (0: with any), or `kNoGrid`.
GridIndex CheckNormalProductId(ItemId product, int recipe);

// If the text's first '#' begins a colour code, the text without every copy of that code.
std::string WithoutFirstColor(std::string text);

}  // namespace vorn::mobile
