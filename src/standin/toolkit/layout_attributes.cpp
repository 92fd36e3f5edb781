/*
 * Turns the words and numbers of a layout's attributes into the fields of a frame. FindAttribute
 * answers a setter from a table, and its caller then hands that setter the frame and the text of
 * the value; BindHandler does the matching work for a trigger and the name of a registered
 * handler. Where two attributes write the same field the later call wins, which is what lets a
 * frame override its template. Texts that the parsers here cannot read end in Reject, whose
 * exception names the value but no place in a file; the loader adds the path and the line.
 */
#include "standin/toolkit/layout_attributes.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "standin/data_files.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

// The words of each list stand in the order of their enumeration.
constexpr std::string_view kKinds[] = {"Frame",  "Texture", "Text",   "Button",    "Check", "Edit",
                                       "Slider", "Bar",     "Scroll", "ModelView", "Lines", "List"};
// FindTrigger casts the index of a word to Trigger, and BindHandler uses a trigger as an index
// into this list, so a new trigger needs its word at the same place as in the enumeration.
constexpr std::string_view kTriggers[] = {
    "Load",         "Show",          "Hide",        "Event",           "Update",
    "Click",        "MouseDown",     "MouseUp",     "MouseDownUpdate", "MouseEnter",
    "MouseLeave",   "MouseMove",     "MouseWheel",  "FocusGained",     "FocusLost",
    "EnterPressed", "EscapePressed", "ValueChanged"};
constexpr std::string_view kAnchors[] = {"topleft", "top",        "topright", "left",       "center",
                                         "right",   "bottomleft", "bottom",   "bottomright"};
constexpr std::string_view kAligns[] = {"left", "center", "right"};
// These are read as the same Align as the horizontal words, so "top" gives the value of "left" and
// "bottom" that of "right".
constexpr std::string_view kVerticalAligns[] = {"top", "center", "bottom"};
constexpr std::string_view kWhens[] = {"always", "checked", "unchecked", "pressed", "hovered"};
constexpr std::string_view kFlags[] = {"false", "true"};
constexpr std::string_view kAxes[] = {"x", "y", "both"};
constexpr std::string_view kLayers[] = {"ground", "hud",    "screen", "bar", "panel", "window", "popup",
                                        "mask",   "dialog", "guide",  "tip", "toast", "cursor"};
// ParseLayer multiplies the index of the word by this, so an addition from 0 to 99 stays below the
// next word's layer.
constexpr int kLayerSpacing = 100;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},          {"cream", {255, 244, 220}}, {"gold", {255, 214, 84}},
    {"muted", {196, 172, 140}}, {"green", {150, 230, 90}},  {"red", {255, 110, 90}},
    {"ink", {74, 46, 24}}};

[[noreturn]] void Reject(std::string_view value, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", value, expected));
}

// The answer is the index of the word cast to T, so the values of T must count up from zero in the
// order of the list. The match is exact, including case and spaces.
template <class T>
std::optional<T> FindWord(std::span<const std::string_view> words, std::string_view word) {
  const auto found = std::ranges::find(words, word);
  return found == words.end() ? std::nullopt : std::optional(static_cast<T>(found - words.begin()));
}

// Throws on an unknown word and names the accepted ones, as in: "up" is not one of x y both.
template <class T>
T Word(std::span<const std::string_view> words, std::string_view word) {
  if (const auto found = FindWord<T>(words, word)) return *found;
  std::string choices = "one of";
  for (const std::string_view choice : words) choices.append(" ").append(choice);
  Reject(word, choices);
}

// "false" has index 0 and "true" index 1, which the cast to bool turns into the flag itself. "1"
// or "yes" is rejected.
bool Flag(std::string_view value) { return Word<bool>(kFlags, value); }

// Reads exactly N numbers. Spaces before a number are skipped, but whatever follows the last one,
// even a space, makes the text invalid: for N = 2, "4 8" gives 4 and 8, while "4", "4 8 2" and "4
// 8 " throw.
template <std::size_t N>
std::array<double, N> Numbers(std::string_view text) {
  std::array<double, N> numbers{};
  const char *at = text.data(), *end = at + text.size();
  bool valid = true;
  for (double& number : numbers) {
    while (at != end && *at == ' ') ++at;
    const auto parsed = std::from_chars(at, end, number);
    // A missing number and one that does not fit a double both show in `ec`. The failure is only
    // noted here, so that the message after the loop can quote the whole text.
    valid = valid && parsed.ec == std::errc();
    at = parsed.ptr;
  }
  if (!valid || at != end) Reject(text, N == 1 ? "a number" : fmt::format("{} numbers", N));
  return numbers;
}

double Number(std::string_view text) { return Numbers<1>(text)[0]; }

// The names are tried first; any other text goes to ParseColor.
Color NamedColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == value) return color;
  }
  return ParseColor(value);
}

