// The vorn program: a window on the stand-in host, or a script played without one.
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/script.h"
#include "standin/display/window.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"

namespace vorn::app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

struct Arguments {
  standin::MachineOptions machine;
  std::optional<standin::Size> size;
  std::string script;
  bool seeded = false;
  bool list = false;
};

standin::Size ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char more = 0;
  // Exactly two conversions must succeed. 1280x720p gives three, as %c takes the p, and 123456x720
  // gives one, as %5d stops after five digits and meets a 6 where the x should be. That limit also
  // keeps the numbers within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 ||
      std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    // CLI11 calls this while it parses, and ValidationError is a ParseError, so Run reports it
    // like any other bad option.
    throw CLI::ValidationError("--size", fmt::format("WxH, each from {} to {}", kSmallestSide, kLargestSide));
  }
  return {1.0 * width, 1.0 * height};
}

// $VARIABLE/vorn, or ~/FALLBACK/vorn where the variable isn't set, as the XDG folders are found.
std::string XdgFolder(const char* variable, std::string_view fallback) {
  const char* folder = std::getenv(variable);
  // A variable that is set but empty counts as unset. With neither it nor HOME, the folder lies
  // under the current one, as in ./.local/share/vorn.
  if (folder && *folder) return fmt::format("{}/vorn", folder);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/{}/vorn", home ? home : ".", fallback);
}

// The player's accounts and worlds.
std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

ExitStatus ListNames(const Arguments& arguments) {
  // Only the choice of front end is passed on, so --profile and --seed have no effect on the list.
  Game game({.desktop = arguments.machine.desktop});
  for (const auto& widget : game.machine().toolkit().widgets()) {
    if (!widget->name.empty()) fmt::print("frame {}\n", widget->name);
  }
  for (const std::string_view name : game.registry().handlerNames()) fmt::print("handler {}\n", name);
  for (const std::string_view name : game.registry().callbackNames()) fmt::print("callback {}\n", name);
  return ExitStatus::Held;
}

ExitStatus PlayScript(const Arguments& arguments, const std::string& shotFolder = "") {
  const bool piped = arguments.script == "-";
  // The whole script is read before the game starts, so piped input must end first.
  const std::string script =
      piped ? standin::ReadAll(STDIN_FILENO, "stdin") : standin::ReadFile(arguments.script);
  Game game(arguments.machine);
  const ScriptResult result =
      RunScript(game, script, {piped ? "stdin" : arguments.script, arguments.size, shotFolder});
  if (result.status != ExitStatus::Held) fmt::print(stderr, "{}\n", result.message);
  return result.status;
}

// The tour starts from a new player's first tap, so it leaves the named profile alone. Its pictures can be
// made again at any time, so they go to the cache folder, apart from the player's accounts and worlds.
ExitStatus PlayTour(Arguments arguments) {
  // One name serves for both the script and the picture folder: tour.vorn in the bundled data, and
  // vorn/tour in the cache folder.
  const std::string name = arguments.machine.desktop ? "desktop_tour" : "tour";
  const std::string folder = fmt::format("{}/{}", XdgFolder("XDG_CACHE_HOME", ".cache"), name);
  fmt::print("There is no display to open a window on, so Vorn plays its tour instead.\n");
  arguments.script = fmt::format("{}/{}.vorn", BundledDataFolder(), name);
  arguments.machine.profileFolder.clear();
  const ExitStatus status = PlayScript(arguments, folder);
  fmt::print("The pictures are in {}\n", folder);
  return status;
}

ExitStatus PlayInWindow(Arguments arguments) {
  arguments.machine.realTime = true;
  // A window takes its seed from the clock unless --seed was given; scripts and the tour keep the
  // one in MachineOptions.
  if (!arguments.seeded) arguments.machine.seed = static_cast<std::uint64_t>(std::time(nullptr));
  // Only a window falls back to the player's own folder. A script without --profile passes an
  // empty one on.
  if (arguments.machine.profileFolder.empty()) arguments.machine.profileFolder = UserDataFolder();
  Game game(arguments.machine);
  return standin::RunWindow(game.machine(), arguments.size) ? ExitStatus::Held : ExitStatus::Failed;
}

ExitStatus Run(int count, char** words) {
  Arguments arguments;
  CLI::App parser("Vorn: the screens of a block-building sandbox game, on a stand-in host.", "vorn");
  parser.add_flag("--desktop", arguments.machine.desktop, "The PC front end, not the phone's");
  parser.add_option("--profile", arguments.machine.profileFolder, "Where accounts and worlds are kept")
      ->type_name("DIR");
  const CLI::Option* seed = parser.add_option("--seed", arguments.machine.seed, "Of the random numbers");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { arguments.size = ParseSize(text); },
          "Of the window, or of a script's pictures")
      ->type_name("WxH");
  parser.add_option("--script", arguments.script, "Plays a script without a window; - reads standard input")
      ->type_name("FILE");
  parser.add_flag("--list", arguments.list, "Prints the name of every frame, handler and callback");
  try {
    parser.parse(count, words);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help too. Its exit() prints the text that belongs to the error and
    // returns 0 for help, which thus ends as Held.
    return parser.exit(error) == 0 ? ExitStatus::Held : ExitStatus::BadInput;
  }
  // Known only after the parse. The seed's value wouldn't do, since the user may give the very
  // number that is the default.
  arguments.seeded = !seed->empty();

  // --list wins over --script, and neither of them asks for a display.
  if (arguments.list) return ListNames(arguments);
  if (!arguments.script.empty()) return PlayScript(arguments);
  return standin::HasDisplay() ? PlayInWindow(arguments) : PlayTour(arguments);
}

}  // namespace
}  // namespace vorn::app

int main(int count, char** words) {
  try {
    return static_cast<int>(vorn::app::Run(count, words));
  } catch (const std::exception& error) {
    // Run handles errors in the options itself; any other std::exception ends here and counts as
    // bad input.
    std::fprintf(stderr, "%s\n", error.what());
    return static_cast<int>(vorn::app::ExitStatus::BadInput);
  }
}
