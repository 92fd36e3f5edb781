// The fixture of every test that needs a running game. Any error that the host logs fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "host/ui_frame_mgr.h"
#include "standin/toolkit/widget.h"

namespace vorn {

// A folder that goes away with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string write(const std::string& name, std::string_view contents) const;  // answers the file's path

 private:
  std::string path_;
};

// The stand-in's widget of a frame, with what it draws.
inline const standin::Widget& Drawn(std::string_view name) {
  return static_cast<const standin::Widget&>(*Ui(name));
}

// Whether a frame draws a player's text as it was typed: all of it, and in no colour of a code within it.
testing::AssertionResult DrawsAsTyped(std::string_view name, std::string_view typed);

class GameTest : public ::testing::Test {
 protected:
  // Starts the phone front end on a throw-away profile.
  GameTest() : GameTest(standin::MachineOptions{}) {}
  explicit GameTest(standin::MachineOptions options);
  void TearDown() override;

  // Ends the game as quitting does, and starts another.
  void restart(standin::MachineOptions options = {});

  // Plays script lines; a line that doesn't hold fails the test at the caller's line.
  void play(std::string_view script, const char* file = __builtin_FILE(), int line = __builtin_LINE());

  // The arguments, joined by spaces, of each call of a host operation since the last command that was no
  // `expect` or `wait`.
  std::vector<std::string> callsOf(std::string_view operation);

  // The text of the toast that shows, which is then waited out.
  std::string takeToast();
  // Whether one of the latest toasts contains the text. No time passes.
  static bool toasted(std::string_view text);

  standin::Machine& machine() { return game_->machine(); }
  Registry& registry() { return game_->registry(); }
  app::Game& game() { return *game_; }

  template <class Service>
  Service& service() {
    return machine().get<Service>();
  }

 private:
  std::unique_ptr<app::Game> game_;
};

// Whether the rectangles of two frames share any area, and whether one lies whole within another.
bool Overlap(const Frame* a, const Frame* b);
bool Within(const Frame* inner, const Frame* outer);

class DesktopTest : public GameTest {
 protected:
  DesktopTest() : GameTest({.desktop = true}) {}
};

}  // namespace vorn
