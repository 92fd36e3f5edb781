// Arithmetic for lists on the screen, whose positions count from 1.
#pragma once

#include <algorithm>
#include <iterator>

#include "host/lookup.h"

namespace vorn {

// How long a scroll box's plane is: it fills the box, and grows with each row that doesn't fit.
struct ListExtent {
  double least;
  int rowsInView;
  double pitch;

  constexpr double of(int rows) const { return least + pitch * std::max(rows - rowsInView, 0); }
};

constexpr int RowsOf(int cells, int columns) { return (cells + columns - 1) / columns; }

// The entry at a position, or null.
constexpr auto* NthOf(auto& list, int position) { return EntryAt(list, position - 1); }

// The same by value, for a list of pointers or ids. Outside the list it is null or 0.
template <class List>
typename List::value_type AtPosition(const List& list, int position) {
  const auto* entry = NthOf(list, position);
  return entry ? *entry : typename List::value_type{};
}

}  // namespace vorn
