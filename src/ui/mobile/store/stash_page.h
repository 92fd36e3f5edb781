// The store's page of what the account has stashed, from which items are used or taken into a world.
#pragma once

#include "ui/mobile/store/list_page.h"

namespace vorn::mobile {

inline constexpr StringId kStashHintInWorld{129};

// Reads the stash afresh, and shows it on these buttons.
void PaintStash(const StoreList& list);

// What a tap on the list does. An empty button's position is 0.
void OpenStashItem(int position);

}  // namespace vorn::mobile
