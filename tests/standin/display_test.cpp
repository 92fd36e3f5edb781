/*
 * Draws small scenes in styles read from JSON files in a temporary folder and judges them by their
 * pixels. The fixture writes the styles before it builds the Display, because the constructor
 * reads the folder; broken entries are tried by building another Display on the same folder.
 * Scenes go through draw(), whose callback paints in design units of 200 by 100, so at the default
 * window size one unit is one pixel and the expected counts can be worked out by hand.
 */
#include "standin/display/display.h"

#include <gmock/gmock.h>

#include <cstring>
#include <set>

#include "standin/bad_data.h"
#include "support/game_test.h"

namespace vorn::standin {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr Size kDesign{200, 100};
constexpr Rect kWhole{0, 0, 200, 100};

std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// 0xRRGGBB.
std::uint32_t PixelAt(const Image& image, int x, int y) {
  std::uint32_t pixel = 0;
  // The stride counts bytes, so x is multiplied by the size of a pixel and y is not. The mask
  // drops the top byte, so that it can't make equal colours differ.
  std::memcpy(&pixel, image.pixels + y * image.stride + x * sizeof pixel, sizeof pixel);
  return pixel & 0xFFFFFF;
}

int CountPixels(const Image& image, std::uint32_t color, int fromX = 0) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = fromX; x < image.width; ++x) count += PixelAt(image, x, y) == color;
  }
  return count;
}

class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest() {
    // Several entries lean on "red", which stands in b.json, so references reach across files.
    // Both files must be there before the Display is made.
    folder.write("a.json", R"({
      "ui/sheet.png": {"like": "red", "radius": 2},
      "ui/sheet.png@885,449": {"like": "red", "fill": "#00ff00"},
      "ui/icons/*": {"fill": "#0000ff"},
      "ui/icons/odd.png": "red",
      "layered": {"like": "red", "over": [{"fill": "#ffffff", "place": [0.4, 0.4, 0.2, 0.2]}]},
      "flame": {"frames": ["🔥", "💧"]},
      "halves": {"cover": 2, "fill": "#0000ff", "over": [{"fill": "#ff0000", "place": [0, 0, 0.5, 1]}]}
    })");
    folder.write("b.json", R"({"red": {"fill": "#ff0000"}})");
    display = std::make_unique<Display>(folder.path());
  }

  Image draw(const auto& thing, int width = 200, int height = 100) {
    return display->draw(kDesign, width, height, [&](Canvas& canvas) { canvas.draw(thing); });
  }

  std::string pixelsOf(const auto& thing) {
    const Image image = draw(thing);
    return {image.pixels, image.pixels + image.height * image.stride};
  }

  TempFolder folder;
  std::unique_ptr<Display> display;
};

TEST_F(DisplayTest, TheMostExactKeyGivesTheStyle) {
  // A region's own key beats its sheet's: 885,449 finds the green entry, while 885,0 has none and
  // falls back to red. A full name beats a pattern, so odd.png is red among blue icons. For
  // "layered", the point 100, 50 lies in the overlay, which covers x 80 to 120 and y 40 to 60,
  // hence white.
  const struct {
    const char* texture;
    std::optional<TexRect> region;
    std::uint32_t color;
  } kCases[] = {
      {"ui/sheet.png", TexRect{885, 449, 10, 10}, 0x00FF00},
      {"ui/sheet.png", TexRect{885, 0, 10, 10}, 0xFF0000},
      {"ui/icons/any.png", {}, 0x0000FF},
      {"ui/icons/deep/any.png", {}, 0x0000FF},
      {"ui/icons/odd.png", {}, 0xFF0000},
      {"layered", TexRect{1, 2, 3, 4}, 0xFFFFFF},
  };
  for (const auto& [texture, region, color] : kCases) {
    EXPECT_TRUE(display->hasStyle(texture, region)) << texture;
    EXPECT_EQ(PixelAt(draw(Picture{.rect = kWhole, .texture = texture, .region = region}), 100, 50), color)
        << texture;
  }
  EXPECT_TRUE(display->hasStyle("glyph:🍎", {}));
  EXPECT_FALSE(display->hasStyle("ui/other.png", {}));
}

TEST_F(DisplayTest, ABrokenStyleIsReportedAtItsOwnLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"("x": {"colour": "#ffffff"})", "colour"},
      {R"("x": {"like": "nothing"})", "nothing"},
      {R"("x": {"over": [{"over": ["nothing"]}]})", "nothing"},
      {R"("x": {"over": ["x"]})", "itself"},
      {R"("x": {"shape": "blob"})", "blob"},
      {R"("x": {"fill": "#ffffffzz"})", "#ffffffzz"},
      {R"("x": {"radius": "big"})", "number"},
      {R"("x": {"mosaic": ["..", "."]})", "length"},
      {R"("x": {"mosaic": ["q"]})", "palette"},
      {R"("red": {})", "b.json"},
  };
  for (const auto& [entry, complaint] : kCases) {
    folder.write("c.json", fmt::format("{{\n\"user\": {{\"like\": \"x\"}},\n{}\n}}", entry));
    EXPECT_THAT([&] { Display broken(folder.path()); },
                ThrowsMessage<BadData>(AllOf(HasSubstr("c.json:3:"), HasSubstr(complaint))));
  }
}

