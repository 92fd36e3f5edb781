/*
 * Turns shape names into enum values and adds outlines to a cairo path, leaving the filling or
 * stroking to the caller. TraceShape clears the path, maps the square from -1 to 1 onto the bounds
 * and hands over to a helper that adds corners or arcs in that square; the rounded rectangle alone
 * works in the caller's own units. TraceShape does not square its bounds, so a shape is stretched
 * unless ShapeBounds has trimmed the box first. The helpers append to the current path and may
 * change the transform, and they rely on TraceShape to restore it.
 */
#include "standin/display/shapes.h"

#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace vorn::standin {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

constexpr std::pair<std::string_view, Shape> kNames[] = {
    {"rect", Shape::Rect},   {"circle", Shape::Circle},   {"ring", Shape::Ring},
    {"star", Shape::Star},   {"sparkle", Shape::Sparkle}, {"rays", Shape::Rays},
    {"dots", Shape::Dots},   {"diamond", Shape::Diamond}, {"tick", Shape::Tick},
    {"cross", Shape::Cross}, {"plus", Shape::Plus},       {"minus", Shape::Minus},
    {"up", Shape::Up},       {"down", Shape::Down},       {"left", Shape::Left},
    {"right", Shape::Right}, {"back", Shape::Back},
};

// Corners in the square from -1 to 1.
constexpr Point kTick[] = {{-1, 0.08},    {-0.64, -0.28}, {-0.28, 0.1},
                           {0.64, -0.82}, {1, -0.46},     {-0.28, 0.82}};
constexpr Point kMinus[] = {{-1, -0.3}, {1, -0.3}, {1, 0.3}, {-1, 0.3}};
constexpr Point kPlus[] = {{-0.3, -1}, {0.3, -1}, {0.3, -0.3}, {1, -0.3}, {1, 0.3},   {0.3, 0.3},
                           {0.3, 1},   {-0.3, 1}, {-0.3, 0.3}, {-1, 0.3}, {-1, -0.3}, {-0.3, -0.3}};
constexpr Point kUp[] = {{0, -0.75}, {0.95, 0.7}, {-0.95, 0.7}};
constexpr Point kBack[] = {{-1, 0},      {-0.05, -0.9}, {-0.05, -0.36}, {0.95, -0.36},
                           {0.95, 0.36}, {-0.05, 0.36}, {-0.05, 0.9}};

// The rotation is still in force on return, so the caller must restore the transform. The first
// cairo_line_to acts as a move, because a cleared path has no current point.
void AddPolygon(cairo_t* cr, std::span<const Point> corners, double turns = 0) {
  cairo_rotate(cr, turns * kTurn);
  for (const Point corner : corners) cairo_line_to(cr, corner.x, corner.y);
  cairo_close_path(cr);
}

// Goes clockwise from the top and pulls the odd corners in to `waist`. Five points give ten
// corners, 36 degrees apart; two points with a waist of 1 give the four corners of a diamond.
void AddStar(cairo_t* cr, int points, double waist) {
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = kTurn * i / (2 * points), reach = i % 2 ? waist : 1;
    cairo_line_to(cr, reach * std::sin(angle), -reach * std::cos(angle));
  }
  cairo_close_path(cr);
}

void AddRing(cairo_t* cr) {
  cairo_arc(cr, 0, 0, 1, 0, kTurn);
  cairo_new_sub_path(cr);
  // Runs against the outer circle, so under cairo's default winding rule the two cancel out and
  // the hole stays open.
  cairo_arc_negative(cr, 0, 0, 0.78, kTurn, 0);
}

void AddRays(cairo_t* cr) {
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    cairo_move_to(cr, 0, 0);
    // Each wedge takes 15 degrees of its 30-degree step and leaves the rest as a gap. The arc
    // itself adds the line from the centre.
    cairo_arc(cr, 0, 0, 1, kTurn * i / kRays, kTurn * (i + 0.5) / kRays);
    cairo_close_path(cr);
  }
}

