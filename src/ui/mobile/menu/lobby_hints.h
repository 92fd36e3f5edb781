// The lobby's first-time hints: a mask, the guide's bubble, and an arrow and a gleam on the button to press.
#pragma once

namespace vorn::mobile {

// Points at the create button, until the account has created a world.
void ShowCreateHintIfDue();

}  // namespace vorn::mobile
