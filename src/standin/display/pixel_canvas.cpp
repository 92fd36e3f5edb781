/*
 * Records what is drawn between `begin` and `finish` as a list of steps, each with the clip of its
 * moment, and touches the screen's surface only in `finish`. Pictures and texts are first painted
 * into sprites of their own, which a cache keeps under a key of all that shapes them; a later
 * drawing with the same key just stamps the sprite again. Knowing all steps, `finish` can leave
 * out what a later opaque sprite hides. Clips, frames and sprite bounds are in pixels, while
 * callers speak in design units.
 */
#include "standin/display/pixel_canvas.h"

#include <cmath>
#include <numbers>

#include "standin/display/painter.h"
#include "standin/display/text_block.h"

namespace vorn::standin {
namespace {

constexpr Rgba kLetterbox{0.07, 0.05, 0.04};
constexpr std::size_t kPixelBytes = 4;
constexpr std::size_t kCachedScreens = 8;  // the sprites' budget
constexpr double kTwinkle[] = {1, 0.85, 0.6, 0.4, 0.6, 0.85};

std::size_t BytesOf(const Rect& pixels) {
  return static_cast<std::size_t>(pixels.w * pixels.h) * kPixelBytes;
}

// The number of steps after which a style's glyphs, and those of its layers, repeat; 0 if it has none.
std::size_t CycleOf(const Style& style) {
  std::size_t cycle = style.frames.size();
  for (const Style& layer : style.over) cycle = std::max(cycle, CycleOf(layer));
  return cycle;
}

// A style whose glyphs cycle shows the one for the picture's animation frame, whose place in the cycle this
// answers. Any other animated picture spins, if its style does, or else twinkles; that answers -1.
int Animate(const Picture& picture, const Style* style, double& angle, double& alpha) {
  if (picture.animationFrame < 0) return -1;
  if (const std::size_t cycle = style ? CycleOf(*style) : 0) {
    // Steps that show the same glyph get the same number and so share a sprite: with four frames,
    // steps 1 and 5 both give 1.
    return static_cast<int>(picture.animationFrame % cycle);
  }
  // Spin and twinkle change only how the sprite is placed, so one sprite serves all their steps.
  if (style && style->spin != 0) {
    angle += style->spin * picture.animationFrame;
  } else {
    alpha *= kTwinkle[picture.animationFrame % std::size(kTwinkle)];
  }
  return -1;
}

void AddToKey(CacheKey& key, const Icon& icon) {
  const std::string_view cells(reinterpret_cast<const char*>(icon.cells.data()),
                               icon.cells.size() * sizeof(Color));
  // The flag tells an icon without a tile from one whose tile has the default colour, and the
  // columns tell 2 by 6 cells from 3 by 4. Whatever else changes an icon's look must be added
  // here, or a stale sprite would be shown.
  key.add(icon.glyph, icon.badge, icon.tile.has_value(), icon.tile.value_or(Color{}), icon.columns, cells,
          icon.pixels, icon.pattern, icon.shape, icon.tier);
}

// Two negative sides would otherwise multiply to a positive area.
double AreaOf(const Rect& rect) { return rect.empty() ? 0 : rect.w * rect.h; }

bool IsOpaque(cairo_surface_t* surface, const Rect& part) {
  const std::uint8_t* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = static_cast<int>(part.y); y < part.bottom(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * stride) + static_cast<int>(part.x);
    const auto isSolid = [](std::uint32_t pixel) { return pixel >> 24 == 0xff; };
    if (!std::all_of(row, row + static_cast<int>(part.w), isSolid)) return false;
  }
  return true;
}

// Of a sprite that is large enough to matter: all of it, or what lies within its rounded corners.
Rect OpaquePart(cairo_surface_t* surface, const Rect& bounds) {
  constexpr double kSmallestSide = 200;
  constexpr double kCornerMargins[] = {0, 12,
                                       32};  // pixels: for square corners, then small and large rounded ones
  if (std::min(bounds.w, bounds.h) < kSmallestSide) return {};
  cairo_surface_flush(surface);
  for (const double margin : kCornerMargins) {
    // Margins are tried from the smallest, so the first match is the largest part. The surface's
    // pixels count from 0, while the answer is in the sprite's bounds, whose corner may lie
    // elsewhere.
    if (IsOpaque(surface, Rect{0, 0, bounds.w, bounds.h}.inset(margin))) return bounds.inset(margin);
  }
  return {};
}

}  // namespace