// A look that the sprites' key left out would be drawn like the one before it.
TEST_F(DisplayTest, EveryLookIsDrawnDifferently) {
  const Icon apple{.glyph = "🍎"}, badged{.glyph = "🍎", .badge = "⭐"}, tiled{.glyph = "🍎", .tile = Color{}};
  const Icon dark{.columns = 1, .cells = {Color{}}}, light{.columns = 1, .cells = {kWhite}};
  // Frames 2 and 3 lie past the two that "flame" has and must still differ, so a frame number
  // can't just stop at the last one.
  const Picture pictures[] = {
      {.icon = &apple},
      {.icon = &badged},
      {.icon = &tiled},
      {.icon = &dark},
      {.icon = &light},
      {.icon = &apple, .tint = {90, 90, 255}},
      {.icon = &apple, .alpha = 0.5},
      {.icon = &apple, .angle = 90},
      {.icon = &apple, .gray = true},
      {.icon = &apple, .glow = true},
      {.icon = &apple, .pose = Pose::Hovered},
      {.icon = &apple, .pose = Pose::Pressed},
      {.texture = "glyph:A"},
      {.texture = "glyph:B"},
      {.texture = "flame", .animationFrame = 2},
      {.texture = "flame", .animationFrame = 3},
  };
  const Text texts[] = {
      {},
      {.font = {.size = 20}},
      {.font = {.bold = true}},
      {.font = {.outline = true}},
      {.color = {255, 0, 0}},
      {.align = Align::End},
      {.valign = Align::End},
      {.markup = false},
      {.wrap = true},
      {.wrap = true, .firstLine = 1},
      {.markup = false, .caret = 0},
      {.markup = false, .caret = 3},
      {.markup = false, .caret = 3, .composing = 3},
  };
  std::set<std::string> seen;
  for (Picture picture : pictures) {
    picture.rect = kWhole;
    EXPECT_TRUE(seen.insert(pixelsOf(picture)).second) << "look " << seen.size();
  }
  for (Text text : texts) {
    text.rect = kWhole;
    text.text = "你好\n#c00ff00世界";
    EXPECT_TRUE(seen.insert(pixelsOf(text)).second) << "look " << seen.size();
  }
}

TEST_F(DisplayTest, TheDesignIsScaledAndCentredAndNothingSpillsOut) {
  const Picture endless{.rect = {-50, -5e4, 300, 1e5}, .texture = "red"};
  EXPECT_EQ(CountPixels(draw(endless), 0xFF0000), 200 * 100);
  // The window allows a scale of 2 across and 4 down. The smaller is taken, and the 400 by 200
  // design is centred with (400 - 200) / 2 = 100 rows free above and below, so red runs from row
  // 100 to row 299.
  const Image tall = draw(endless, 400, 400);
  EXPECT_EQ(CountPixels(tall, 0xFF0000), 400 * 200);
  EXPECT_EQ(PixelAt(tall, 0, 100), 0xFF0000u);
  EXPECT_EQ(PixelAt(tall, 399, 299), 0xFF0000u);
}

TEST_F(DisplayTest, AGroundKeepsItsProportionsAndFillsTheWindow) {
  const Image square = draw(Picture{.rect = kWhole, .texture = "halves"}, 400, 400);
  // The scaled design alone would take 200 of the 400 rows, so these counts show that a ground
  // reaches into the margins too. The smaller rectangle further down is not widened: its colours
  // add up to its own 100 by 100.
  EXPECT_EQ(CountPixels(square, 0xFF0000), 200 * 400);
  EXPECT_EQ(CountPixels(square, 0x0000FF), 200 * 400);
  EXPECT_EQ(PixelAt(square, 199, 0), 0xFF0000u);
  EXPECT_EQ(PixelAt(square, 200, 399), 0x0000FFu);

  const Image part = draw(Picture{.rect = {0, 0, 100, 100}, .texture = "halves"});
  EXPECT_EQ(CountPixels(part, 0xFF0000), 50 * 100);
  EXPECT_EQ(CountPixels(part, 0x0000FF), 50 * 100);
}

