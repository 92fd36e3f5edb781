// The world behind the frames, and the touches and keys by which it is played.
#pragma once

#include <optional>

#include "host/blocks.h"
#include "standin/service.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {

class Interaction;

class WorldView final : public Backdrop, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  bool onKey(std::string_view name, bool down) override;
  void loadWorld(const Json& saved) override;
  void onWorldClosed() override;

  void paint(Canvas& canvas) override;
  void press(Point at, const Mouse& mouse) override;
  void drag(Point to) override;
  void release(Point at, bool dragged) override;
  void wheel(double notches) override;

 private:
  // A press on the world begins as a touch, and becomes a look when it moves or is spent once it has dug.
  enum class Gesture { None, Pad, Use, Touch, Look, Spent };

  bool playable() const;
  bool hasTouchControls() const;
  void steer(std::optional<Direction> direction);
  void steerByPad(Point at);
  void setGesture(Gesture gesture);
  void paintTouchControls(Canvas& canvas) const;
  Interaction& interaction() const;

  Gesture gesture_ = Gesture::None;
  Point anchor_;  // where the press began, or where it last turned the player
  double heldSeconds_ = 0;
  std::optional<Direction> walking_;
  double stepSeconds_ = 0;
  int paintedHour_ = -1;
};

}  // namespace vorn::standin
