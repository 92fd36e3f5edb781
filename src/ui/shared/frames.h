// Shorthands for what every screen does with frames.
#pragma once

#include <string_view>

#include "host/ui_frame_mgr.h"

namespace vorn {

// The update period of most frames, in seconds.
inline constexpr double kTickSeconds = 0.05;

inline bool IsShown(std::string_view name) { return Ui(name)->IsShown(); }

// Each takes one or more names, and acts on them in order.
template <class... Names>
void Show(const Names&... names) {
  (Ui(names)->Show(), ...);
}

template <class... Names>
void Hide(const Names&... names) {
  (Ui(names)->Hide(), ...);
}

// Hides the frames of a list of names, passing over those that this front end doesn't have.
template <class Names>
void HideDeclared(const Names& names) {
  for (const std::string_view name : names) {
    if (Frame* frame = getglobal(name)) frame->Hide();
  }
}

template <class... Events>
void RegisterEvents(Frame* frame, Events... events) {
  (frame->RegisterEvent(events), ...);
}

// Puts a frame's top-left corner at an offset from that of another; null is its parent.
inline void PlaceAt(Frame* frame, const Frame* within, double x, double y) {
  frame->SetPoint(Anchor::TopLeft, within, Anchor::TopLeft, x, y);
}

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace vorn
