// The script language: plays a game without a window, on the virtual clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "standin/toolkit/canvas.h"

namespace vorn::app {

enum class ExitStatus { Held = 0, Failed = 1, BadInput = 2 };

struct ScriptResult {
  ExitStatus status = ExitStatus::Held;
  std::string message;  // with file and line
};

struct ScriptOptions {
  std::string name = "script";            // for messages
  std::optional<standin::Size> shotSize;  // pixels of the window and its pictures; the design size by default
  std::string shotFolder;                 // where relative picture names lead; the current folder by default
};

// Stops at the first command that fails, or during which the host logs an error.
ScriptResult RunScript(Game& game, std::string_view script, const ScriptOptions& options = {});

}  // namespace vorn::app
