// The window: SDL's events go to the toolkit, real time to the machine, and drawings to the screen.
#include "standin/display/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "standin/display/display.h"
#include "standin/display/drawing.h"
#include "standin/display/viewport.h"
#include "standin/machine.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kMaxCatchUpSeconds = 0.25;  // after a stall or a sleep the game doesn't race ahead
constexpr Seconds kMinFrameTime{1.0 / 120};

constexpr std::pair<SDL_Keycode, std::string_view> kKeyNames[] = {
    {SDLK_RETURN, "Enter"},
    {SDLK_KP_ENTER, "Enter"},
    {SDLK_ESCAPE, "Escape"},
    {SDLK_AC_BACK, "Escape"},
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_DELETE, "Delete"},
    {SDLK_LEFT, "Left"},
    {SDLK_RIGHT, "Right"},
    {SDLK_UP, "Up"},
    {SDLK_DOWN, "Down"},
    {SDLK_HOME, "Home"},
    {SDLK_END, "End"},
    {SDLK_TAB, "Tab"},
    {SDLK_SPACE, "Space"},
    {SDLK_LSHIFT, "Shift"},
    {SDLK_RSHIFT, "Shift"},
    {SDLK_SLASH, "/"},
};

// Empty for a key that the game doesn't know.
std::string KeyName(SDL_Keycode key) {
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return std::string(name);
  }
  const bool plain = (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) ||
                     (key >= SDLK_F1 && key <= SDLK_F12);
  return plain ? SDL_GetKeyName(key) : "";
}

bool RepeatsWhenHeld(SDL_Keycode key) {
  return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

// SDL's video system, for as long as the object lives.
class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_Init(SDL_INIT_VIDEO);
  }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // With no screen, SDL falls back on a driver that shows nothing, and reports success.
  bool visible() const {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
  }
};

// Once it has found a screen it stays up until the window has closed: an X server resets when its last client
// leaves, and turns away one that comes straight back. It is never taken down on the way out of the program,
// where the X library sends it when the server goes away: SDL, shut down in the middle of its own call, hangs
// or frees twice.
std::optional<Video>& TheVideo() {
  static auto* const video = new std::optional<Video>;
  return *video;
}

bool StartVideo() {
  std::optional<Video>& video = TheVideo();
  if (!video) video.emplace();
  if (!video->visible()) video.reset();
  return video.has_value();
}

// The design size, or less on a screen that is too small for it.
Size FirstSize(Size design) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return design;
  const double scale = std::min({1.0, usable.w / design.w, usable.h / design.h});
  return {design.w * scale, design.h * scale};
}

// The picture is finished, at the window's size, before SDL sees it. X11 takes it as it is, and loading a
// graphics driver only to copy it can double the program's memory.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return SDL_CreateRenderer(window, -1, 0);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

class Window {
 public:
  Window(Machine& machine, Size size);

  bool run();

 private:
  void fail(std::string_view what);
  void printErrors();
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void compose(std::string_view text);
  void followFocus();
  bool needsDrawing() const;
  void present();
  Viewport viewport() const;  // in the window's points, which a dense screen has fewer of than pixels
  Point pointAt(int x, int y) const;

  Machine& machine_;
  Toolkit& toolkit_;
  Input& input_;
  std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>> renderer_;
  std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>> texture_;
  SDL_Point textureSize_{};

  const Widget* editing_ = nullptr;
  SDL_Rect editingRect_{};
  bool composing_ = false;
  bool exposed_ = true;
  bool closed_ = false;
  bool faultless_ = true;
};

Window::Window(Machine& machine, Size size)
    : machine_(machine), toolkit_(machine.toolkit()), input_(toolkit_.input()) {
  window_.reset(SDL_CreateWindow("Vorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.w), static_cast<int>(size.h),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) renderer_.reset(CreateRenderer(window_.get()));
  if (!renderer_) fail("can't open a window");
  SDL_StopTextInput();  // an input method would swallow the keys that play
}

bool Window::run() {
  Clock::time_point advanced = Clock::now(), drawn;
  while (!closed_ && !machine_.exiting()) {
    if (needsDrawing() && Clock::now() - drawn >= kMinFrameTime) {
      drawn = Clock::now();
      present();
    }
    const Seconds sleep = needsDrawing() ? kMinFrameTime - (Clock::now() - drawn)
                                         : Seconds(kStepSeconds) - (Clock::now() - advanced);
    const auto milliseconds =
        std::max(0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(sleep).count()));
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
      handle(event);
      machine_.settle();
      followFocus();
    }
    const Clock::time_point now = Clock::now();
    if (const double elapsed = Seconds(now - advanced).count(); elapsed >= kStepSeconds) {
      // Whole steps only, and the rest is carried over: the game ticks alike however the input comes.
      const double rest = std::fmod(elapsed, kStepSeconds);
      advanced = now - std::chrono::duration_cast<Clock::duration>(Seconds(rest));
      machine_.advance(std::min(elapsed - rest, kMaxCatchUpSeconds));
      followFocus();
    }
    printErrors();
  }
  machine_.save();
  printErrors();
  return faultless_;
}