void PixelCanvas::begin(Size design, int width, int height) {
  const Size pixels{static_cast<double>(width), static_cast<double>(height)};
  const Viewport viewport = Viewport::Fit(design, pixels);
  screen_ = viewport.toPixels(Rect{0, 0, design.w, design.h});
  // Compared before the old values are replaced below. The sprites have to go when the scale
  // changes: a text's key holds its size in design units, so it would match a sprite painted at
  // the old scale.
  if (pixels != pixels_ || viewport.scale != viewport_.scale) {
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    sprites_ = Cache<Sprite>(kCachedScreens * BytesOf(screen_));
  }
  pixels_ = pixels;
  viewport_ = viewport;
  context_.reset(cairo_create(surface_.get()));
  // Covers the whole surface, which may still hold the last frame. The step claims no opaque part.
  steps_.push_back({kLetterbox, {0, 0, pixels.w, pixels.h}});
  setClip({0, 0, design.w, design.h});
}

void PixelCanvas::finish() {
  Rect largest;
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    // Set before the step's own opaque part is looked at, so that only later steps can hide it.
    // One rectangle is remembered, the largest, not the union: under an opaque panel of 600 by
    // 500, a ground of 800 by 600 is drawn just around the panel.
    step->covered = largest.intersect(step->clip);
    if (AreaOf(step->opaque) > AreaOf(largest)) largest = step->opaque;
  }
  cairo_t* cr = context_.get();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Step& step : steps_) {
    if (step.clip.empty() || step.covered == step.clip) continue;
    const SavedState saved(cr);
    // With the even-odd rule, the second rectangle cuts a hole in the first.
    AddRect(cr, step.clip);
    if (!step.covered.empty()) AddRect(cr, step.covered);
    cairo_clip(cr);
    std::visit([this](const auto& what) { carryOut(what); }, step.what);
  }
  // Also lets go of the sprites' surfaces that the steps held.
  steps_.clear();
  cairo_surface_flush(surface_.get());
}

void PixelCanvas::setClip(const Rect& clip) {
  clip_ = viewport_.toPixels(clip).intersect({0, 0, pixels_.w, pixels_.h});
  if (clip_.empty()) clip_ = {};
}

void PixelCanvas::draw(const Picture& picture) {
  const Style* style = picture.icon ? nullptr : skin_.find(picture.texture, picture.region);
  Placement placement{viewport_.toPixels(picture.rect), picture.alpha, picture.angle};
  if (!style || style->cover <= 0) return paint(picture, style, placement);

  // Drawn at its own proportions, and cut to the frame; a ground that fills the screen fills the bars too.
  const Rect kept = clip_;
  const bool fillsScreen = placement.frame == screen_ && clip_ == screen_;
  const Rect area = fillsScreen ? Rect{0, 0, pixels_.w, pixels_.h} : placement.frame;
  // `cover` is width over height, and `scale` the height that fills the area both ways. For 1200
  // by 600 and a cover of 1.5 it is max(800, 600), which gives 1200 by 800 with 100 cut off above
  // and below.
  const double scale = std::max(area.w / style->cover, area.h);
  const double w = std::round(scale * style->cover), h = std::round(scale);
  clip_ = fillsScreen ? area : area.intersect(clip_);
  placement.frame = {area.x + std::round((area.w - w) / 2), area.y + std::round((area.h - h) / 2), w, h};
  paint(picture, style, placement);
  clip_ = kept;
}

void PixelCanvas::paint(const Picture& picture, const Style* style, Placement placement) {
  const Rect& frame = placement.frame;
  // Room for a turn by any angle: the corners of a 40 by 20 frame lie 22.4 from its centre, and
  // this allows 40 sideways and 30 up and down.
  const Rect reach = picture.angle == 0 ? frame : frame.inset(-std::max(frame.w, frame.h) / 2);
  if (picture.alpha <= 0 || frame.empty() || reach.intersect(clip_).empty()) return;

  const int step = Animate(picture, style, placement.angle, placement.alpha);

  // The letter keeps pictures apart from texts. A style counts by its address, so the skin's
  // styles must not move while sprites are kept. Position, angle and alpha are left out because
  // they are applied when the sprite is stamped.
  key_.reset('P', style, frame.w, frame.h, picture.tint, picture.gray, picture.glow, picture.pose, step);
  if (picture.icon) {
    AddToKey(key_, *picture.icon);
  } else if (!style) {
    key_.add(picture.texture);
  }
  if (stampKnown(placement)) return;

  stampNew(placement, {0, 0, frame.w, frame.h}, [&](cairo_t* cr) {
    const Painter painter{cr, typesetter_, picture.pose, step};
    // In design units, since `stampNew` has scaled the context.
    const Rect box{0, 0, frame.w / viewport_.scale, frame.h / viewport_.scale};
    if (picture.icon) {
      painter.paint(*picture.icon, box);
    } else {
      painter.paint(style ? *style : GlyphStyle(picture.texture).value_or(Style{}), box);
    }
    ApplyLooks(cr, picture, box);
  });
}

