// The calls that run against the direction of the includes. A screen in a high folder fills its entries
// when it registers, and lower folders call them here. An entry whose screen isn't part of the front end
// does nothing.
#pragma once

#include <optional>
#include <string_view>

#include "host/types.h"

namespace vorn::mobile {

enum class GuideStep;
template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  void fill(Result (*function)(Args...)) { function_ = function; }
  Result operator()(Args... arguments) const { return function_ ? function_(arguments...) : Result(); }

 private:
  Result (*function_)(Args...) = nullptr;
};

// Grouped by the folder that fills them.
struct Hooks {
  // items
  Hook<void(std::string_view text)> UpdateTipsFrame;  // as a text tip

  // containers
  Hook<void(GridIndex grid)> SetMoveStorageItemIndex;

  // play
  Hook<void()> PlayLeftGongNengShrink_OnClick;

  // settings
  Hook<void()> GoToMainMenu;
  Hook<void()> GameExit;

  // tutorial
  Hook<void()> ShowCurNoviceGuideTask;
  Hook<void(GuideStep stageStart, int count)> AddGuideTaskCurNum;

  // menu
  Hook<void()> LobbyFrameRoomBtn_OnClick;
  Hook<void()> ReopenGameNotice;  // shows the notice dialog, with the text as it is now

  // store
  Hook<void()> StoreFrameVornCoinBtn_OnClick;
  Hook<void()> RelistVornCoins;
  Hook<std::optional<ItemId>()> RandomGetUnlockRoleItem;

  // Filled by whoever puts the pause menu beside another front end.
  Hook<void()> MenuClosed;
};

inline Hooks hooks;

}  // namespace vorn::mobile
