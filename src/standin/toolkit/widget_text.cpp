// A widget's text: its font and measure, a view's paragraphs, and an edit box's history.
#include <fmt/core.h>

#include <cmath>

#include "host/markup.h"
#include "standin/toolkit/markup.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/utf8.h"
#include "standin/toolkit/widget.h"

namespace vorn::standin {
namespace {

// Text lives in one string, label.text, which the rest of this code measures, scrolls, replaces or
// extends. AddText joins paragraphs with newlines and records each one's byte length, so that the
// oldest can be cut from the front. SetText drops those lengths along with the old text. The
// scroll position is a line index, bounded by the line count and the lines that fit.
constexpr double kLineHeightPerSize = 1.35;

// What keeps a chat that runs for hours small.
constexpr std::size_t kMaxParagraphs = 100;
constexpr std::size_t kMaxParagraphCharacters = 2000;
constexpr std::size_t kMaxEditHistory = 20;

}  // namespace

Font Widget::font() const {
  Font sized = label.font;
  // A line height of zero or less means unset. Size 20 then gives 20 * 1.35 = 27.
  if (sized.lineHeight <= 0) sized.lineHeight = std::round(sized.size * kLineHeightPerSize);
  return sized;
}

std::string Widget::displayedText() const {
  if (kind != Kind::Edit) return StripMarkup(label.text);
  // One star per character, not per byte, so multi-byte text doesn't look longer than it is.
  return extras().editor.password ? std::string(CountCharacters(label.text), '*') : label.text;
}

void Widget::SetText(std::string_view text) {
  VORN_VOID_CALL(text);
  if (!change(label.text, text)) return;
  label.firstLine = 0;
  if (!extras_) return;
  extras_->paragraphLengths.clear();
  // The caret is a byte offset, here just past the last byte.
  extras_->editor.caret = label.text.size();
}

int Widget::GetTextLines() const {
  VORN_CALL();
  if (label.text.empty()) return 0;
  return label.wrap ? toolkit.metrics().lineCount(label.text, font(), GetWidth()) : 1;
}

double Widget::GetTextExtentWidth(std::string_view text) const {
  VORN_CALL(text);
  return toolkit.metrics().textWidth(text, font());
}

void Widget::AddText(std::string_view text, Color base) {
  VORN_VOID_CALL(text, base);
  std::deque<std::size_t>& lengths = extras().paragraphLengths;
  // Text that came from SetText has no recorded length, so it is adopted as the first paragraph.
  // Otherwise the cut below would remove the wrong bytes.
  if (lengths.empty() && !label.text.empty()) lengths.push_back(label.text.size());

  // The paragraphs share one text, so each spells out its colours.
  std::string paragraph;
  for (const TextRun& run : ParseMarkup(FirstCharacters(text, kMaxParagraphCharacters))) {
    paragraph.append(ColorCode(run.color.value_or(base))).append(run.text);
  }
  if (!lengths.empty()) label.text += '\n';
  label.text += paragraph;
  lengths.push_back(paragraph.size());
  if (lengths.size() > kMaxParagraphs) {
    // The extra byte is the newline after the paragraph: a first paragraph of 12 bytes takes 13
    // with it.
    label.text.erase(0, lengths.front() + 1);
    lengths.pop_front();
  }
  touch();
}

void Widget::clearHistory() {
  VORN_VOID_CALL();
  if (kind == Kind::Edit) {
    extras().editor.history.clear();
  } else {
    Clear();
  }
}

int Widget::GetAccurateViewLines() const {
  VORN_CALL();
  // Only whole lines count: a height of 100 with lines of 27 gives 3. The minimum of 1 covers a
  // view lower than one line.
  return std::max(static_cast<int>(GetHeight() / font().lineHeight), 1);
}

void Widget::SetDispPos(int line) {
  VORN_VOID_CALL(line);
  // With 30 lines and 10 in view the first line ranges from 0 to 20. Text that fits stays at 0.
  change(label.firstLine, std::clamp(line, 0, std::max(GetTextLines() - GetAccurateViewLines(), 0)));
}

void Widget::AddStringToHistory(std::string_view text) {
  VORN_VOID_CALL(text);
  Editor& editor = extras().editor;
  // The newest entry is at index 0, so the one dropped from the back is the oldest.
  editor.history.emplace_front(text);
  if (editor.history.size() > kMaxEditHistory) editor.history.pop_back();
  editor.recalled = -1;
}

}  // namespace vorn::standin
