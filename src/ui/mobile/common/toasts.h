// Short notices at the top of the screen.
#pragma once

#include <string_view>

#include "host/frame.h"
#include "host/types.h"

namespace vorn::mobile {

// The mark in front of the text. Any other value is plain.
enum class TipKind { Tick = 1, Cross, Plain, Star, Item };

void ShowGameTips(std::string_view text, TipKind kind = TipKind::Plain, ItemId item = 0);
void ShowGameTips(StringId text, TipKind kind = TipKind::Plain, ItemId item = 0);

// How far a toast rises in its life, from where it is held to where it has faded.
inline constexpr double kToastFlight = 150;
// How far in from a window's bottom its controls begin, at the least: a toast may rise across so much of it.
inline constexpr double kWindowEdge = 32;

// Where the toasts are held, from the top of the screen: so that each one's whole rise lies on the screen,
// and clear of the window that shows over all others, if any: above it or below it where there is room, and
// over a window too tall for either, below its title and close button.
double ToastTop(const Frame* window, double toastHeight);

}  // namespace vorn::mobile
