/*
 * Builds an icon as a small grid of optional colours, in layers that write over one another: the
 * tile, the glyph, the badge and last the tier marks. A cell that no layer writes stays empty,
 * which means clear. Tile cells take one base colour and shift its lightness by noise, light and
 * pattern. Glyphs are painted through Cairo at one pixel per cell and then reduced to flat colours
 * with an outline.
 */
#include "standin/display/item_sprite.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "standin/display/text_block.h"

namespace vorn::standin {
namespace {

constexpr int kLast = kSpriteCells - 1;
constexpr Rgba kOutline{0.1, 0.07, 0.04};
constexpr Rgba kTierMark{1, 0.93, 0.62};
constexpr double kOpaqueEnough = 0.45;
constexpr int kColorSteps = 7;  // per channel, for the flat colours of pixel art

// Cobbles, drawn once; the other textures follow a rule.
constexpr std::string_view kCobble[kSpriteCells] = {
    "..+..-+...+..-+.", ".....-.....-....", "+....-......-...", "------.......---",
    "..+...--+.....-.", "......-.......-.", ".....-....+...-.", "-----......-----",
    "..-..+....-..+..", "..-.......-.....", "..-......-......", "---+.....-----..",
    "....-.+....+..--", "....-........-..", "...-.........-..", "---------..---..",
};

// From -1 to 1, and always the same for the same cell.
double Noise(int column, int row) {
  std::uint32_t hash =
      static_cast<std::uint32_t>(column) * 0x9E3779B1u + static_cast<std::uint32_t>(row) * 0x85EBCA6Bu;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  // The top byte, 0 to 255, becomes -1 to 1; cell (0, 0) hashes to 0 and so gives -1.
  return (hash >> 24) / 127.5 - 1;
}

// How much lighter (or, below 0, darker) the pattern makes a cell.
double Texture(TilePattern pattern, int x, int y) {
  constexpr double kUp = 0.2, kShine = 0.45, kDown = -0.2, kDeep = -0.42;
  const double noise = Noise(x, y);
  switch (pattern) {
    case TilePattern::Plain:
      return 0;
    case TilePattern::Planks: {
      // Boards are four rows high, the last of them the dark gap, and their seams alternate
      // between columns 4 and 11.
      const int board = y / 4, seam = board % 2 == 0 ? 4 : 11;
      if (y % 4 == 3) return kDeep;
      return x == seam ? kDown : (y % 4 == 0 ? kUp / 2 : 0);
    }
    case TilePattern::Bark:
      return x % 4 == 1 ? kDeep : (x % 4 == 3 && noise > 0 ? kDown : (x % 4 == 2 ? kUp / 2 : 0));
    case TilePattern::Layers:
      return y % 5 == 4 ? kDown : (y % 5 == 0 ? kUp : 0);
    case TilePattern::Cobble: {
      const char mark = kCobble[y][x];
      return mark == '-' ? kDeep : (mark == '+' ? kUp : 0);
    }
    case TilePattern::Bricks: {
      // Joints stand at columns 7 and 15 in even courses and at 3 and 11 in odd ones; the gap row
      // is answered first, so they don't cross it.
      const int course = y / 4, joint = course % 2 == 0 ? 7 : 3;
      if (y % 4 == 3) return kDeep;
      if (x % 8 == joint) return kDown;
      return y % 4 == 0 ? kUp : 0;
    }
    case TilePattern::Plate: {
      const int px = x % 8, py = y % 8;
      if ((px == 2 && py == 2) || (px == 5 && py == 5)) return kShine;
      if (px == 7 || py == 7) return kDown;
      return px == 0 || py == 0 ? kUp : 0;
    }
    case TilePattern::Bars: {
      const int band = (x + y) % 8;
      return band <= 1 ? kShine : (band == 4 ? kDown : 0);
    }
    case TilePattern::Facets: {
      // x - y can be as low as -15, and adding 16 keeps the remainder from being negative: -4 % 8
      // is -4, which would miss the test for 4 below.
      if ((x - y + 16) % 8 == 0 || (x + y) % 8 == 0) return kDown;
      return (x + y) % 8 == 4 && (x - y + 16) % 8 == 4 ? kShine : kUp / 2;
    }
    case TilePattern::Weave:
      return ((x / 2) + (y / 2)) % 2 == 0 ? kUp / 2 : kDown / 2;
    case TilePattern::Glass:
      return x == y + 3 || x == y + 4 || x == y - 6 ? kShine : kUp;
    case TilePattern::Leaves:
      return noise > 0.45 ? kDeep : (noise < -0.4 ? kUp : 0);
    case TilePattern::Grain:
      return noise > 0.6 ? kDown : (noise < -0.6 ? kUp : 0);
    case TilePattern::Rough:
      return noise > 0.2 ? kDeep : (noise < -0.55 ? kUp : 0);
    case TilePattern::Chain: {
      const int cx = x % 4, cy = y % 4;
      const bool ring =
          ((cx == 0 || cx == 3) && (cy == 1 || cy == 2)) || ((cy == 0 || cy == 3) && (cx == 1 || cx == 2));
      return ring ? kUp : kDeep;
    }
    case TilePattern::Stitched: {
      const bool seam =
          ((x == 3 || x == 12) && y >= 3 && y <= 12) || ((y == 3 || y == 12) && x >= 3 && x <= 12);
      return seam && (x + y) % 2 == 0 ? kShine : 0;
    }
  }
  return 0;
}

bool InShape(TileShape shape, int x, int y) {
  // Beyond the grid counts as outside the shape, so a full block gets its dark edge along the
  // border too.
  if (x < 0 || y < 0 || x > kLast || y > kLast) return false;
  switch (shape) {
    case TileShape::Full:
      return true;
    case TileShape::Slab:
      return y >= 8;
    case TileShape::Stairs:
      return y >= 8 || x < 8;
    case TileShape::Carpet:
      return y >= 12;
    case TileShape::Wall:
      return x <= 4 || x >= 11 || y >= 4;
  }
  return true;
}

// A block's face, lit from the top left, with a dark edge.
void DrawTile(SpriteCells& cells, const Icon& icon) {
  const Rgba color = ToRgba(*icon.tile);
  const auto in = [&](int x, int y) { return InShape(icon.shape, x, y); };
  const auto edge = [&](int x, int y) {
    return in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1));
  };
  for (int y = 0; y < kSpriteCells; ++y) {
    for (int x = 0; x < kSpriteCells; ++x) {
      if (!in(x, y)) continue;
      if (edge(x, y)) {
        cells[y * kSpriteCells + x] = color.lighter(-0.62);
        continue;
      }
      // Lights or shades the cells next to the edge. One that has the edge on both a lit and a
      // shaded side is lit, such as (1, 14) of a full block.
      const double light =
          edge(x - 1, y) || edge(x, y - 1) ? 0.22 : (edge(x + 1, y) || edge(x, y + 1) ? -0.24 : 0);
      // The sum must stay between -1 and 1, or `lighter` would leave the range of a channel. The
      // extremes now are 0.07 + 0.22 + 0.45 = 0.74 and -0.07 - 0.24 - 0.42 = -0.73.
      cells[y * kSpriteCells + x] = color.lighter(0.07 * Noise(x, y) + light + Texture(icon.pattern, x, y));
    }
  }
}

