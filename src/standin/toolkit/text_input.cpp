// The keyboard's side of `Input`: the focused edit box.
#include "standin/toolkit/input.h"
#include "standin/toolkit/utf8.h"
#include "standin/toolkit/widget.h"

namespace vorn::standin {
namespace {

// Steps through the history, where -1 stands for an empty box. With two entries, three steps up
// from -1 give 0, 1 and 1, and two steps down then give 0 and -1.
void Recall(Widget& box, int further) {
  Widget::Editor& editor = box.extras().editor;
  if (editor.history.empty()) return;
  editor.recalled = std::clamp<int>(editor.recalled + further, -1, std::ssize(editor.history) - 1);
  box.SetText(editor.recalled < 0 ? "" : editor.history[editor.recalled]);
}

// Among the boxes of the same parent, in the layout's order and round again.
Widget* NextEditBox(Widget& box) {
  const auto& siblings = box.parent->children;
  const std::size_t position = std::ranges::find(siblings, &box) - siblings.begin();
  for (std::size_t step = 1; step < siblings.size(); ++step) {
    Widget* next = siblings[(position + step) % siblings.size()];
    if (next->kind == Kind::Edit && next->enabled && next->shown()) return next;
  }
  // No other box can take the focus, so it stays: `focus` does nothing for the box that already
  // has it.
  return &box;
}

}  // namespace

std::optional<Rect> Input::focusedRect() const {
  return focused_ ? std::optional(focused_->rect()) : std::nullopt;
}

void Input::focus(Widget* editBox) {
  if (editBox == focused_) return;
  // `focused_` changes before the handler runs, so the handler already finds the new state.
  if (Widget* left = std::exchange(focused_, editBox)) {
    left->extras().editor.composition.clear();
    left->touch();
    left->run(Trigger::FocusLost);
  }
  // The handler for the lost focus may have moved the focus elsewhere; that later choice stands.
  if (!editBox || focused_ != editBox) return;
  editBox->extras().editor.caret = editBox->label.text.size();
  editBox->touch();
  editBox->run(Trigger::FocusGained);
}

void Input::insertText(std::string_view text) {
  if (!focused_) return;
  Widget::Editor& editor = focused_->extras().editor;
  std::string& content = focused_->label.text;
  const std::size_t limit = editor.maxLength;
  // With a limit of 10 and 8 characters present, 2 are let in. The `min` keeps the unsigned
  // difference from wrapping when the content is already over the limit.
  std::string added(FirstCharacters(text, limit - std::min(limit, CountCharacters(content))));
  // Drops line breaks and other control bytes. The byte is taken as unsigned, since the bytes of
  // longer UTF-8 characters would be negative as signed ones and be dropped too.
  std::erase_if(added, [](unsigned char byte) { return byte < ' '; });
  content.insert(editor.caret, added);
  editor.caret += added.size();
  editor.composition.clear();
  focused_->touch();
}

void Input::compose(std::string_view text) {
  if (!focused_ || focused_->extras().editor.password) return;
  focused_->extras().editor.composition = text;
  focused_->touch();
}

bool Input::editKey(std::string_view name) {
  if (!focused_) return false;
  Widget& box = *focused_;
  if (!box.extras().editor.composition.empty()) return true;  // the keys are the input method's

  std::string& text = box.label.text;
  std::size_t& caret = box.extras().editor.caret;
  box.touch();
  // A bound handler replaces the default for Enter and Escape, which is to give up the focus.
  if (name == "Enter" && box.has(Trigger::EnterPressed)) {
    box.run(Trigger::EnterPressed);
  } else if (name == "Escape" && box.has(Trigger::EscapePressed)) {
    box.run(Trigger::EscapePressed);
  } else if (name == "Enter" || name == "Escape") {
    focus(nullptr);
  } else if (name == "Tab") {
    focus(NextEditBox(box));
  } else if (name == "Backspace") {
    // The caret moves back by a whole character first, and its old place becomes the end of what
    // is erased.
    const std::size_t end = std::exchange(caret, PreviousCharacter(text, caret));
    text.erase(caret, end - caret);
  } else if (name == "Delete") {
    text.erase(caret, NextCharacter(text, caret) - caret);
  } else if (name == "Left" || name == "Right") {
    caret = name == "Left" ? PreviousCharacter(text, caret) : NextCharacter(text, caret);
  } else if (name == "Home" || name == "End") {
    caret = name == "Home" ? 0 : text.size();
  } else if (name == "Up" || name == "Down") {
    Recall(box, name == "Up" ? 1 : -1);
  }
  // Unknown keys count as taken too, so while a box has the focus no key is reported as free.
  return true;
}

}  // namespace vorn::standin
