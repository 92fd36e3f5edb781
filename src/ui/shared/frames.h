// Shorthands for what every screen does with frames.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/lookup.h"
#include "host/ui_frame_mgr.h"

namespace vorn {

// The update period of most frames, in seconds, and of the few that tick at half that pace.
inline constexpr double kTickSeconds = 0.05;
inline constexpr double kSlowTickSeconds = 0.1;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr double kFullTurn = 360;  // degrees

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};

// The id that a layout gives a frame, when it lies from `first` to `last`. Any other is a fault of the
// layout: it is logged, and answers nothing.
inline std::optional<int> LayoutId(const Frame* frame, int first, int last) {
  const int id = frame->GetClientID();
  if (id >= first && id <= last) return id;
  UIFrameMgr->reportLayoutFault(*frame, "has the id " + std::to_string(id) + ", not one from " +
                                            std::to_string(first) + " to " + std::to_string(last));
  return std::nullopt;
}

// A frame on which every operation is harmless, to stand where a faulty layout left one out.
Frame* InertFrame();

inline bool IsShown(std::string_view name) { return Ui(name)->IsShown(); }

// The same for a frame that this front end may lack.
inline bool IsDeclaredAndShown(std::string_view name) {
  const Frame* frame = getglobal(name);
  return frame && frame->IsShown();
}

// Each takes one or more names, and acts on them in order.
template <class... Names>
void Show(const Names&... names) {
  (Ui(names)->Show(), ...);
}

template <class... Names>
void Hide(const Names&... names) {
  (Ui(names)->Hide(), ...);
}

inline void Toggle(std::string_view name) { Ui(name)->SetShown(!IsShown(name)); }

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

// How much of a bar is filled. A bar that can hold nothing is empty.
constexpr double Share(double part, double whole) {
  return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

// Enables a button, or disables it and greys its face.
inline void SetUsable(Frame* button, bool usable) {
  button->SetEnabled(usable);
  Ui(button, "Normal")->SetGray(!usable);
}

// Shows one of a tab's two faces.
inline void ShowTabFace(const Frame* tab, bool chosen) {
  Ui(tab, "Checked")->SetShown(chosen);
  Ui(tab, "Normal")->SetShown(!chosen);
}

inline constexpr int kEffectIntervalMs = 100;

// Each shows an animated picture and starts it.
inline void PlayOnce(Frame* effect, int intervalMs = kEffectIntervalMs) {
  effect->Show();
  effect->SetUVAnimation(intervalMs, false);
}

inline void PlayLooping(Frame* effect, int intervalMs = kEffectIntervalMs) {
  effect->Show();
  effect->SetUVAnimation(intervalMs, true);
}

// One tick of the glow that turns behind a reward.
inline void TurnHalo(Frame* halo) {
  constexpr double kDegreesPerTick = 5;
  const double angle = halo->GetAngle() + kDegreesPerTick;
  halo->SetAngle(angle > kFullTurn ? angle - kFullTurn : angle);
}

// A region of a texture, for tables of looks.
struct Picture {
  std::string_view texture;
  TexRect region;
};

inline void SetPicture(Frame* frame, const Picture& picture) {
  frame->SetTexture(picture.texture);
  frame->SetTexUV(picture.region);
}

// Gives a text view a new text, and makes it forget the earlier ones.
inline void ReplaceText(Frame* view, std::string_view text) {
  view->clearHistory();
  view->SetText(text);
}
inline void ReplaceText(Frame* view, std::string_view text, Color base) {
  view->clearHistory();
  view->SetText(text, base);
}

// How wide a label's text is, in design units.
inline double TextWidth(const Frame* label) {
  return label->GetTextExtentWidth(label->GetText()) / UIFrameMgr->GetScreenScaleY();
}

inline bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

// What the player typed into an edit box, or else what the box proposes.
inline std::string TextOrDefault(const Frame* editBox) {
  return IsBlank(editBox->GetText()) ? editBox->GetDefaultText() : editBox->GetText();
}

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace vorn
