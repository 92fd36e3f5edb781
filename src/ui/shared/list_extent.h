// Arithmetic for lists of rows.
#pragma once

#include <algorithm>
#include <iterator>

namespace vorn {

// How long a scroll box's plane is: it fills the box, and grows with each row that doesn't fit.
struct ListExtent {
  double least;
  int rowsInView;
  double pitch;

  constexpr double of(int rows) const { return least + pitch * std::max(rows - rowsInView, 0); }
};

// The entry at a position counted from 1, or null.
constexpr auto* NthOf(auto& list, int position) {
  return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

}  // namespace vorn
