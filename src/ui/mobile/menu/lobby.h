// What other screens need of the lobby.
#pragma once

namespace vorn::mobile {

// Each follows the account as it is now.
void SetLobbyFrameHeadInfo();
void SetLobbyFrameAccountBtnName();
void SetLobbyFrameModelView();

// Gives the role's actor back, for another view to show.
void ClearLobbyFrameModelView();

}  // namespace vorn::mobile
