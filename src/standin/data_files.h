// Reading the files under data/, with errors that name the file and the line.
#pragma once

#include <charconv>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"
#include "standin/json.h"

namespace vorn::standin {

// The files in and below a folder that have this extension, sorted.
std::vector<std::string> FilesBelow(const std::string& folder, std::string_view extension);

// Files are read whole, so one that could be endless is refused: one larger than this, and anything that is
// no regular file, such as a folder, a device or a pipe.
inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;

std::string ReadFile(const std::string& path);
// What an open file or pipe gives until its end, of at most `kLargestFile` bytes; errors name it `name`.
std::string ReadAll(int descriptor, const std::string& name);

// The number that the whole text spells in decimals, if it fits in `T`.
template <std::integral T>
std::optional<T> DecimalNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.starts_with('+')) return std::nullopt;
  return number;
}

// What an error from reading `document` says, led by the member it concerns: "accounts.100001.coins: ...".
// Where that isn't known, it names `reading`, the value that was being read.
std::string DescribeReadError(const std::exception& error, const Json& document,
                              const Json* reading = nullptr);
int LineAt(std::string_view text, std::size_t offset);
Json ParseJson(const std::string& path, std::string_view text);

// Reads a JSON file that is one object or one list, and hands over each member in the file's order (with an
// empty key for a list). Whatever `read` throws becomes a `BadData` that names the member's line.
void ForEachEntry(const std::string& path,
                  const std::function<void(const std::string& key, const Json& value)>& read);

// A map from numbers to whole numbers, which is saved as a list of [key, value] pairs.
template <class T>
concept NumberMap = std::integral<typename T::key_type> && std::integral<typename T::mapped_type>;

// Reads the member `key` of a JSON object into `value`, which stays as it is when there is none. A number,
// an enumeration's number, or a number that a map holds, outside `range` is refused.
template <class Object, class T>
void ReadSaved(const Object& object, const char* key, T& value, Range range = {}) {
  const auto found = object.find(key);
  if (found == object.end()) return;
  if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    value = WholeNumber<T>(*found, range);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(*found, range));
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(RealNumber(*found, range));
  } else if constexpr (NumberMap<T>) {
    value = found->template get<T>();
    for (const auto& pair : *found) (void)WholeNumber<typename T::mapped_type>(pair.at(1), range);
  } else {
    value = found->template get<T>();
  }
}

// The member `key`, which must be an object, or an empty object when there is none. Unlike a copy, it can
// name itself in an error.
const Json& SavedObject(const Json& object, const char* key);
// The same for a list.
const Json& SavedList(const Json& object, const char* key);

// The member `key`, or `fallback` when there is none.
template <class T, class Object>
T SavedValue(const Object& object, const char* key, T fallback, Range range = {}) {
  ReadSaved(object, key, fallback, range);
  return fallback;
}

// State that is saved member by member names its members once, in a function `fields(state, visit)` that
// calls `visit(key, member)` for each. These two read and write all of them.
template <class Object, class State, class Fields>
void ReadSavedFields(const Object& object, State& state, Fields fields) {
  fields(state,
         [&object](const char* key, auto& value, Range range = {}) { ReadSaved(object, key, value, range); });
}

template <class Object, class State, class Fields>
void WriteSavedFields(Object& object, const State& state, Fields fields) {
  fields(state, [&object](const char* key, const auto& value, Range = {}) { object[key] = value; });
}

// "#rrggbb". Throws on anything else.
Color ParseColor(std::string_view text);

}  // namespace vorn::standin
