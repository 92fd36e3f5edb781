// Numbers as the player reads and types them.
#pragma once

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "host/types.h"

namespace vorn {

// Several times faster than a format string, which tells in a long list. Empty for an absurdly large value.
inline std::string FixedText(double value, int decimals) {
  char digits[32];
  const auto [end, error] =
      std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, decimals);
  return {digits, error == std::errc() ? end : digits};
}

inline std::string MegabytesText(double bytes) { return FixedText(bytes / (1 << 20), 2) + 'M'; }

inline std::string PercentText(double share) { return FixedText(share * 100, 2) + '%'; }

// An account number is digits only, above 0 and within range.
inline std::optional<Uin> ParseUin(std::string_view text) {
  Uin uin = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, uin);
  return error == std::errc() && end == last && uin > 0 ? std::optional(uin) : std::nullopt;
}

}  // namespace vorn
