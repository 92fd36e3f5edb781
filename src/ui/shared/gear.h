// Where a piece of gear is worn.
#pragma once

#include <algorithm>
#include <span>

#include "host/def_mgr.h"
#include "host/grids.h"

namespace vorn {

// Of the grids from `base` on, which take these kinds in turn, the one for `kind`; or `kNoGrid`.
constexpr GridIndex GridTaking(ToolKind kind, std::span<const ToolKind> kinds, GridIndex base) {
  const auto found = std::ranges::find(kinds, kind);
  return found == kinds.end() ? kNoGrid : base + static_cast<int>(found - kinds.begin());
}

}  // namespace vorn
