// The host's frame manager, and the lookup of frames by name that stands on it.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "host/frame.h"

namespace vorn {

// A dragged frame is centred on its point, or has its top-left corner there and stays on the screen.
enum class DragMode { Centered, Tip };

class IUIFrameMgr {
 public:
  virtual ~IUIFrameMgr() = default;

  // Places the frame of that name, or null, in `ToGlobal_TmpVar`.
  virtual void SetLayoutFrameToGlobal(std::string_view name) = 0;
  // Logs that a frame which must exist doesn't, and answers one on which every operation is harmless.
  virtual Frame* reportMissingFrame(std::string_view name) = 0;
  // Logs a fault in what a layout declares of a frame, such as an id that its handlers can't use.
  virtual void reportLayoutFault(const Frame& frame, std::string_view fault) = 0;

  virtual void frameShow(Frame* frame) = 0;
  virtual void frameHide(Frame* frame) = 0;
  virtual void setCurEditBox(Frame* editBox) = 0;  // null clears the focus
  virtual void ForceUpdateFramePos() = 0;

  // Shows a frame, which then follows the cursor at this offset; and hides it again.
  virtual void UIBeginDrag(std::string_view frame, double dx = 0, double dy = 0,
                           DragMode mode = DragMode::Centered) = 0;
  virtual void UIEndDrag(std::string_view frame) = 0;

  // Measured text widths divided by this are design units.
  virtual double GetScreenScaleY() const = 0;
  virtual double GetScreenWidth() const = 0;
  virtual double GetScreenHeight() const = 0;
  virtual double GetCursorPosX() const = 0;
  virtual double GetCursorPosY() const = 0;

  // The modal frame that is drawn over all others that show, or null when none shows.
  virtual Frame* GetTopModalFrame() const = 0;
};

inline IUIFrameMgr* UIFrameMgr = nullptr;
inline Frame* ToGlobal_TmpVar = nullptr;

inline Frame* GetUIFrame(std::string_view name) {
  UIFrameMgr->SetLayoutFrameToGlobal(name);
  return ToGlobal_TmpVar;
}

// The lookup that may answer null, for walks over frames that one front end lacks.
inline constexpr auto getglobal = GetUIFrame;

namespace detail {
inline void AppendName(std::string& name, std::string_view part) { name += part; }
inline void AppendName(std::string& name, const Frame* frame) { name += frame->GetName(); }
void AppendName(std::string& name, std::integral auto number) { name += std::to_string(number); }
}  // namespace detail

// The frame that must exist under this name. Never null.
inline Frame* Ui(std::string_view name) {
  Frame* frame = getglobal(name);
  return frame ? frame : UIFrameMgr->reportMissingFrame(name);
}

// The same for a name in parts, each a text, a number or a frame: `Ui("ArchiveBtn", 3)`, `Ui(row, "Icon")`.
template <class... Parts>
requires(sizeof...(Parts) > 1) Frame* Ui(const Parts&... parts) {
  std::string name;
  (detail::AppendName(name, parts), ...);
  return Ui(name);
}

}  // namespace vorn