void PixelCanvas::draw(const Text& text) {
  if (text.alpha <= 0 || text.rect.w <= 0 || (text.text.empty() && !text.caret)) return;
  if (viewport_.toPixels(text.rect.inset(-text.font.lineHeight)).intersect(clip_).empty()) return;

  const Placement placement{viewport_.toPixels(text.rect), text.alpha};
  const Font& font = text.font;
  // The position is left out, so equal texts in different places share a sprite. No caret is
  // written as npos, which is no place in the text.
  key_.reset('T', text.text.substr(0, kMaxTextBytes), text.rect.w, text.rect.h, font.size, font.lineHeight,
             font.bold, font.outline, text.color, text.align, text.valign, text.markup, text.wrap,
             text.firstLine, text.caret.value_or(std::string_view::npos), text.composing);
  if (stampKnown(placement)) return;

  const TextBlock block(text, typesetter_);
  stampNew(placement, Viewport{viewport_.scale}.toPixels(block.bounds()),
           [&](cairo_t* cr) { block.paint(cr); });
}

void PixelCanvas::draw(const Line& line) { steps_.push_back({line, clip_}); }

bool PixelCanvas::stampKnown(const Placement& placement) {
  const Sprite* sprite = sprites_.find(key_);
  if (sprite) stamp(*sprite, placement);
  return sprite != nullptr;
}

void PixelCanvas::stampNew(const Placement& placement, Rect bounds,
                           const std::function<void(cairo_t*)>& paint) {
  // Of something far larger than the screen, only the part in view is painted, and it is not kept.
  const bool whole = bounds.w <= 2 * screen_.w && bounds.h <= 3 * screen_.h;
  // The clip is moved into the sprite's own coordinates: for a frame that starts at y = -5000, a
  // clip from 0 to 600 keeps 5000 to 5600.
  if (!whole)
    bounds = bounds.intersect({clip_.x - placement.frame.x, clip_.y - placement.frame.y, clip_.w, clip_.h});
  if (bounds.empty()) return;

  Sprite sprite{Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(bounds.w),
                                                   static_cast<int>(bounds.h))),
                bounds};
  const Context context(cairo_create(sprite.surface.get()));
  cairo_translate(context.get(), -bounds.x, -bounds.y);
  cairo_scale(context.get(), viewport_.scale, viewport_.scale);
  paint(context.get());
  sprite.opaque = OpaquePart(sprite.surface.get(), bounds);
  stamp(sprite, placement);
  // The key doesn't say which part was painted, so a partial sprite would be wrong after
  // scrolling. This moves the sprite away and must follow the stamp.
  if (whole) sprites_.put(key_, std::move(sprite), BytesOf(bounds));
}

void PixelCanvas::stamp(const Sprite& sprite, const Placement& placement) {
  const auto onScreen = [&](const Rect& part) {
    return Rect{placement.frame.x + part.x, placement.frame.y + part.y, part.w, part.h};
  };
  const Rect bounds = onScreen(sprite.bounds);
  // The step holds its own reference to the surface, as the cache may drop the sprite before
  // `finish`.
  Step step{Stamp{Surface(cairo_surface_reference(sprite.surface.get())), bounds, placement}, clip_};
  // A turned sprite leaves its bounds, so it keeps the whole clip. It also claims no opaque part,
  // and nor does a translucent one, since what lies beneath must still be drawn.
  if (placement.angle == 0) step.clip = clip_.intersect(bounds);
  if (placement.angle == 0 && placement.alpha >= 1) step.opaque = clip_.intersect(onScreen(sprite.opaque));
  steps_.push_back(std::move(step));
}

void PixelCanvas::carryOut(const Rgba& ground) const {
  SetColor(context_.get(), ground);
  cairo_paint(context_.get());
}

void PixelCanvas::carryOut(const Line& line) const {
  cairo_t* cr = context_.get();
  // With no current point the first call only sets the start. The path is empty here because
  // `finish` has just clipped, which clears it.
  for (const Point end : {viewport_.toPixels(line.from), viewport_.toPixels(line.to)})
    cairo_line_to(cr, end.x, end.y);
  SetColor(cr, ToRgba(line.color));
  cairo_set_line_width(cr, line.width * viewport_.scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void PixelCanvas::carryOut(const Stamp& stamp) const {
  cairo_t* cr = context_.get();
  const Placement& placement = stamp.placement;
  if (placement.angle != 0) {
    // The turn is about the frame's centre, not that of the bounds; `finish` restores the
    // transform after the step.
    const Point centre = placement.frame.center();
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, placement.angle * std::numbers::pi / 180);
    cairo_translate(cr, -centre.x, -centre.y);
  }
  cairo_set_source_surface(cr, stamp.surface.get(), stamp.bounds.x, stamp.bounds.y);
  cairo_paint_with_alpha(cr, placement.alpha);
}

}  // namespace vorn::standin
