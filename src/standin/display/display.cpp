/*
 * Puts the typesetter, the skin and the canvas behind one interface: text is measured straight
 * through the typesetter, while a drawing opens the canvas, lets the caller paint and then
 * finishes it. The image handed back borrows the canvas's pixels and owns nothing itself.
 */
#include "standin/display/display.h"

#include "standin/display/pixel_canvas.h"
#include "standin/display/viewport.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {

struct Display::Parts {
  explicit Parts(const std::string& skinFolder) : skin(skinFolder) {}

  // Declared before the canvas, which is built from both; members are made in this order and
  // destroyed in reverse.
  Skin skin;
  Typesetter typesetter;
  PixelCanvas canvas{skin, typesetter};
};

Display::Display(const std::string& skinFolder) : parts_(std::make_unique<Parts>(skinFolder)) {}

// Defined here, where `Parts` is complete, as the unique_ptr needs to delete it.
Display::~Display() = default;

double Display::textWidth(std::string_view text, const Font& font) {
  // Empty text is answered before `front()`, and only the first shaped line is measured.
  return text.empty() ? 0 : LineWidth(parts_->typesetter.shape(text, {font})->lines.front());
}

int Display::lineCount(std::string_view text, const Font& font, double width) {
  if (text.empty()) return 0;
  const auto shaped =
      parts_->typesetter.shape(text, {.font = font, .flow = Setting::Flow::Wrap, .width = width});
  return static_cast<int>(shaped->lines.size());
}

bool Display::hasStyle(std::string_view texture, const std::optional<TexRect>& region) const {
  return parts_->skin.find(texture, region) || GlyphStyle(texture);
}

Image Display::draw(Toolkit& toolkit, int width, int height) {
  const Size pixels{static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
  toolkit.setWindow(Viewport::Window(toolkit.screen(), pixels));
  return draw(toolkit.screen(), width, height, [&](Canvas& canvas) { toolkit.paint(canvas); });
}

Image Display::draw(Size design, int width, int height, const std::function<void(Canvas&)>& paint) {
  parts_->canvas.begin(design, std::max(width, 1), std::max(height, 1));
  paint(parts_->canvas);
  parts_->canvas.finish();
  cairo_surface_t* surface = parts_->canvas.surface();
  return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
          cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

bool Display::writePng(const std::string& path) const {
  cairo_surface_t* surface = parts_->canvas.surface();
  // Without a surface this answers false and Cairo is not called.
  return surface && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vorn::standin
