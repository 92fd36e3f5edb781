#include "host/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace vorn {
namespace {

constexpr char kInvalid = '?';

// Besides the C0 and C1 controls, the separators at which lines break and the marks that turn the text
// around it right to left.
constexpr bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
         (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// The character at the start of the text, and its length in bytes; a length of 0 when it is no valid UTF-8.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  if (lead < 0xc2 || lead > 0xf4 || text.size() < length) return {0, 0};
  char32_t c = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return {0, 0};
    c = c << 6 | (byte(i) & 0x3f);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return {0, 0};
  return {c, length};
}

}  // namespace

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

std::string LiteralText(std::string_view typed) {
  std::string literal;
  literal.reserve(typed.size());
  while (!typed.empty()) {
    const auto [c, length] = FirstCharacter(typed);
    if (length == 0) {
      literal += kInvalid;
    } else if (IsControl(c)) {
      literal += ' ';
    } else {
      literal.append(typed.substr(0, length));
      if (c == '#' || c == '@') literal.append(kMarkupBreak);
    }
    typed.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return literal;
}

}  // namespace vorn
