// A widget that the host's layouts declare. One interface serves every kind; an operation that means
// nothing for a frame's kind has no visible effect. Lengths are in design units, and y grows downward.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/event_id.h"
#include "host/types.h"

namespace vorn {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class LayoutFrame {
 public:
  virtual ~LayoutFrame() = default;

  virtual const std::string& GetName() const = 0;
  virtual LayoutFrame* GetParentFrame() const = 0;
  virtual const std::string& GetParent() const = 0;  // the parent's name

  virtual void setUpdateTime(double seconds) = 0;
  virtual void RegisterEvent(EventId event) = 0;

  // Visibility. `Show` always runs the show handler; `Hide` runs the hide handler only if the frame's
  // own flag was set. `IsShown` holds when the frame and all its ancestors are shown.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  void SetShown(bool shown) { shown ? Show() : Hide(); }

  // Geometry, valid also while hidden. A frame has one anchor; a null `relative` is its parent.
  virtual void SetPoint(Anchor point, const LayoutFrame* relative, Anchor relativePoint, double x,
                        double y) = 0;
  virtual void SetSize(double width, double height) = 0;
  void SetWidth(double width) { SetSize(width, GetHeight()); }
  void SetHeight(double height) { SetSize(GetWidth(), height); }
  virtual double GetWidth() const = 0;
  virtual double GetHeight() const = 0;
  virtual double GetRealLeft() const = 0;
  virtual double GetRealTop() const = 0;
  virtual double GetRealRight() const = 0;
  virtual double GetRealBottom() const = 0;
  double GetRealWidth() const { return GetRealRight() - GetRealLeft(); }
  double GetRealHeight() const { return GetRealBottom() - GetRealTop(); }

  // Slides the frame this far towards a side. A slide that is under way is first brought to its end.
  virtual void MoveFrame(Anchor towards, double seconds, double distance) = 0;
  virtual void EndMoveFrame() = 0;  // stops it where it is

  // Text. "#cRRGGBB" switches the colour, and "#n" goes back to the base colour.
  virtual void SetText(std::string_view text) = 0;
  void SetText(std::int64_t number) { SetText(std::to_string(number)); }
  void SetText(std::string_view text, Color base) {
    SetText(text);
    SetTextColor(base);
  }
  virtual const std::string& GetText() const = 0;
  virtual void SetTextColor(Color color) = 0;
  virtual void Clear() = 0;
  virtual int GetTextLines() const = 0;
  virtual double GetTextExtentWidth(std::string_view text) const = 0;  // on one line, in this frame's font

  // Text views: paragraphs added one by one, and shown from a first line.
  virtual void AddText(std::string_view text, Color base) = 0;
  virtual void clearHistory() = 0;
  virtual int GetAccurateViewLines() const = 0;
  virtual int GetStartDispPos() const = 0;
  virtual void SetDispPos(int line) = 0;
  void ScrollDown() { SetDispPos(GetStartDispPos() + 1); }

  // Edit boxes. The default text shows, dimmed, while the box is empty.
  virtual void SetDefaultText(std::string_view text) = 0;
  virtual const std::string& GetDefaultText() const = 0;
  virtual const std::string& GetPassWord() const = 0;
  virtual void AddStringToHistory(std::string_view text) = 0;

  // Pictures.
  virtual void SetTexture(std::string_view path) = 0;
  virtual void SetTextureHuires(IconHandle icon) = 0;
  virtual void SetTexUV(const TexRect& region) = 0;
  virtual void SetColor(Color tint) = 0;
  virtual void SetGray(bool gray) = 0;
  virtual void SetBlendAlpha(double alpha) = 0;  // 0 to 1; also applies to the children
  virtual double GetBlendAlpha() const = 0;
  virtual void SetAngle(double degrees) = 0;
  virtual double GetAngle() const = 0;
  virtual void SetUVAnimation(int intervalMs, bool loop) = 0;
  virtual void setMask(std::string_view path) = 0;
  virtual void SetOverlay(bool on) = 0;

