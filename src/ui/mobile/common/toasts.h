// Short notices at the top of the screen.
#pragma once

#include <string_view>

#include "host/types.h"

namespace vorn::mobile {

// The mark in front of the text. Any other value is plain.
enum class TipKind { Tick = 1, Cross, Plain, Star, Item };

void ShowGameTips(std::string_view text, TipKind kind = TipKind::Plain, ItemId item = 0);
void ShowGameTips(StringId text, TipKind kind = TipKind::Plain, ItemId item = 0);

}  // namespace vorn::mobile
