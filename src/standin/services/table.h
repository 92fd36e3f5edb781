// Filling tables of definitions inside `ForEachEntry`, which adds the file and the line to an error.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "host/lookup.h"

namespace vorn::standin {

template <class Table, class Record>
void Define(Table& table, typename Table::key_type id, Record record) {
  if (!table.emplace(id, std::move(record)).second) {
    throw std::runtime_error(fmt::format("id {} is defined twice", id));
  }
}

// What a field's word stands for.
template <class T>
T Choose(const NameMap<T>& choices, std::string_view word) {
  if (const T* choice = FindIn(choices, word)) return *choice;
  throw std::runtime_error(fmt::format("unknown value \"{}\"", word));
}

}  // namespace vorn::standin
