// The stand-in's JSON: the library's, except that a whole number is read only when it fits, and an error
// can say which member it concerns.
#pragma once

#include <fmt/core.h>
#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "standin/toolkit/utf8.h"

namespace vorn::standin {

// The whole numbers that a member may hold: those of its type, and perhaps fewer.
struct Range {
  std::int64_t least = std::numeric_limits<std::int64_t>::min();
  std::int64_t most = std::numeric_limits<std::int64_t>::max();
};

inline constexpr Range kCounts{0, std::numeric_limits<int>::max()};
// A number that the program counts on from, such as the last serial that it gave: one more must still fit.
inline constexpr Range kCounters{0, std::numeric_limits<int>::max() - 1};

// A value that was read and can't be used. `DescribeReadError` finds where it stands in its document.
class BadValue : public std::invalid_argument {
 public:
  BadValue(const void* value, const std::string& why) : std::invalid_argument(why), value_(value) {}
  const void* value() const { return value_; }

 private:
  const void* value_;
};

template <class Json>
[[noreturn]] void RefuseValue(const Json& value, const std::string& why) {
  throw BadValue(&value, why);
}

// A value as an error shows it: a long one is cut short, so that the error stays readable.
template <class Json>
std::string Shown(const Json& value) {
  constexpr std::size_t kLongest = 40;
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= kLongest) return text;
  text.resize(CharacterStart(text, kLongest));
  return text + "…";
}

// The number that `json` holds when it is a whole number in the range of `T` and in `range`. Any other is
// refused, never wrapped or cut.
template <std::integral T, class Json>
T WholeNumber(const Json& json, Range range = {}) {
  std::optional<T> number;
  if (json.is_number_unsigned()) {
    const std::uint64_t whole = json.template get_ref<const std::uint64_t&>();
    if (std::in_range<T>(whole)) number = static_cast<T>(whole);
  } else if (json.is_number_integer()) {
    const std::int64_t whole = json.template get_ref<const std::int64_t&>();
    if (std::in_range<T>(whole)) number = static_cast<T>(whole);
  } else if (json.is_number_float()) {
    // Both ends of the type's range are powers of two, which doubles hold exactly.
    const double real = json.template get_ref<const double&>();
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (std::trunc(real) == real && real >= static_cast<double>(std::numeric_limits<T>::min()) &&
        real < end) {
      number = static_cast<T>(real);
    }
  }
  if (number && std::cmp_greater_equal(*number, range.least) && std::cmp_less_equal(*number, range.most)) {
    return *number;
  }
  if (!json.is_number()) RefuseValue(json, fmt::format("a whole number is expected, not {}", Shown(json)));
  const auto least = std::cmp_greater(range.least, std::numeric_limits<T>::min())
                         ? std::to_string(range.least)
                         : std::to_string(std::numeric_limits<T>::min());
  const auto most = std::cmp_less(range.most, std::numeric_limits<T>::max())
                        ? std::to_string(range.most)
                        : std::to_string(std::numeric_limits<T>::max());
  RefuseValue(json, fmt::format("{} is not a whole number from {} to {}", Shown(json), least, most));
}

// Runs `read` on `json`, and turns an error about it, such as a value of the wrong type, a missing member or
// a text that doesn't spell what it should, into a `BadValue` that knows where it stands. An error about a
// value inside it was turned where that was read. The library's own errors name their value besides.
template <class Json, class Read>
decltype(auto) ReadingValue(const Json& json, Read read) {
  try {
    return read();
  } catch (const BadValue&) {
    throw;
  } catch (const typename Json::exception& error) {
    RefuseValue(json, error.what());
  } catch (const std::logic_error& error) {
    RefuseValue(json, error.what());
  } catch (const std::runtime_error& error) {
    RefuseValue(json, error.what());
  }
}

// The number that `json` holds when it is from `least` to `most`. Any other is refused.
template <class Json>
double RealNumber(const Json& json, double least, double most) {
  if (!json.is_number()) RefuseValue(json, fmt::format("a number is expected, not {}", Shown(json)));
  const double real = json.template get<double>();
  if (!(real >= least && real <= most)) {
    RefuseValue(json, fmt::format("{} is not a number from {} to {}", Shown(json), least, most));
  }
  return real;
}

// The same, in a range of whole numbers.
template <class Json>
double RealNumber(const Json& json, Range range) {
  return RealNumber(json, static_cast<double>(range.least), static_cast<double>(range.most));
}

// The numbers of an enumeration's values from `first` to `last`.
template <class T>
requires std::is_enum_v<T>
constexpr Range Enumerators(T first, T last) {
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// How values become JSON and back: as the library does, except that whole numbers are checked and an error
// can name the value.
template <class T, class = void>
struct JsonValues {
  template <class Json, class Value>
  static auto from_json(Json&& json, Value& value)
      -> decltype(nlohmann::adl_serializer<T>::from_json(std::forward<Json>(json), value), void()) {
    ReadingValue(json, [&] { nlohmann::adl_serializer<T>::from_json(std::forward<Json>(json), value); });
  }
  template <class Json>
  static auto from_json(Json&& json)
      -> decltype(nlohmann::adl_serializer<T>::from_json(std::forward<Json>(json))) {
    return ReadingValue(json,
                        [&] { return nlohmann::adl_serializer<T>::from_json(std::forward<Json>(json)); });
  }
  template <class Json, class Value>
  static auto to_json(Json& json, Value&& value)
      -> decltype(nlohmann::adl_serializer<T>::to_json(json, std::forward<Value>(value)), void()) {
    nlohmann::adl_serializer<T>::to_json(json, std::forward<Value>(value));
  }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonValues<T> {
  template <class Json>
  static void from_json(const Json& json, T& value) {
    value = WholeNumber<T>(json);
  }
  template <class Json>
  static void to_json(Json& json, T value) {
    nlohmann::adl_serializer<T>::to_json(json, value);
  }
};

// An enumeration is saved as its number, which is checked as well.
template <class T>
requires std::is_enum_v<T>
struct JsonValues<T> {
  template <class Json>
  static void from_json(const Json& json, T& value) {
    value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(json));
  }
  template <class Json>
  static void to_json(Json& json, T value) {
    nlohmann::adl_serializer<T>::to_json(json, value);
  }
};

using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, std::allocator, JsonValues>;

}  // namespace vorn::standin