void Window::fail(std::string_view what) {
  machine_.log().error(fmt::format("{}: {}", what, SDL_GetError()));
  closed_ = true;
}

void Window::printErrors() {
  for (const std::string& error : machine_.log().takeErrors()) {
    fmt::print(stderr, "vorn: {}\n", error);
    faultless_ = false;
  }
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
      texture_.reset();
      exposed_ = true;
      return;
    case SDL_MOUSEMOTION:
      return input_.move(pointAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return handleButton(event.button);
    case SDL_MOUSEWHEEL:
      if (event.wheel.y != 0) input_.wheel(-event.wheel.y);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_TEXTEDITING:
      return compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      compose(event.editExt.text);
      return SDL_free(event.editExt.text);
    case SDL_TEXTINPUT:
      compose({});
      if (editing_) input_.insertText(event.text.text);
      return;
    default:
      return;
  }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      exposed_ = true;
      return;
    case SDL_WINDOWEVENT_LEAVE:
      if (!input_.heldButton()) input_.move({-1, -1});
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return compose({});
    case SDL_WINDOWEVENT_MINIMIZED:
      machine_.registry().call("GameStop");
      machine_.settle();
      machine_.save();
      return;
    default:
      return;
  }
}

void Window::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  if (event.state == SDL_PRESSED) {
    input_.press(pointAt(event.x, event.y), button, (SDL_GetModState() & KMOD_SHIFT) != 0);
  } else {
    input_.release(button);
  }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool down = event.state == SDL_PRESSED;
  // The input method's Enter and Escape must not send the text or close its box.
  if (down && composing_) return;
  if (down && editing_ && key == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
    const std::unique_ptr<char, FreeWith<SDL_free>> pasted(SDL_GetClipboardText());
    if (pasted) input_.insertText(pasted.get());
    return;
  }
  if (event.repeat && !(editing_ && RepeatsWhenHeld(key))) return;
  if (const std::string name = KeyName(key); !name.empty()) machine_.key(name, down);
  if (!input_.heldButton()) input_.move(input_.cursor());  // a key may change what lies under the cursor
}

void Window::compose(std::string_view text) {
  if (!editing_ || (text.empty() && !composing_)) return;
  composing_ = !text.empty();
  input_.compose(text);
}

// Text input runs only while an edit box has the focus, with the input method's candidates beside the box.
void Window::followFocus() {
  if (input_.focused() != editing_) {
    editing_ = input_.focused();
    editingRect_ = {};
    composing_ = false;
    SDL_StopTextInput();  // drops what was composed for the last box, and the key that opened this one
    if (editing_) SDL_StartTextInput();
  }
  const std::optional<Rect> box = input_.focusedRect();
  if (!box) return;
  const auto [x, y, w, h] = viewport().toPixels(*box);
  const SDL_Rect rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
  if (SDL_RectEquals(&rect, &editingRect_)) return;
  editingRect_ = rect;
  SDL_SetTextInputRect(&editingRect_);
}

bool Window::needsDrawing() const {
  return (exposed_ || toolkit_.dirty()) && !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED);
}

void Window::present() {
  exposed_ = false;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const Image image = machine_.display().draw(toolkit_, width, height);
  if (!texture_ || image.width != textureSize_.x || image.height != textureSize_.y) {
    textureSize_ = {image.width, image.height};
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     image.width, image.height));
    if (!texture_) return fail("can't draw in the window");
  }
  SDL_UpdateTexture(texture_.get(), nullptr, image.pixels, image.stride);
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

Viewport Window::viewport() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Viewport::Fit(toolkit_.screen(), {static_cast<double>(width), static_cast<double>(height)});
}

Point Window::pointAt(int x, int y) const {
  return viewport().toDesign({static_cast<double>(x), static_cast<double>(y)});
}

}  // namespace

bool HasDisplay() {
#ifdef __linux__
  // Looking for a screen that nothing names would only make the system's libraries print complaints.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
    return false;
#endif
  return StartVideo();
}

bool RunWindow(Machine& machine, std::optional<Size> size) {
  StartVideo();
  const bool faultless = Window(machine, size.value_or(FirstSize(machine.toolkit().screen()))).run();
  TheVideo().reset();
  return faultless;
}

}  // namespace vorn::standin
