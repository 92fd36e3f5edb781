// The calls that run against the direction of the includes. A screen in a high folder fills its entries
// when it registers, and lower folders call them here. An entry whose screen isn't part of the front end
// does nothing.
#pragma once

namespace vorn::mobile {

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

  // containers

  // play

  // settings

  // tutorial
  Hook<void()> ShowCurNoviceGuideTask;

  // menu
  Hook<void()> LobbyFrameRoomBtn_OnClick;

  // store
  Hook<void()> StoreFrameVornCoinBtn_OnClick;

  // rooms

  // social
};

inline Hooks hooks;

}  // namespace vorn::mobile
