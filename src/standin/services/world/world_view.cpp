/*
 * Turns touches, mouse buttons, keys and the wheel into walking, turning, tapping, digging and
 * using, and paints the world with the touch controls over it. A press picks a gesture, a drag may
 * change it, a tick digs when it has been held long enough, and the release acts on the gesture
 * that is left, so one press can't both dig and tap. Walking runs beside this: keys or the pad set
 * a direction, and ticks repeat the step. Each paint or lookup builds a new painter, so it works
 * from the player's present cell.
 */
#include "standin/services/world/world_view.h"

#include <cctype>
#include <cmath>

#include "host/client_backpack.h"
#include "standin/services/archives/snapshots.h"
#include "standin/services/client/stages.h"
#include "standin/services/world/interaction.h"
#include "standin/services/world/player_body.h"
#include "standin/services/world/world_painter.h"

namespace vorn::standin {
namespace {

struct Disc {
  Point centre;
  double radius;

  bool contains(Point at) const { return std::hypot(at.x - centre.x, at.y - centre.y) <= radius; }
  Rect bounds() const { return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}; }
};

constexpr Disc kMovePad{{245, 385}, 88};
constexpr Disc kUseButton{{1182, 457}, 50};
constexpr double kKnobRadius = 30;
constexpr double kDigSeconds = 0.6;
constexpr double kDigBarDelay = 0.15;  // so that a tap shows none
constexpr double kLookSlack = 16;
constexpr double kDragPerTurn = 80;

constexpr std::pair<char, Direction> kWalkKeys[] = {
    {'W', DIR_NEG_Z}, {'A', DIR_NEG_X}, {'S', DIR_POS_Z}, {'D', DIR_POS_X}};

}  // namespace

Interaction& WorldView::interaction() const { return machine().get<Interaction>(); }

void WorldView::start() {
  // The painter is built when the camera is called, so the thumbnail shows that moment and not the
  // start.
  machine().get<SnapshotService>().setCamera([this] { return WorldPainter(machine()).thumbnail(); });
}

void WorldView::loadWorld(const Json& /*saved*/) { machine().toolkit().setBackdrop(this); }

void WorldView::onWorldClosed() {
  // A direction left over from a held key would otherwise go on walking in the next world.
  gesture_ = Gesture::None;
  walking_.reset();
  machine().toolkit().setBackdrop(nullptr);
}

bool WorldView::playable() const {
  return interaction().acceptsInput() && !machine().get<StageService>().minimapEnabled();
}

bool WorldView::hasTouchControls() const {
  return !machine().options().desktop && !machine().get<PlayerBody>().uiHidden();
}

void WorldView::tick(double seconds) {
  if (!machine().world()) return;
  // The sky light depends on the hour alone, so the passing of time needs a repaint just once an
  // hour.
  if (paintedHour_ != ClientCurGame->getGameTimeHour()) {
    paintedHour_ = ClientCurGame->getGameTimeHour();
    machine().toolkit().invalidate();
  }
  // Losing control drops the gesture and the walk for good; a finger or key that is still down
  // doesn't resume them by itself.
  if (!playable()) {
    walking_.reset();
    return setGesture(Gesture::None);
  }
  // The time grows only while walking. What exceeds a step is dropped, so a long tick still makes
  // one step.
  if (walking_ && (stepSeconds_ += seconds) >= machine().get<PlayerBody>().secondsPerStep()) {
    stepSeconds_ = 0;
    interaction().walk(*walking_);
  }
  if (gesture_ != Gesture::Touch) return;
  // The dig bar fills with time, so it needs a repaint without any new input.
  machine().toolkit().invalidate();
  if ((heldSeconds_ += seconds) < kDigSeconds) return;
  // Spent before the dig, so that the next tick doesn't dig again and the release doesn't count as
  // a tap.
  setGesture(Gesture::Spent);
  interaction().dig(WorldPainter(machine()).topCellAt(anchor_));
}

bool WorldView::onKey(std::string_view name, bool down) {
  for (const auto& [key, direction] : kWalkKeys) {
    if (name.size() != 1 || std::toupper(static_cast<unsigned char>(name[0])) != key || !playable()) continue;
    // Letting go of a key stops the walk only if that key still leads it: hold W, press D, let go
    // of W, and the player keeps walking D's way.
    if (down || walking_ == direction) steer(down ? std::optional(direction) : std::nullopt);
    return true;
  }
  return false;
}

void WorldView::steer(std::optional<Direction> direction) {
  // A repeated key or a small move on the pad changes nothing here, so it can't add steps. A new
  // direction steps at once, and the next step waits the full time.
  if (std::exchange(walking_, direction) == direction) return;
  stepSeconds_ = 0;
  machine().toolkit().invalidate();
  if (direction) interaction().walk(*direction);
}

