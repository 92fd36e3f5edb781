// The two roads out of play.
#pragma once

namespace vorn::mobile {

void GoToMainMenu();
void GameExit();

}  // namespace vorn::mobile
