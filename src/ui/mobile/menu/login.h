// What the notice dialog and the role choice need of the login screen.
#pragma once

namespace vorn::mobile {

struct LoginState {
  bool IsFirstLogin = false;
  bool isEnterGame = false;  // a request is under way, or has succeeded
};

inline LoginState login;

// Asks to enter the game, unless that is under way or done.
void EnterGameOnce();

}  // namespace vorn::mobile
