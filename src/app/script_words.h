// The words of a script, and the ways in which a command can go wrong.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorn::app {

using Words = std::span<const std::string>;

// The command makes no sense.
struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The command makes sense, but the game isn't as it expects.
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Double quotes keep words together. A comment has no words.
std::vector<std::string> SplitWords(std::string_view line);

bool IsNumber(std::string_view word);
double ToReal(std::string_view word);
std::int64_t ToInteger(std::string_view word);
bool ToFlag(std::string_view word);

template <class T>
T WordAs(std::string_view word) {
  if constexpr (std::is_same_v<T, bool>) {
    return ToFlag(word);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(WordAs<std::underlying_type_t<T>>(word));
  } else if constexpr (std::is_integral_v<T>) {
    const std::int64_t number = ToInteger(word);
    if (!std::in_range<T>(number)) throw BadCommand(fmt::format("{} is out of range", word));
    return static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    const double number = ToReal(word);
    if (std::abs(number) > std::numeric_limits<T>::max())
      throw BadCommand(fmt::format("{} is out of range", word));
    return static_cast<T>(number);
  } else {
    return T(word);
  }
}

}  // namespace vorn::app