// The middle of the pad keeps the way that the player faces.
void WorldView::steerByPad(Point at) {
  const double dx = at.x - kMovePad.centre.x, dy = at.y - kMovePad.centre.y;
  // Within 15 of the centre the direction would be too shaky to read. Beyond that the longer axis
  // wins, and a tie goes to z.
  if (std::hypot(dx, dy) < kKnobRadius / 2) return steer(machine().get<PlayerBody>().facing());
  if (std::abs(dx) > std::abs(dy)) return steer(dx < 0 ? DIR_NEG_X : DIR_POS_X);
  steer(dy < 0 ? DIR_NEG_Z : DIR_POS_Z);
}

void WorldView::setGesture(Gesture gesture) {
  if (std::exchange(gesture_, gesture) != gesture) machine().toolkit().invalidate();
}

void WorldView::press(Point at, const Mouse& mouse) {
  if (!playable()) return;
  anchor_ = at;
  heldSeconds_ = 0;
  // On a desktop there are no touch controls, so a left press in their places is a press on the
  // world.
  if (mouse.button == MouseButton::Right || (hasTouchControls() && kUseButton.contains(at))) {
    setGesture(Gesture::Use);
  } else if (hasTouchControls() && kMovePad.contains(at)) {
    setGesture(Gesture::Pad);
    steerByPad(at);
  } else {
    setGesture(Gesture::Touch);
  }
}

void WorldView::drag(Point to) {
  if (!playable()) return;
  if (gesture_ == Gesture::Pad) steerByPad(to);
  // Past 16 units the press is no longer a touch, which also stops the dig. The next check follows
  // at once, so one long drag can both become a look and turn the player.
  if (gesture_ == Gesture::Touch && std::hypot(to.x - anchor_.x, to.y - anchor_.y) > kLookSlack) {
    setGesture(Gesture::Look);
  }
  if (gesture_ == Gesture::Look && std::abs(to.x - anchor_.x) >= kDragPerTurn) {
    interaction().turn(to.x > anchor_.x);
    // The next turn is measured from here. One call turns at most once, however far it moved.
    anchor_ = to;
  }
}

void WorldView::release(Point /*at*/, bool /*dragged*/) {
  const Gesture gesture = gesture_;
  setGesture(Gesture::None);
  // Stops the walk even when input is no longer accepted, so this stands before the check.
  if (gesture == Gesture::Pad) steer(std::nullopt);
  if (!playable()) return;
  if (gesture == Gesture::Use) interaction().use();
  if (gesture == Gesture::Touch) {
    // Uses the place where the press began; a small slip of the finger doesn't change the target.
    const BlockPos cell = WorldPainter(machine()).topCellAt(anchor_);
    interaction().tap(cell.x, cell.z);
  }
}

// Steps along the shortcut bar, and round its ends.
void WorldView::wheel(double notches) {
  if (!playable()) return;
  const int slots = ClientBackpack->getGridCount(SHORTCUT_START_INDEX);
  // The remainder lies between -slots and slots, so adding slots below keeps the sum from being
  // negative: with 8 slots, one notch back from 0 gives 7.
  const int step = static_cast<int>(std::fmod(notches, slots));
  CurMainPlayer->setCurShortcut((CurMainPlayer->getCurShortcut() + step + slots) % slots);
}

void WorldView::paint(Canvas& canvas) {
  const WorldPainter painter(machine());
  painter.paint(canvas);
  // When the bar appears it is already a quarter full, 0.15 of 0.6 seconds.
  if (gesture_ == Gesture::Touch && heldSeconds_ > kDigBarDelay) {
    PaintCellBar(canvas, painter.rectOf(painter.topCellAt(anchor_)), "bar.gold", heldSeconds_ / kDigSeconds);
  }
  if (hasTouchControls()) paintTouchControls(canvas);
}

void WorldView::paintTouchControls(Canvas& canvas) const {
  const BlockPos lean = gesture_ == Gesture::Pad && walking_ ? NeighborBlock({}, *walking_) : BlockPos{};
  // 88 - 30 = 58, so the knob at full lean touches the pad's edge from inside.
  const double reach = kMovePad.radius - kKnobRadius;
  const Disc knob{{kMovePad.centre.x + lean.x * reach, kMovePad.centre.y + lean.z * reach}, kKnobRadius};
  canvas.draw(Picture{.rect = kMovePad.bounds(), .texture = "world.pad"});
  constexpr int kArrows = 4;  // a quarter turn apart
  for (int arrow = 0; arrow < kArrows; ++arrow) {
    canvas.draw(
        Picture{.rect = kMovePad.bounds(), .texture = "world.pad.arrow", .angle = arrow * 360.0 / kArrows});
  }
  canvas.draw(Picture{.rect = knob.bounds(), .texture = "world.knob"});
  canvas.draw(Picture{.rect = kUseButton.bounds(),
                      .texture = "world.use",
                      .pose = gesture_ == Gesture::Use ? Pose::Pressed : Pose::Normal});
}

}  // namespace vorn::standin
