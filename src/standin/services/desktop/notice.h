// On the desktop it is the host that tells the player why a request failed.
#pragma once

#include <string_view>

#include "standin/machine.h"

namespace vorn::standin {

inline constexpr std::string_view kNoNetworkNotice = "网络错误，请重新再试";

// The text must outlive the running handler.
inline void ShowNotice(Machine& machine, std::string_view text) {
  machine.defer([&machine, text] { machine.registry().call("ShowGameTips", text); });
}

}  // namespace vorn::standin
