/*
 * Turns a text and its setting into a Pango layout with its lines, and keeps the result in a cache
 * so that the same request is shaped once while it stays there. On a miss, the bytes are first
 * made printable, then colours and emoji runs are attached by byte offset, then the width and
 * wrapping are set, and the lines are read last. The Pango context and the text font are made
 * together at the first miss and shared by later ones.
 */
#include "standin/display/typesetter.h"

#include <pango/pangocairo.h>

#include <string>

#include "standin/toolkit/markup.h"

namespace vorn::standin {
namespace {

using Attributes = std::unique_ptr<PangoAttrList, FreeWith<pango_attr_list_unref>>;
using Description = std::unique_ptr<PangoFontDescription, FreeWith<pango_font_description_free>>;

constexpr const char* kTextFamily = "WenQuanYi Micro Hei";
constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr std::size_t kMaxWordBytes = 2000;
// 1e6 units come to 1.024e9 in Pango's counting, below the int limit of about 2.147e9.
constexpr double kMaxWidth = 1e6;  // Pango counts in 1024ths, in an int
constexpr std::size_t kShapedBytesPerByte = 64;

// Appends as many bytes as it is given, all of them fit to be drawn.
void AppendPrintable(std::string& out, std::string_view text, bool keepNewlines) {
  while (!text.empty()) {
    const char* end = nullptr;
    // Validation stops at the first bad or zero byte. One byte is put in for it and the scan
    // resumes after it, so offsets hold: "ab", 0xFF, "c" gives "ab?c".
    g_utf8_validate_len(text.data(), text.size(), &end);
    const std::size_t valid = end - text.data();
    for (const char byte : text.substr(0, valid)) {
      out += g_ascii_iscntrl(byte) && !(keepNewlines && byte == '\n') ? ' ' : byte;
    }
    // This must come before `end` is read, since here it points past the last byte of the view.
    if (valid == text.size()) return;
    out += *end == '\0' ? ' ' : '?';
    text.remove_prefix(valid + 1);
  }
}

// Offsets are in bytes, with `to` excluded. The list takes ownership of the attribute.
void AddAttribute(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t from, std::size_t to) {
  attribute->start_index = static_cast<guint>(from);
  attribute->end_index = static_cast<guint>(to);
  pango_attr_list_insert(attributes, attribute);
}

PangoAttribute* NewColor(Color color) {
  // Spreads a byte over 16 bits: 255 * 257 = 65535.
  constexpr int kTo16Bits = 257;
  return pango_attr_foreground_new(color.r * kTo16Bits, color.g * kTo16Bits, color.b * kTo16Bits);
}

// Asks the emoji font for what the text font lacks, so that symbols don't depend on which other fonts are
// installed. Naming both families for the whole text won't do: the emoji font would get digits and spaces.
void AddEmojiRuns(PangoAttrList* attributes, const std::string& text, PangoFont* textFont) {
  constexpr gunichar kJoiner = 0x200D, kAsEmoji = 0xFE0F;
  const char* const start = text.c_str();
  const char* run = nullptr;
  gunichar previous = 0;
  // The loop runs on to the terminating zero, so that a run reaching the end of the text is closed
  // too.
  for (const char* at = start;; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    // Testing for zero first keeps the look at the next character from reading past the
    // terminator.
    const bool emoji = character != 0 && character != '\n' &&
                       (!pango_font_has_char(textFont, character) || character == kJoiner ||
                        previous == kJoiner || g_utf8_get_char(g_utf8_next_char(at)) == kAsEmoji);
    // If the font lacks a four-byte emoji in "a", emoji, "b", the run opens at byte 1 and closes
    // at byte 5.
    if (emoji && !run) run = at;
    if (!emoji && run)
      AddAttribute(attributes, pango_attr_family_new(kEmojiFamily), std::exchange(run, nullptr) - start,
                   at - start);
    if (character == 0) break;
    previous = character;
  }
}

void SetText(PangoLayout* layout, std::string_view text, const Setting& setting, PangoFont* textFont) {
  const Attributes attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
  std::string printable;
  for (const TextRun& run : setting.markup ? ParseMarkup(text) : std::vector<TextRun>{{text}}) {
    // Offsets are taken in the output, because markup can make it shorter than the input.
    const std::size_t from = printable.size();
    AppendPrintable(printable, run.text, setting.flow == Setting::Flow::Wrap);
    if (run.color) AddAttribute(attributes.get(), NewColor(*run.color), from, printable.size());
  }
  if (textFont) AddEmojiRuns(attributes.get(), printable, textFont);
  pango_layout_set_text(layout, printable.data(), static_cast<int>(printable.size()));
  pango_layout_set_attributes(layout, attributes.get());
}

Description Describe(const Font& font) {
  Description description(pango_font_description_new());
  pango_font_description_set_family_static(description.get(), kTextFamily);
  // An absolute size isn't affected by the screen's resolution. Sizes below 1 are raised to 1.
  pango_font_description_set_absolute_size(description.get(), std::max(font.size, 1.0) * PANGO_SCALE);
  pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return description;
}

// Looking for a place to break such a word takes time that grows with the square of its length.
bool HasEndlessWord(std::string_view text) {
  // Bytes are counted, not characters: 667 Chinese characters of three bytes, with no space, make
  // 2001 and pass the limit.
  std::size_t length = 0;
  return std::ranges::any_of(text, [&](char byte) {
    length = byte == ' ' || byte == '\n' ? 0 : length + 1;
    return length > kMaxWordBytes;
  });
}

void SetFlow(PangoLayout* layout, const Setting& setting) {
  pango_layout_set_auto_dir(layout, false);
  pango_layout_set_single_paragraph_mode(layout, setting.flow != Setting::Flow::Wrap);
  // With no width set, Pango neither wraps nor shortens the line.
  if (setting.flow == Setting::Flow::OneLine) return;
  // A hair wider, so that a text given its own measured width still fits after rounding.
  pango_layout_set_width(layout, pango_units_from_double(std::clamp(setting.width, 1.0, kMaxWidth)) + 2);
  // Reads the text back from the layout, so `SetText` has to run first.
  pango_layout_set_wrap(
      layout, HasEndlessWord(pango_layout_get_text(layout)) ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
  if (setting.flow == Setting::Flow::Ellipsis) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
}

}  // namespace

double LineWidth(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return FromPango(logical.width);
}

std::shared_ptr<const ShapedText> Typesetter::shape(std::string_view text, const Setting& setting) {
  // The cut may split a character; each byte left of it is then drawn as "?". Cutting before the
  // key is made lets texts with the same beginning share an entry.
  text = text.substr(0, setting.flow == Setting::Flow::Wrap ? kMaxTextBytes : kMaxLineBytes);
  key_.reset(text, setting.font.size, setting.font.bold, setting.markup, setting.flow, setting.width);
  if (const auto* known = shaped_.find(key_)) return *known;

  auto shaped = std::make_shared<ShapedText>();
  // `context()` also loads `textFont_`, so it must be called before `SetText` gets that font.
  PangoLayout* layout = pango_layout_new(context());
  shaped->layout.reset(layout);
  pango_layout_set_font_description(layout, Describe(setting.font).get());
  SetText(layout, text, setting, textFont_.get());
  SetFlow(layout, setting);
  // Asking for the lines makes Pango lay out the text, so every setting must be in place. The
  // lines belong to the layout and are valid only while it lives unchanged.
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    shaped->lines.push_back(static_cast<PangoLayoutLine*>(line->data));
  }
  return shaped_.put(key_, std::move(shaped), text.size() * kShapedBytesPerByte);
}

PangoContext* Typesetter::context() {
  if (context_) return context_.get();
  context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  pango_context_set_language(context_.get(), pango_language_from_string("zh-cn"));
  // Unrounded positions, with hinting off below, let widths grow in proportion to the scale.
  pango_context_set_round_glyph_positions(context_.get(), false);
  const std::unique_ptr<cairo_font_options_t, FreeWith<cairo_font_options_destroy>> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  // Serves to tell which characters the text font has, so the default size and weight will do.
  textFont_.reset(pango_context_load_font(context_.get(), Describe({}).get()));
  return context_.get();
}

}  // namespace vorn::standin