// They grow clockwise, so that turning them shows.
void AddDots(cairo_t* cr) {
  constexpr int kDots = 8;
  for (int i = 0; i < kDots; ++i) {
    const double angle = kTurn * i / kDots;
    cairo_new_sub_path(cr);
    // The radii run from 0.1 to 0.24, so the largest dot just reaches the unit circle: 0.76 + 0.24
    // = 1.
    cairo_arc(cr, 0.76 * std::cos(angle), 0.76 * std::sin(angle), 0.1 + 0.02 * i, 0, kTurn);
  }
}

void AddRoundedRect(cairo_t* cr, const Rect& rect, double radius) {
  // On a 100 by 20 box a radius of 30 becomes 10, which makes the short ends half circles; a
  // larger one would make the arcs overlap.
  radius = std::min({radius, rect.w / 2, rect.h / 2});
  if (radius <= 0) return AddRect(cr, rect);
  const Rect centres = rect.inset(radius);
  cairo_arc(cr, centres.right(), centres.bottom(), radius, 0, kTurn / 4);
  cairo_arc(cr, centres.x, centres.bottom(), radius, kTurn / 4, kTurn / 2);
  cairo_arc(cr, centres.x, centres.y, radius, kTurn / 2, kTurn * 3 / 4);
  cairo_arc(cr, centres.right(), centres.y, radius, kTurn * 3 / 4, kTurn);
  cairo_close_path(cr);
}

}  // namespace

std::optional<Shape> ShapeNamed(std::string_view name) {
  for (const auto& [known, shape] : kNames) {
    if (known == name) return shape;
  }
  return std::nullopt;
}

// A 100 by 40 box gives a 40 by 40 square that starts 30 in from the left.
Rect ShapeBounds(Shape shape, const Rect& box) {
  if (shape == Shape::Rect) return box;
  const double side = std::min(box.w, box.h);
  return {box.center().x - side / 2, box.center().y - side / 2, side, side};
}

void TraceShape(cairo_t* cr, Shape shape, const Rect& bounds, double radius) {
  cairo_new_path(cr);
  // Stands after the clearing, so that empty bounds leave an empty path, and before the scaling,
  // since a scale of zero puts a cairo context into an error state.
  if (bounds.empty()) return;
  const SavedState saved(cr);
  // A rectangle is not scaled: its radius is in the caller's units, and uneven scaling would turn
  // the round corners into elliptical ones.
  if (shape != Shape::Rect) {
    cairo_translate(cr, bounds.center().x, bounds.center().y);
    cairo_scale(cr, bounds.w / 2, bounds.h / 2);
  }
  switch (shape) {
    case Shape::Rect:
      return AddRoundedRect(cr, bounds, radius);
    case Shape::Circle:
      return cairo_arc(cr, 0, 0, 1, 0, kTurn);
    case Shape::Ring:
      return AddRing(cr);
    case Shape::Star:
      cairo_translate(cr, 0, 0.08);  // five points reach further up than down
      return AddStar(cr, 5, 0.52);
    case Shape::Sparkle:
      return AddStar(cr, 4, 0.3);
    case Shape::Rays:
      return AddRays(cr);
    case Shape::Dots:
      return AddDots(cr);
    case Shape::Diamond:
      return AddStar(cr, 2, 1);
    case Shape::Tick:
      return AddPolygon(cr, kTick);
    case Shape::Cross:
      // An eighth of a turn keeps the arms inside the square: the corner at (0.3, -1) comes to
      // about (0.92, -0.5).
      return AddPolygon(cr, kPlus, 0.125);
    case Shape::Plus:
      return AddPolygon(cr, kPlus);
    case Shape::Minus:
      return AddPolygon(cr, kMinus);
    case Shape::Up:
      return AddPolygon(cr, kUp);
    case Shape::Down:
      // With y pointing down, positive turns run clockwise, so a quarter turns the upward triangle
      // to the right and three quarters to the left.
      return AddPolygon(cr, kUp, 0.5);
    case Shape::Left:
      return AddPolygon(cr, kUp, 0.75);
    case Shape::Right:
      return AddPolygon(cr, kUp, 0.25);
    case Shape::Back:
      return AddPolygon(cr, kBack);
  }
}

}  // namespace vorn::standin
