// The colour codes of the host's texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/types.h"

namespace vorn {

inline constexpr std::size_t kColorCodeLength = 8;  // "#cRRGGBB"
inline constexpr std::string_view kBaseColorCode = "#n";

// The word joiner, drawn as nothing. Put after the '#' of a code, or between the '@'s of a link's end, it
// keeps the text view from reading them as markup.
inline constexpr std::string_view kMarkupBreak = "\u2060";

std::string ColorCode(Color color);
std::optional<Color> LeadingColorCode(std::string_view text);
std::optional<Color> ColorFromHex(std::string_view sixDigits);

// What a player typed, another or this one, to be shown alone or put into a text of ours with markup around
// it: it reads as typed, with no code of its own, and a line break or any other control character shows as a
// space.
std::string LiteralText(std::string_view typed);

}  // namespace vorn
