// The backpack's make page.
#pragma once

#include "host/types.h"

namespace vorn::mobile {

struct CraftLesson;

const CraftLesson& TableLesson();

// The grid that lists the product with that recipe (0: with any), or `kNoGrid`.
GridIndex CheckProductId(ItemId product, int recipe);

void MakeFrame_OnHide();

}  // namespace vorn::mobile
