// Reading the files under data/, with errors that name the file and the line.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace vorn::standin {

using Json = nlohmann::json;

// The files in and below a folder that have this extension, sorted.
std::vector<std::string> FilesBelow(const std::string& folder, std::string_view extension);

std::string ReadFile(const std::string& path);
int LineAt(std::string_view text, std::size_t offset);
Json ParseJson(const std::string& path, std::string_view text);

// Reads a JSON file that is one object or one list, and hands over each member in the file's order (with an
// empty key for a list). Whatever `read` throws becomes a `BadData` that names the member's line.
void ForEachEntry(const std::string& path,
                  const std::function<void(const std::string& key, const Json& value)>& read);

// Reads the member `key` of a JSON object into `value`, which stays as it is when there is none.
template <class Object, class T>
void ReadSaved(const Object& object, const char* key, T& value) {
  if (const auto found = object.find(key); found != object.end()) value = found->template get<T>();
}

// State that is saved member by member names its members once, in a function `fields(state, visit)` that
// calls `visit(key, member)` for each. These two read and write all of them.
template <class Object, class State, class Fields>
void ReadSavedFields(const Object& object, State& state, Fields fields) {
  fields(state, [&object](const char* key, auto& value) { ReadSaved(object, key, value); });
}

template <class Object, class State, class Fields>
void WriteSavedFields(Object& object, const State& state, Fields fields) {
  fields(state, [&object](const char* key, const auto& value) { object[key] = value; });
}

// "#rrggbb". Throws on anything else.
Color ParseColor(std::string_view text);

}  // namespace vorn::standin
