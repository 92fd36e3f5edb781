// The screens that a death opens.
#pragma once

#include <string>
#include <string_view>

#include "host/frame.h"

namespace vorn::mobile {

inline constexpr int Revive_Need_Star = 5;

// Puts the names in place of "@self" and "@other". What the names themselves hold stays as it is.
std::string DeathText(std::string_view pattern, std::string_view self, std::string_view other);

// What every death screen does: on the death, when it shows, and when it hides.
void OpenDeathScreen(Frame* screen);
void MakeWayForDeathScreen(const Frame* screen);
void ResumeAfterDeathScreen();

}  // namespace vorn::mobile
