// An item's icon as pixel art: its tile, cut to shape and textured, and its glyphs drawn small and outlined.
#pragma once

#include <array>
#include <optional>

#include "standin/display/drawing.h"
#include "standin/display/typesetter.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

constexpr int kSpriteCells = 16;  // along each side
using SpriteCells =
    std::array<std::optional<Rgba>, kSpriteCells * kSpriteCells>;  // rows from the top; empty is clear

SpriteCells DrawSprite(Typesetter& typesetter, const Icon& icon);

}  // namespace vorn::standin
