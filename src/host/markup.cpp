#include "host/markup.h"

#include <fmt/core.h>

#include <charconv>

namespace vorn {

std::string ColorCode(Color color) { return fmt::format("#c{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

std::optional<Color> LeadingColorCode(std::string_view text) {
  if (!text.starts_with("#c")) return std::nullopt;
  return ColorFromHex(text.substr(2, 6));
}

std::optional<Color> ColorFromHex(std::string_view sixDigits) {
  unsigned rgb = 0;
  const char* end = sixDigits.data() + sixDigits.size();
  if (sixDigits.size() != 6 || std::from_chars(sixDigits.data(), end, rgb, 16).ptr != end)
    return std::nullopt;
  const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
  return Color{channel(16), channel(8), channel(0)};
}

}  // namespace vorn