TEST_F(DisplayTest, OnlyWhatIsWhollyCoveredIsLeftOut) {
  // Lays a cover over a blue ground at four times the design's size and returns the blue left at
  // three points. A rounded cover must leave blue in the corner, a clip of 100 units ends at pixel
  // 400 and leaves blue at 600, and a half transparent cover lets about half of 0xFF through
  // everywhere.
  const auto over = [&](const Picture& cover, Rect clip) {
    const Image image = display->draw(kDesign, 800, 400, [&](Canvas& canvas) {
      canvas.draw(Picture{.rect = kWhole, .texture = "ui/icons/blue.png"});
      canvas.setClip(clip);
      canvas.draw(cover);
    });
    return std::array{PixelAt(image, 0, 0) & 0xFF, PixelAt(image, 200, 200) & 0xFF,
                      PixelAt(image, 600, 200) & 0xFF};
  };
  using ::testing::ElementsAre;
  using ::testing::Gt;
  EXPECT_THAT(over({.rect = kWhole, .texture = "ui/sheet.png"}, kWhole), ElementsAre(0xFF, 0, 0));
  EXPECT_THAT(over({.rect = kWhole, .texture = "red"}, {0, 0, 100, 100}), ElementsAre(0, 0, 0xFF));
  EXPECT_THAT(over({.rect = kWhole, .texture = "red", .alpha = 0.5}, kWhole), ::testing::Each(Gt(0x70)));
}

TEST_F(DisplayTest, CountsLines) {
  // At size 20 five of these characters take 100 of the 105 units and a sixth would need 120.
  // Colour codes take no width, and an empty line between two breaks counts.
  const Font font{.size = 20};
  const std::pair<const char*, int> kCases[] = {
      {"", 0},
      {"一二三四五", 1},
      {"一二三四五六", 2},
      {"#cff0000一二三#n四五", 1},
      {"一\n\n二", 3},
      {"a wooden axe", 2},
      {"mmmmmmmmmm", 2},
      {"12345 678", 1},  // the emoji font has digits and a space too, twice as wide
  };
  for (const auto& [text, lines] : kCases) EXPECT_EQ(display->lineCount(text, font, 105), lines) << text;
  EXPECT_EQ(display->lineCount("Vorn 的世界", font, display->textWidth("Vorn 的世界", font)), 1);
}

TEST_F(DisplayTest, HostileTextIsDrawnInsideItsRectangle) {
  // Broken UTF-8, zero bytes, unfinished colour codes, characters that steer direction or joining,
  // and very long runs. The length 7 is given because a string built from a plain literal would
  // end at its first zero byte.
  const std::string texts[] = {
      "\xff\xfe ok \xe4\xbd",          std::string("\0\0after", 7), "#c12#cGGGGGG#",
      "a\u202eb\u2028c\u200d",         Repeated("字", 10'000),      Repeated("w", 1'000'000),
      Repeated("#cff0000a#n😀", 3'000),
  };
  const Rect half{0, 0, 100, 100};
  const std::uint32_t ground = PixelAt(draw(Text{}), 0, 0);
  for (const std::string& text : texts) {
    for (const Text& setting :
         {Text{half, text}, Text{.rect = half, .text = text, .wrap = true},
          Text{.rect = half, .text = text, .markup = false, .caret = text.size() - 1}}) {
      const Image image = draw(setting);
      EXPECT_LT(CountPixels(image, ground), 200 * 100) << text.substr(0, 20);
      // The rectangle ends at 100, so four columns of overhang are tolerated, and the 96 from
      // column 104 on must be bare ground.
      EXPECT_EQ(CountPixels(image, ground, 104), 96 * 100) << text.substr(0, 20);
    }
  }
}

// An item is drawn in 16 by 16 whole cells, which here are 6 pixels wide, from 2 pixels in.
TEST_F(DisplayTest, AnItemIsPixelArtAndItsTileIsCutToShape) {
  const auto cellAt = [](const Image& image, int column, int row, int dx, int dy) {
    return PixelAt(image, 2 + 6 * column + dx, 2 + 6 * row + dy);
  };
  const Icon star{.glyph = "⭐", .pixels = true};
  const Image drawn = draw(Picture{.rect = {0, 0, 100, 100}, .icon = &star});
  std::set<std::uint32_t> colors;
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      colors.insert(cellAt(drawn, column, row, 0, 0));
      EXPECT_EQ(cellAt(drawn, column, row, 1, 1), cellAt(drawn, column, row, 4, 4)) << column << " " << row;
    }
  }
  EXPECT_GE(colors.size(), 3u);

  const struct {
    TileShape shape;
    // How many of the 16 rows stay bare, counted from the top: a slab fills the lower 8 and a
    // carpet the lower 4.
    int clearRows;
  } kShapes[] = {{TileShape::Full, 0}, {TileShape::Slab, 8}, {TileShape::Carpet, 12}};
  const std::uint32_t ground = PixelAt(draw(Text{}), 0, 0);
  for (const auto& [shape, clearRows] : kShapes) {
    const Icon tile{.tile = Color{200, 90, 60}, .pixels = true, .shape = shape};
    const Image image = draw(Picture{.rect = {0, 0, 100, 100}, .icon = &tile});
    for (int row = 0; row < 16; ++row)
      EXPECT_EQ(cellAt(image, 8, row, 3, 3) == ground, row < clearRows) << row;
  }
}

}  // namespace
}  // namespace vorn::standin
