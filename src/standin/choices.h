// Arguments of the stand-in's callbacks that take only some of the values of their type. The registry
// refuses any other, so that a script that gives one is bad.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "standin/json.h"

namespace vorn::standin {

// A whole number in `kRange`, as the type `T`.
template <class T, Range kRange>
struct Within {
  using Stored = std::int64_t;
  static bool Admits(std::int64_t number) { return number >= kRange.least && number <= kRange.most; }
  explicit Within(std::int64_t number) : value(static_cast<T>(number)) {}
  operator T() const { return value; }
  T value;
};

// A member of an enumeration whose members run from `kFirst` to `kLast`.
template <auto kFirst, auto kLast>
using Member =
    Within<decltype(kFirst), Range{static_cast<std::int64_t>(kFirst), static_cast<std::int64_t>(kLast)}>;

// One of the words in `kWords`.
template <const auto& kWords>
struct OneOf {
  using Stored = std::string_view;
  static bool Admits(std::string_view word) {
    return std::ranges::find(kWords, word) != std::ranges::end(kWords);
  }
  explicit OneOf(std::string_view word) : value(word) {}
  operator std::string_view() const { return value; }
  std::string_view value;
};

// What a type can't say: an argument that names nothing defined, such as a block that no block is. The
// callback throws it before it changes anything, and a script that gives such an argument is bad too.
struct NotOffered : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Refuses the arguments unless `offered`, naming `what` was asked for.
inline void Offer(bool offered, std::string_view what) {
  if (!offered) throw NotOffered(std::string(what));
}

}  // namespace vorn::standin