  // Buttons.
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
  virtual void SetChecked(bool checked) = 0;
  void Checked() { SetChecked(true); }
  void DisChecked() { SetChecked(false); }
  virtual bool IsChecked() const = 0;
  virtual void ClearPushState() = 0;

  // Sliders and bars. A change of a slider's value runs its value handler.
  virtual void SetValue(double value) = 0;
  virtual void SetCurValue(double value, bool atOnce) = 0;  // otherwise the bar glides there
  virtual void SetCurValue(double value, bool atOnce, double delay,
                           double secondsPerBar) = 0;  // of the glide
  virtual void ShowSpecialIcon(bool special) = 0;      // in place of the bar's usual one
  virtual double GetValue() const = 0;
  virtual void SetMinValue(double value) = 0;
  virtual void SetMaxValue(double value) = 0;
  virtual double GetMaxValue() const = 0;
  virtual void SetValueStep(double step) = 0;

  // Scroll boxes. The offset is that of the plane: 0 at the top, negative further down.
  virtual void setCurOffsetX(double offset) = 0;
  virtual void setCurOffsety(double offset) = 0;
  virtual void resetOffsetPos() = 0;
  virtual void setDealMsg(bool takesTouches) = 0;
  virtual double getCanMoveTopDistance() const = 0;  // how much lies out of sight on that side
  virtual double getCanMoveLeftDistance() const = 0;
  virtual double getCanMoveBottomDistance() const = 0;
  virtual double getCanMoveRightDistance() const = 0;

  // Grouped lists. Groups and rows count from 0. The filter is a callback that takes both and answers whether
  // the row is listed; `Resize` consults it.
  virtual void Resize(int group, int count) = 0;
  virtual LayoutFrame* GetItemFrame(int group, int row) const = 0;  // null beyond what the list can hold
  virtual bool IsGroupOpen(int group) const = 0;
  virtual void ToggleGroupOpen(int group) = 0;
  virtual void SetFilterFunc(std::string_view callback) = 0;
  virtual void SetViewPos(double position) = 0;
  virtual double GetTotalHeight() const = 0;

  // Line canvases, which join the centres of the cells of a grid.
  virtual void AddLine(int fromColumn, int fromRow, int toColumn, int toRow, Color color) = 0;
  virtual void clearLine() = 0;

  // Model views. Actors stand in numbered slots; a view of one actor uses slot 0.
  virtual void setBackground(std::string_view model) = 0;
  virtual void addBackgroundEffect(std::string_view effect, Vec3 position) = 0;
  virtual void setCameraLookAt(Vec3 eye, Vec3 target) = 0;
  virtual void setCameraFov(double degrees) = 0;
  virtual void setCameraWidthFov(double degrees) = 0;
  virtual void setRotateAngle(double degrees) = 0;
  virtual void setRotateSpeed(double degreesPerSecond) = 0;
  virtual void setActorPosition(Vec3 position, int slot = 0) = 0;
  virtual void setActorScale(Vec3 scale, int slot = 0) = 0;
  virtual void setActorCollide(bool collides, int slot) = 0;
  virtual void bindActorToAnchor(int anchor, int slot) = 0;
  virtual void playActorAnim(int animation, int slot = 0) = 0;
  virtual void playEffect(int effect, int slot = 0) = 0;
  virtual void stopEffect(int effect, int slot = 0) = 0;
  virtual int getActorOnScreenPoint(double x, double y) const = 0;  // the slot, or -1

  // Scratch data for the handlers.
  virtual void SetClientID(int id) = 0;
  virtual int GetClientID() const = 0;
  virtual void SetClientString(std::string_view text) = 0;
  virtual const std::string& GetClientString() const = 0;
  virtual void SetClientUserData(int slot, int value) = 0;  // slots 0 to 2
  virtual int GetClientUserData(int slot) const = 0;
  virtual void SetClientUserDataLL(int slot, std::int64_t value) = 0;  // slot 0
  virtual std::int64_t GetClientUserDataLL(int slot) const = 0;
};

using Frame = LayoutFrame;

}  // namespace vorn