// A size or an anchor takes the place of a template's `fill`.
Widget::Placement& Placed(Widget& widget) {
  // This makes the order of attributes matter: "fill" followed by "size" leaves no fill, while
  // "size" followed by "fill" has both set.
  widget.placement.fill.reset();
  return widget.placement;
}

void SetSize(Widget& widget, std::string_view value) {
  const auto [width, height] = Numbers<2>(value);
  Placed(widget).size = {width, height};
}

void SetFill(Widget& widget, std::string_view value) {
  // A value without a space is one inset for the four sides, so "8" becomes 8, 8, 8, 8. With a
  // space it must hold four numbers: left, top, right and bottom.
  if (value.find(' ') == std::string_view::npos) {
    const double all = Number(value);
    widget.placement.fill = {all, all, all, all};
  } else {
    const auto [left, top, right, bottom] = Numbers<4>(value);
    widget.placement.fill = {left, top, right, bottom};
  }
}

void SetLayer(Widget& widget, std::string_view value) { widget.layer = ParseLayer(value); }

void SetRegion(Widget& widget, std::string_view value) {
  const auto [x, y, width, height] = Numbers<4>(value);
  widget.look.region = {x, y, width, height};
}

// Replaces the whole scroller, as "swipe" does, so the later of the two attributes decides. "x"
// scrolls along x alone, and "both" passes both comparisons.
void SetAxis(Widget& widget, std::string_view value) {
  const std::string_view axis = kAxes[Word<int>(kAxes, value)];
  widget.extras().scroller = {.alongX = axis != "y", .alongY = axis != "x"};
}

void SetAnchors(Widget& widget, std::string_view value) {
  std::vector<Point>& anchors = widget.extras().stage.anchors;
  // Without this, a frame's own points would be added to those that its template has set.
  anchors.clear();
  for (std::size_t start = 0; start < value.size();) {
    // At the last point `find` answers npos, and the minimum turns that into the end of the text.
    // "1 2,3 4" gives the parts "1 2" and "3 4"; a comma at the very end adds no point.
    const std::size_t comma = std::min(value.find(',', start), value.size());
    anchors.push_back(ParsePoint(value.substr(start, comma - start)));
    start = comma + 1;
  }
}

using V = std::string_view;
// A setter must not hold on to the view it is given, because the loader may pass text from a
// buffer that it overwrites for the next value. The lambdas capture nothing, which is what allows
// them to become plain function pointers.
constexpr std::pair<std::string_view, AttributeSetter> kAttributes[] = {
    {"size", SetSize},
    {"at", [](Widget& w, V v) { Placed(w).offset = ParsePoint(v); }},
    {"anchor", [](Widget& w, V v) { Placed(w).point = Word<Anchor>(kAnchors, v); }},
    {"to", [](Widget& w, V v) { Placed(w).relativePoint = Word<Anchor>(kAnchors, v); }},
    {"fill", SetFill},
    {"hidden", [](Widget& w, V v) { w.visible = !Flag(v); }},
    {"layer", SetLayer},
    {"modal", [](Widget& w, V v) { w.modal = Flag(v); }},
    {"dim", [](Widget& w, V v) { w.dim = Flag(v); }},
    {"solid", [](Widget& w, V v) { w.solid = Flag(v); }},
    {"clip", [](Widget& w, V v) { w.clips = Flag(v); }},
    {"id", [](Widget& w, V v) { w.clientId = ParseInteger(v); }},

    {"style", [](Widget& w, V v) { w.look.texture = v; }},
    {"texture", [](Widget& w, V v) { w.look.texture = v; }},
    {"uv", SetRegion},
    {"tint", [](Widget& w, V v) { w.look.tint = NamedColor(v); }},
    {"alpha", [](Widget& w, V v) { w.look.alpha = Number(v); }},
    {"angle", [](Widget& w, V v) { w.look.angle = Number(v); }},
    {"gray", [](Widget& w, V v) { w.look.gray = Flag(v); }},
    {"when", [](Widget& w, V v) { w.look.when = Word<When>(kWhens, v); }},

    {"text", [](Widget& w, V v) { w.label.text = v; }},
    {"font", [](Widget& w, V v) { w.label.font.size = Number(v); }},
    {"lineHeight", [](Widget& w, V v) { w.label.font.lineHeight = Number(v); }},
    {"bold", [](Widget& w, V v) { w.label.font.bold = Flag(v); }},
    {"outline", [](Widget& w, V v) { w.label.font.outline = Flag(v); }},
    {"color", [](Widget& w, V v) { w.label.color = NamedColor(v); }},
    {"align", [](Widget& w, V v) { w.label.align = Word<Align>(kAligns, v); }},
    {"valign", [](Widget& w, V v) { w.label.valign = Word<Align>(kVerticalAligns, v); }},
    {"wrap", [](Widget& w, V v) { w.label.wrap = Flag(v); }},

    {"disabled", [](Widget& w, V v) { w.enabled = !Flag(v); }},
    {"checked", [](Widget& w, V v) { w.checked = Flag(v); }},
    {"flip", [](Widget& w, V v) { w.flips = Flag(v); }},

    {"hint", [](Widget& w, V v) { w.extras().editor.hint = v; }},
    {"maxLength", [](Widget& w, V v) { w.extras().editor.maxLength = ParseInteger(v); }},
    {"password", [](Widget& w, V v) { w.extras().editor.password = Flag(v); }},
    {"padding", [](Widget& w, V v) { w.extras().editor.padding = Number(v); }},
    {"autofocus",
     [](Widget& w, V v) {
       if (Flag(v)) w.toolkit.focusWhenShown(w);
     }},

    {"min", [](Widget& w, V v) { w.extras().gauge.min = Number(v); }},
    {"max", [](Widget& w, V v) { w.extras().gauge.max = Number(v); }},
    {"value", [](Widget& w, V v) { w.extras().gauge.drawnValue = w.extras().gauge.value = Number(v); }},
    {"valueStep", [](Widget& w, V v) { w.extras().gauge.step = Number(v); }},
    {"vertical", [](Widget& w, V v) { w.extras().gauge.vertical = Flag(v); }},
    {"bar", [](Widget& w, V v) { w.extras().gauge.bar = v; }},
    {"thumb", [](Widget& w, V v) { w.extras().gauge.thumb = v; }},
    {"thumbSize", [](Widget& w, V v) { w.extras().gauge.thumbSize = Number(v); }},

    {"axis", SetAxis},
    {"scrollBar", [](Widget& w, V v) { w.extras().scrollBar = v; }},
    {"swipe", [](Widget& w, V v) { w.extras().scroller = {true, false, Number(v)}; }},

    {"portrait", [](Widget& w, V v) { w.extras().stage.portraitSize = Number(v); }},
    {"anchors", SetAnchors},

    {"origin", [](Widget& w, V v) { w.extras().diagram.origin = ParsePoint(v); }},
    {"cell", [](Widget& w, V v) { w.extras().diagram.cell = ParsePoint(v); }},
};

