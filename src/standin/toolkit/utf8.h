// Stepping over the characters of UTF-8 text. Invalid text is stepped over without harm.
#pragma once

#include <algorithm>
#include <string_view>

namespace vorn::standin {

constexpr bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

inline std::size_t CountCharacters(std::string_view text) {
  return std::count_if(text.begin(), text.end(), StartsCharacter);
}

constexpr std::size_t NextCharacter(std::string_view text, std::size_t at) {
  constexpr std::size_t kLongest = 4;
  std::size_t next = std::min(at + 1, text.size());
  while (next < text.size() && next - at < kLongest && !StartsCharacter(text[next])) ++next;
  return next;
}

constexpr std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
  while (at > 0 && !StartsCharacter(text[--at])) {
  }
  return at;
}

// The start of the character that holds this byte.
constexpr std::size_t CharacterStart(std::string_view text, std::size_t at) {
  return at < text.size() ? PreviousCharacter(text, at + 1) : text.size();
}

constexpr std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = NextCharacter(text, end);
  return text.substr(0, end);
}

}  // namespace vorn::standin
