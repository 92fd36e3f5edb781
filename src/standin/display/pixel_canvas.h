// The toolkit's canvas. Each picture and text is painted once, at the screen's resolution, into a sprite;
// a drawing is then little more than copying sprites.
#pragma once

#include <functional>

#include "standin/display/cache.h"
#include "standin/display/skin.h"
#include "standin/display/typesetter.h"
#include "standin/display/viewport.h"

namespace vorn::standin {

class PixelCanvas final : public Canvas {
 public:
  PixelCanvas(const Skin& skin, Typesetter& typesetter) : skin_(skin), typesetter_(typesetter) {}

  // Starts a drawing on an empty screen of this many pixels.
  void begin(Size design, int width, int height);
  cairo_surface_t* surface() const { return surface_.get(); }  // null before the first drawing

  void setClip(const Rect& clip) override;
  void draw(const Picture& picture) override;
  void draw(const Text& text) override;
  void draw(const Line& line) override;

 private:
  struct Sprite {
    Surface surface;
    Rect bounds;  // in whole pixels, from the corner of its frame
  };

  // In pixels, like the canvas's other rectangles.
  struct Placement {
    Rect frame;
    double alpha = 1;
    double angle = 0;
  };

  bool stampKnown(const Placement& placement);
  void stampNew(const Placement& placement, Rect bounds, const std::function<void(cairo_t*)>& paint);
  void stamp(const Sprite& sprite, const Placement& placement);

  const Skin& skin_;
  Typesetter& typesetter_;
  Surface surface_;
  Context context_;
  Viewport viewport_;
  Size pixels_;
  Rect screen_, clip_;
  CacheKey key_;  // of the sprite being drawn
  Cache<Sprite> sprites_{0};
};

}  // namespace vorn::standin