// The glyph drawn as small as a patch of cells, each of which it covers well enough taking its colour, and a
// dark line round it so that it stands out from whatever lies beneath.
void DrawGlyph(SpriteCells& cells, Typesetter& typesetter, std::string_view glyph, int left, int top,
               int side) {
  if (glyph.empty()) return;
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
  {
    // The context ends with this block, before the pixels are read.
    const Context context(cairo_create(surface.get()));
    PaintGlyph(context.get(), typesetter, glyph, {0, 0, static_cast<double>(side), static_cast<double>(side)},
               {1, 1, 1});
  }
  cairo_surface_flush(surface.get());
  const std::uint8_t* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::array<bool, kSpriteCells * kSpriteCells> inked{};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, data + y * stride + x * sizeof pixel, sizeof pixel);
      const double alpha = (pixel >> 24) / 255.0;
      const int cx = left + x, cy = top + y;
      // The test also keeps an alpha of 0 out of the division below.
      if (alpha < kOpaqueEnough || cx < 0 || cy < 0 || cx > kLast || cy > kLast) continue;
      const auto channel = [&](int shift) {
        // Cairo stores colours multiplied by alpha, which is divided out again: a half-covered
        // white cell holds about 0.5 and comes back as 1. Rounding to sevenths then leaves eight
        // levels per channel.
        const double value = ((pixel >> shift) & 0xFF) / 255.0 / alpha;
        return std::round(std::min(value, 1.0) * kColorSteps) / kColorSteps;
      };
      cells[cy * kSpriteCells + cx] = Rgba{channel(16), channel(8), channel(0)};
      inked[cy * kSpriteCells + cx] = true;
    }
  }
  // Asks `inked`, not `cells`, so neither the tile nor the outline being drawn grows an outline of
  // its own.
  const auto isInked = [&](int x, int y) {
    return x >= 0 && y >= 0 && x <= kLast && y <= kLast && inked[y * kSpriteCells + x];
  };
  for (int y = 0; y < kSpriteCells; ++y) {
    for (int x = 0; x < kSpriteCells; ++x) {
      if (!isInked(x, y) &&
          (isInked(x - 1, y) || isInked(x + 1, y) || isInked(x, y - 1) || isInked(x, y + 1)))
        cells[y * kSpriteCells + x] = kOutline;
    }
  }
}

// Pairs of bright cells along the top, from the right.
void DrawTier(SpriteCells& cells, int tier) {
  for (int mark = 0; mark < tier; ++mark) {
    // Marks are three columns apart: the first is bright at 14 and 15 with its dark rim at 13, the
    // second at 11 and 12 with its rim at 10. A sixth has only column 0 left.
    const int right = kLast - 3 * mark;
    for (int y = 0; y <= 2; ++y) {
      for (int x = right - 2; x <= right; ++x) {
        if (x >= 0) cells[y * kSpriteCells + x] = y < 2 && x > right - 2 ? kTierMark : kOutline;
      }
    }
  }
}

}  // namespace

SpriteCells DrawSprite(Typesetter& typesetter, const Icon& icon) {
  constexpr int kAloneSide = 14, kOnTileSide = 12, kBadgeSide = 7;
  SpriteCells cells;
  if (icon.tile) DrawTile(cells, icon);
  if (icon.tile) {
    const int top = icon.shape == TileShape::Full ? 2 : 1;
    DrawGlyph(cells, typesetter, icon.glyph, 2, top, kOnTileSide);
  } else {
    // Columns 1 to 14 leave one cell on each side for the outline.
    DrawGlyph(cells, typesetter, icon.glyph, 1, 1, kAloneSide);
  }
  DrawGlyph(cells, typesetter, icon.badge, 0, 0, kBadgeSide);
  DrawTier(cells, icon.tier);
  return cells;
}

}  // namespace vorn::standin