// Tells whether a trigger can provide the argument that a handler takes. The mouse case compares
// by the order of the enumeration, so a trigger placed between Click and MouseWheel there counts
// as one that brings a mouse argument. MouseUp and MouseDownUpdate fit handlers of either the
// seconds or the mouse shape.
bool Supplies(Trigger trigger, Handler::Argument argument) {
  switch (argument) {
    case Handler::Argument::None:
      return true;
    case Handler::Argument::Seconds:
      return trigger == Trigger::Update || trigger == Trigger::MouseDownUpdate || trigger == Trigger::MouseUp;
    case Handler::Argument::Event:
      return trigger == Trigger::Event;
    case Handler::Argument::Mouse:
      return trigger >= Trigger::Click && trigger <= Trigger::MouseWheel;
  }
  return false;
}

}  // namespace

AttributeSetter FindAttribute(std::string_view name) {
  // Built on the first call and shared from then on. Its keys are views of string literals, so
  // they stay valid.
  static const std::unordered_map<std::string_view, AttributeSetter> byName(std::begin(kAttributes),
                                                                            std::end(kAttributes));
  return ValueIn(byName, name);
}

std::optional<Kind> FindKind(std::string_view element) { return FindWord<Kind>(kKinds, element); }

std::optional<Trigger> FindTrigger(std::string_view name) { return FindWord<Trigger>(kTriggers, name); }

void BindHandler(Widget& widget, Trigger trigger, std::string_view handler, const Registry& registry) {
  const Handler* found = registry.findHandler(handler);
  if (!found) Reject(handler, "a registered handler");
  if (!Supplies(trigger, found->argument)) {
    Reject(handler, fmt::format("of a shape that fits {}", kTriggers[static_cast<int>(trigger)]));
  }
  // One slot for each trigger: a second binding replaces the first, so a frame's handler takes the
  // place of its template's. The slot holds the registry's pointer, not a copy of the handler.
  widget.handlers[static_cast<int>(trigger)] = found;
}

// The whole text must be the number. Spaces, a leading plus, a fraction and a value outside the
// range of int are rejected.
int ParseInteger(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end) Reject(text, "a whole number");
  return number;
}

Point ParsePoint(std::string_view text) {
  const auto [x, y] = Numbers<2>(text);
  return {x, y};
}

// "popup+5" gives 6 * 100 + 5 = 605, since "popup" has index 6, and plain "popup" gives 600.
// Without a plus, `substr(0, npos)` is the whole text.
int ParseLayer(std::string_view text) {
  const std::size_t plus = text.find('+');
  const int above = plus == std::string_view::npos ? 0 : ParseInteger(text.substr(plus + 1));
  return Word<int>(kLayers, text.substr(0, plus)) * kLayerSpacing + above;
}

}  // namespace vorn::standin
