// The texts that screens of several folders show.
#pragma once

#include <string_view>

#include "host/types.h"

namespace vorn::mobile {

// These ids name texts. `confirm` has its own `kOwnWorldLimit` and `kDownloadLimit`, which are
// tags for an answer, so qualify the name where both are visible.
inline constexpr StringId kOwnWorldLimit{10};
inline constexpr StringId kNoNetworkForUpload{18};
inline constexpr StringId kNoNetworkForDownload{19};
inline constexpr StringId kMobileDataWarning{21};
inline constexpr StringId kDownloadLimit{28};
inline constexpr StringId kAlreadyRated{30};
inline constexpr StringId kRequestFailed{37};
inline constexpr StringId kSurvivalWorldName{59};  // follows the nickname
inline constexpr StringId kNoDescription{178};
inline constexpr StringId kServerRefused{282};
inline constexpr StringId kNoNetwork{3099};
inline constexpr StringId kSearchTitle{3198};

// These are the words themselves, so `MessageBox` takes them through its `std::string_view`
// overload and the ids above through the other.
inline constexpr std::string_view kBagsAreFull = "背包已满";
inline constexpr std::string_view kNetworkTrouble = "网络异常";
inline constexpr std::string_view kNotEnoughStars = "星星不足";

}  // namespace vorn::mobile
