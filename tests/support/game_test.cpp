/*
 * Runs a game for a test and gathers what went wrong in it. The fixture's constructor goes through
 * restart(), so first and later games start alike, and a game's logged errors are turned into
 * failures before it goes, by restart() or at the end of the test. Scripts drive the game through
 * play(), while the other helpers read its frames and its recorded calls.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/script.h"
#include "standin/toolkit/markup.h"

namespace vorn {

// mkdtemp writes the unique name over the six X's in place, so they must end the path.
TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "vorn-test-XXXXXX") {
  EXPECT_NE(mkdtemp(path_.data()), nullptr);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

std::string TempFolder::write(const std::string& name, std::string_view contents) const {
  const std::filesystem::path file = path_ + "/" + name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << contents;
  return file;
}

testing::AssertionResult DrawsAsTyped(std::string_view name, std::string_view typed) {
  const standin::Widget& widget = Drawn(name);
  if (widget.displayedText().find(typed) == std::string::npos)
    return testing::AssertionFailure() << name << " draws " << widget.displayedText();
  // Reads the raw text, since the displayed one has lost its codes.
  for (const standin::TextRun& run : standin::ParseMarkup(widget.label.text)) {
    if (run.color) return testing::AssertionFailure() << name << " colours " << run.text;
  }
  return testing::AssertionSuccess();
}

GameTest::GameTest(standin::MachineOptions options) { restart(std::move(options)); }

void GameTest::TearDown() {
  if (!game_) return;
  for (const std::string& error : machine().log().takeErrors()) ADD_FAILURE() << "host error: " << error;
}

void GameTest::restart(standin::MachineOptions options) {
  // Errors must be collected while the old game's log still exists.
  GameTest::TearDown();
  if (game_) machine().save();
  // Assignment alone would build the new game while the old one was still alive.
  game_.reset();
  game_ = std::make_unique<app::Game>(std::move(options));
  machine().calls().setRecording(true);
}

void GameTest::play(std::string_view script, const char* file, int line) {
  const app::ScriptResult result = app::RunScript(*game_, script);
  if (result.status != app::ExitStatus::Held) ADD_FAILURE_AT(file, line) << result.message;
}

std::string GameTest::takeToast() {
  play("wait 0.1");
  std::string text;
  for (const char* label : {"GameTipsFrame1Tips1Text", "GameTipsFrame1Tips1Text1"}) {
    if (Ui(label)->IsShown()) text = Ui(label)->GetText();
  }
  play("wait 3");
  return text;
}

bool GameTest::toasted(std::string_view text) {
  constexpr int kToastSlots = 3;
  for (int slot = 1; slot <= kToastSlots; ++slot) {
    // Reads the slots without asking whether they show, so a toast that has faded can still match.
    if (Ui("GameTipsFrame1Tips", slot, "Text")->GetText().find(text) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> GameTest::callsOf(std::string_view operation) {
  std::vector<std::string> found;
  for (const auto& call : machine().calls().calls()) {
    if (call.operation != operation) continue;
    // A call without arguments still adds an empty string, so the size counts calls.
    std::string& joined = found.emplace_back();
    for (std::size_t i = 0; i < call.arguments.size(); ++i) joined += (i ? " " : "") + call.arguments[i];
  }
  return found;
}

bool Overlap(const Frame* a, const Frame* b) {
  // Strict comparison: frames that merely touch, such as 0 to 10 and 10 to 20, don't overlap.
  return std::max(a->GetRealLeft(), b->GetRealLeft()) < std::min(a->GetRealRight(), b->GetRealRight()) &&
         std::max(a->GetRealTop(), b->GetRealTop()) < std::min(a->GetRealBottom(), b->GetRealBottom());
}

bool Within(const Frame* inner, const Frame* outer) {
  // Shared edges count as within.
  return inner->GetRealLeft() >= outer->GetRealLeft() && inner->GetRealRight() <= outer->GetRealRight() &&
         inner->GetRealTop() >= outer->GetRealTop() && inner->GetRealBottom() <= outer->GetRealBottom();
}

}  // namespace vorn
