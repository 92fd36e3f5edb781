// The colour codes of the host's texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/types.h"

namespace vorn {

inline constexpr std::size_t kColorCodeLength = 8;  // "#cRRGGBB"
inline constexpr std::string_view kBaseColorCode = "#n";

std::string ColorCode(Color color);
std::optional<Color> LeadingColorCode(std::string_view text);
std::optional<Color> ColorFromHex(std::string_view sixDigits);

}  // namespace vorn
