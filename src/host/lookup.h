// Finding things in maps and lists. What may be absent is answered as a pointer.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace vorn {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// A map from names that is searched with a string_view, without making a string.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// The value under a key of any map, or null.
template <class Map, class Key>
auto* FindIn(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// The same by value, with 0 or an empty value in place of null.
template <class Map, class Key>
typename Map::mapped_type ValueIn(const Map& map, const Key& key) {
  const auto* value = FindIn(map, key);
  return value ? *value : typename Map::mapped_type{};
}

// The entry of a list at an index from 0, or null.
constexpr auto* EntryAt(auto& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// The first row of a table whose column holds that value, or null.
template <class Table, class Row, class Key>
constexpr auto FindRow(Table& table, Key Row::*column, const std::type_identity_t<Key>& value)
    -> decltype(&*std::begin(table)) {
  for (auto& row : table) {
    if (row.*column == value) return &row;
  }
  return nullptr;
}

}  // namespace vorn
