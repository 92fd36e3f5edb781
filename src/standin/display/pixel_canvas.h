// The toolkit's canvas. Each picture and text is painted once, at the screen's resolution, into a sprite;
// a drawing is then little more than copying sprites, leaving out what a panel covers.
#pragma once

#include <functional>
#include <variant>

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
  // Puts everything that was drawn since then on the surface.
  void finish();
  cairo_surface_t* surface() const { return surface_.get(); }  // null before the first drawing

  void setClip(const Rect& clip) override;
  void draw(const Picture& picture) override;
  void draw(const Text& text) override;
  void draw(const Line& line) override;

 private:
  struct Sprite {
    Surface surface;
    Rect bounds;  // in whole pixels, from the corner of its frame
    Rect opaque;  // likewise: a large part through which nothing shows, or empty
  };

  // In pixels, like the canvas's other rectangles.
  struct Placement {
    Rect frame;
    double alpha = 1;
    double angle = 0;
  };

  struct Stamp {
    Surface surface;  // a reference of its own, since the cache may drop the sprite
    Rect bounds;
    Placement placement;
  };

  struct Step {
    std::variant<Rgba, Stamp, Line> what;
    Rect clip;
    Rect opaque;   // what it hides of the steps before it
    Rect covered;  // the largest part of the screen that a later step hides
  };

  void paint(const Picture& picture, const Style* style, Placement placement);
  bool stampKnown(const Placement& placement);
  void stampNew(const Placement& placement, Rect bounds, const std::function<void(cairo_t*)>& paint);
  void stamp(const Sprite& sprite, const Placement& placement);
  void carryOut(const Rgba& ground) const;
  void carryOut(const Stamp& stamp) const;
  void carryOut(const Line& line) const;

  const Skin& skin_;
  Typesetter& typesetter_;
  Surface surface_;
  Context context_;
  Viewport viewport_;
  Size pixels_;
  Rect screen_, clip_;
  std::vector<Step> steps_;
  CacheKey key_;  // of the sprite being drawn
  Cache<Sprite> sprites_{0};
};

}  // namespace vorn::standin
