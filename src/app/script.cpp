/*
 * Plays a script in two passes. The whole text is first parsed into steps, each pointing into a
 * table that pairs a command's name with a Runner method. The steps then run in order, and after
 * each one the machine settles and the host's log is searched for errors. The call log is shared
 * by the steps: one that acts clears it, one that looks back leaves it alone. Failures travel as
 * BadCommand or CommandFailed, which RunScript turns into a status and a message with the line.
 */
#include "app/script.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/event_fields.h"
#include "app/monkey.h"
#include "app/script_call.h"
#include "standin/display/display.h"
#include "standin/display/viewport.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"

namespace vorn::app {
namespace {

using standin::Kind;
using standin::Point;
using standin::Widget;

constexpr double kStartSeconds = 2;  // within which the stand-in's servers and world loads answer
constexpr double kLongestWait = 1e6;
constexpr double kMostNotches = 1e6;
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
// As an upper bound on words this is the largest size there is, so the check in ParseStep can't
// exceed it.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// Both bounds are allowed themselves: 0 and 1e6 pass, -0.5 throws. ToReal has already refused
// infinities and NaN, so two comparisons are enough.
double ToSeconds(const std::string& word) {
  const double seconds = ToReal(word);
  if (seconds < 0 || seconds > kLongestWait) throw BadCommand("the time is out of range");
  return seconds;
}

// Read as 64 bits first, so that 3000000000 is reported as out of range instead of being changed
// by the cast.
int ToCount(const std::string& word) {
  const std::int64_t count = ToInteger(word);
  if (count < 0 || count > std::numeric_limits<int>::max()) throw BadCommand("the count is out of range");
  return static_cast<int>(count);
}

// A frame that holds no text of its own, such as a button, reads as its shown children do.
std::string TextOf(const Widget& widget) {
  if (widget.kind == Kind::Text || widget.kind == Kind::Edit || !widget.label.text.empty()) {
    return widget.displayedText();
  }
  // The children's texts are joined in order with nothing between them: shown children that read
  // "Buy" and "5" give "Buy5".
  std::string joined;
  for (const Widget* child : widget.children) {
    if (child->visible) joined += TextOf(*child);
  }
  return joined;
}

// What `expect-call OPERATION ARG...` asks of the log.
standin::CallLog::Call Question(Words words) { return {words[0], {words.begin() + 1, words.end()}}; }

// Has one method per command, which gets the words after the command's name. The methods index
// words without checking, because ParseStep has held their number to the bounds in kCommands. A
// new command needs a method, a row in that table and, if its names can be known early, a case in
// CheckNames.
class Runner {
 public:
  Runner(standin::Machine& machine, const ScriptOptions& options)
      : machine_(machine), input_(machine.toolkit().input()), options_(options), monkey_(machine) {
    // A point is given in design units, and may lie in the bars beside the screen, as in a window.
    const standin::Size screen = machine.toolkit().screen();
    // takePlace checks points against this window, so it has to be set before the first command
    // runs.
    machine.toolkit().setWindow(standin::Viewport::Window(screen, options.shotSize.value_or(screen)));
  }

  void start(Words words) {
    const std::string mode = words.size() > 1 ? words[1] : "";
    const bool known = words[0] == "lobby"
                           ? mode.empty()
                           : words[0] == "world" && (mode.empty() || mode == "creative" || mode == "extreme");
    // The lobby takes no mode, so `start lobby creative` ends here as well as an unknown mode
    // does.
    if (!known) throw BadCommand("usage: start lobby, or start world [creative|extreme]");
    CallByName(machine_, "Standin_Start", words);
    machine_.advance(kStartSeconds);
  }

  // takePlace removes the words it uses, so whatever remains is one too many: `tap Button 5`
  // reaches for Button and then stops at 5, before anything is pressed.
  void tap(Words words) {
    const Point point = takePlace(words);
    expectNoMore(words);
    pressAndHold(point, 0);
  }

  // The time is the last word and has to come off before the place is read. `hold 100 200 1.5`
  // holds the point 100 200 for 1.5 seconds, but `hold 100 200` holds a frame named 100 for 200
  // seconds.
  void hold(Words words) {
    const double seconds = ToSeconds(words.back());
    words = words.first(words.size() - 1);
    const Point point = takePlace(words);
    expectNoMore(words);
    pressAndHold(point, seconds);
  }

  // Leaves the button down for later steps, until `release`. The words after the place may come in
  // any order; `left` is the default, and `right` wins if both are given.
  void press(Words words) {
    const Point point = takePlace(words);
    MouseButton button = MouseButton::Left;
    bool shift = false;
    for (const std::string& word : words) {
      if (word != "left" && word != "right" && word != "shift") throw BadCommand("unexpected word " + word);
      if (word == "right") button = MouseButton::Right;
      shift = shift || word == "shift";
    }
    pressAt(point, button, shift);
  }

  void move(Words words) {
    input_.move(takePlace(words));
    expectNoMore(words);
  }

  void release(Words /*words*/) {
    // The script doesn't say which button to release, so the input is asked which one it holds.
    const std::optional<MouseButton> held = input_.heldButton();
    if (!held) throw CommandFailed("no button is held");
    input_.release(*held);
  }

  void scroll(Words words) {
    const double notches = ToReal(words.back());
    if (std::abs(notches) > kMostNotches) throw BadCommand("the amount is out of range");
    // The wheel call takes no point, so the pointer has to be moved to the place first. The last
    // word is the amount and is kept from move, which would refuse it as one too many.
    move(words.first(words.size() - 1));
    input_.wheel(notches);
  }

  void type(Words words) {
    Widget& box = frame(words[0]);
    if (box.kind != Kind::Edit) throw CommandFailed(words[0] + " is no edit box");
    // A box that already has the focus isn't tapped again. Otherwise it gets a real tap, so a
    // hidden or covered box fails as it would for a player.
    if (input_.focused() != &box) pressAndHold(reach(words[0]), 0);
    // The tap alone proves nothing. insertText names no target, so without this check the text
    // could go to another widget.
    if (input_.focused() != &box) throw CommandFailed(words[0] + " doesn't take the focus");
    // The new text replaces the old one, and `type BOX` with no text just empties the box. The
    // words are joined by single spaces, so wider gaps survive only inside quotes.
    box.Clear();
    input_.insertText(fmt::format("{}", fmt::join(words.subspan(1), " ")));
  }

  void key(Words words) {
    const std::string& name = words[0];
    // A name of one character also enters that character as text, before the key goes down. Longer
    // names only press the key.
    if (name.size() == 1) input_.insertText(name);
    machine_.key(name, true);
    // Settling here lets the game deal with the press before the release follows.
    machine_.settle();
    machine_.key(name, false);
  }

  // Keeps the call log, so an `expect-call` after the wait sees the calls made before it as well
  // as during it.
  void wait(Words words) { machine_.advance(ToSeconds(words[0])); }

  // The callback's result is dropped, so one that returns false doesn't fail the step.
  void call(Words words) { CallByName(machine_, words[0], words.subspan(1)); }

  void event(Words words) {
    const std::optional<EventId> id = FindEvent(words[0]);
    if (!id) throw BadCommand(fmt::format("there is no event named \"{}\"", words[0]));
    EventBody body;
    // The fields are filled in before the event is posted, so if one assignment throws, nothing is
    // posted.
    for (const std::string& assignment : words.subspan(1)) AssignEventField(body, assignment);
    machine_.post(*id, std::move(body));
  }

  void give(Words words) {
    // Giving nothing succeeds without a call, even when no world is being played.
    if (ToCount(words[1]) == 0) return;
    // Only a result that holds the bool false counts as a refusal.
    if (CallByName(machine_, "Standin_Give", words) == Value{false}) {
      throw CommandFailed("the item can't be given: no world is being played");
    }
  }

  // A text that doesn't suit the operation isn't noticed here. failOnHostErrors reports it once
  // the log hands it over as a misfit.
  void answer(Words words) { machine_.calls().answerNext(words[0], words[1]); }

  void expect(Words words) {
    const std::string &name = words[0], &what = words[1];
    if (what == "text" && words.size() > 2) {
      const std::string wanted = fmt::format("{}", fmt::join(words.subspan(2), " "));
      const std::string text = TextOf(frame(name));
      // TEXT need only occur somewhere: `expect Title text Level` holds for "Level 5". An empty
      // TEXT occurs in everything, so it is made to demand that the frame read as empty.
      if (wanted.empty() ? text.empty() : text.find(wanted) != std::string::npos) return;
      throw CommandFailed(fmt::format("{} reads \"{}\", not \"{}\"", name, text, wanted));
    }
    // `expect FRAME text` without a TEXT falls through to here and gets the usage message.
    if ((what != "shown" && what != "hidden") || words.size() > 2) {
      throw BadCommand("usage: expect FRAME shown, expect FRAME hidden, or expect FRAME text TEXT");
    }
    if (frame(name).shown() != (what == "shown")) throw CommandFailed(name + " is not " + what);
  }

  // On failure the message lists the logged calls of the same operation with their arguments. If
  // `Buy 5` was asked and only `Buy 3` came, it reads "the host got no Buy 5, only (3)".
  void expectCall(Words words) {
    if (wasCalled(words)) return;
    std::string others;
    for (const auto& call : machine_.calls().calls()) {
      if (call.operation == words[0]) others += fmt::format(" ({})", fmt::join(call.arguments, " "));
    }
    // A log that was cut may have lost later calls, so the message says that the list covers only
    // the first ones.
    const std::string_view among = machine_.calls().cut() ? " among the first calls" : "";
    throw CommandFailed(fmt::format("the host got no {}{}{}{}", fmt::join(words, " "),
                                    others.empty() ? "" : ", only", others, others.empty() ? "" : among));
  }

  void expectNoCall(Words words) {
    if (wasCalled(words)) throw CommandFailed(fmt::format("the host got {}", fmt::join(words, " ")));
  }

  void shot(Words words) {
    const standin::Size size = options_.shotSize.value_or(machine_.toolkit().screen());
    // An absolute name replaces the folder, since that is how a path is joined to another. A
    // relative one goes below it.
    const std::filesystem::path path = std::filesystem::path(options_.shotFolder) / words[0];
    std::error_code ignored;  // writing reports it
    std::filesystem::create_directories(path.parent_path(), ignored);
    machine_.display().draw(machine_.toolkit(), static_cast<int>(size.w), static_cast<int>(size.h));
    if (!machine_.display().writePng(path)) throw CommandFailed(path.string() + " can't be written");
  }

  void monkey(Words words) {
    const int steps = ToCount(words[0]);
    // Step 0 does nothing but check the state in which the monkey starts, so `monkey 3` checks
    // four times and `monkey 0` once. The counter is wider than steps, because an int would
    // overflow after the largest count.
    for (std::int64_t step = 0; step <= steps; ++step) {
      machine_.calls().clear();
      if (step > 0) monkey_.step();
      // The dead end is looked for before the log is read, yet a host error is reported first.
      // Errors logged during the search are thus caught at the same step.
      const std::optional<std::string> deadEnd = monkey_.findDeadEnd();
      const std::string when = fmt::format("at step {}, on {}: ", step, monkey_.lastTarget());
      failOnHostErrors(when);
      if (deadEnd) throw CommandFailed(fmt::format("{}no way on: {}", when, *deadEnd));
    }
  }

  void failOnHostErrors(std::string_view when = "") {
    // A misfit is the script's own mistake and gives BadCommand. It is checked ahead of the logged
    // errors, so it decides the status when both are there.
    if (const standin::Answer* misfit = machine_.calls().takeMisfit()) {
      throw BadCommand(fmt::format("{} can't answer \"{}\"", misfit->operation, misfit->text));
    }
    const std::vector<std::string> errors = machine_.log().takeErrors();
    if (!errors.empty()) throw CommandFailed(fmt::format("{}host error: {}", when, fmt::join(errors, "; ")));
  }

 private:
  // Gives a frame that exists or throws, so callers need no null check. Whether the frame is shown
  // is left to them.
  Widget& frame(const std::string& name) const {
    Widget* widget = machine_.toolkit().find(name);
    if (!widget) throw BadCommand(fmt::format("there is no frame named \"{}\"", name));
    return *widget;
  }

  // Finds a point where a touch gets to the frame. When there is none, the checks go from hidden
  // through out of view to covered, so that the message gives the actual obstacle.
  Point reach(const std::string& name) const {
    Widget& widget = frame(name);
    if (!widget.shown()) throw CommandFailed(name + " is hidden");
    if (const std::optional<Point> point = input_.reach(widget)) return *point;
    if (widget.visibleRect().empty()) throw CommandFailed(name + " is out of view");
    const Widget* other = input_.targetAt(widget.visibleRect().center());
    // A widget without a name of its own is reported by its named parent, since a script can only
    // refer to names.
    const std::string taker = !other                ? "the world"
                              : other->name.empty() ? other->namedParent().name
                                                    : other->name;
    throw CommandFailed(fmt::format("{} takes the touch that was meant for {}", taker, name));
  }

  // Takes FRAME or X Y from the front of the words. A point lies on the screen.
  Point takePlace(Words& words) const {
    // Two words are taken only if the first is a number and another follows. `5 7 right` gives the
    // point 5 7 and leaves `right`; a lone `5` is looked up as a frame. The words are the caller's
    // own span, which shrinks here.
    const Words place = words.first(words.size() > 1 && IsNumber(words[0]) ? 2 : 1);
    words = words.subspan(place.size());
    if (place.size() == 1) return reach(place[0]);
    const Point point{ToReal(place[0]), ToReal(place[1])};
    const standin::Rect window = machine_.toolkit().window();
    // The edges belong to the window: a point with x equal to right() passes.
    if (point.x < window.x || point.y < window.y || point.x > window.right() || point.y > window.bottom()) {
      throw BadCommand(fmt::format("{} {} is off the screen, which runs from {} {} to {} {}", place[0],
                                   place[1], window.x, window.y, window.right(), window.bottom()));
    }
    return point;
  }

  static void expectNoMore(Words words) {
    if (!words.empty()) throw BadCommand("unexpected word " + words[0]);
  }

  // Only one button can be down at a time, so a tap between `press` and `release` fails.
  void pressAt(Point point, MouseButton button, bool shift) {
    if (input_.heldButton()) throw CommandFailed("a button is still held");
    input_.press(point, button, shift);
  }

  void pressAndHold(Point point, double seconds) {
    pressAt(point, MouseButton::Left, false);
    machine_.advance(seconds);
    input_.release(MouseButton::Left);
  }

  bool wasCalled(Words words) const {
    const standin::CallLog::Call asked = Question(words);
    return std::ranges::any_of(machine_.calls().calls(), [&](const standin::CallLog::Call& call) {
      return standin::CallLog::Answers(call, asked);
    });
  }

  standin::Machine& machine_;
  standin::Input& input_;
  // A reference, so the options have to outlive the runner.
  const ScriptOptions& options_;
  // Kept for the whole script, so a second `monkey` command goes on with the random sequence
  // instead of starting again from the seed.
  Monkey monkey_;
};

struct Command {
  std::string_view name;
  void (Runner::*run)(Words);
  // Both count the words after the command's name.
  std::size_t fewestWords, mostWords;
  bool keepsCalls = false;  // `expect-call` looks back past it
};

// The lower bounds protect the methods: `hold` and `scroll` need two words, so that a place
// remains once the last word is taken off. The upper bound of `press` fits X Y and two more words.
constexpr Command kCommands[] = {
    {"start", &Runner::start, 1, 2},
    {"tap", &Runner::tap, 1, 2},
    {"hold", &Runner::hold, 2, 3},
    {"press", &Runner::press, 1, 4},
    {"move", &Runner::move, 1, 2},
    {"release", &Runner::release, 0, 0},
    {"scroll", &Runner::scroll, 2, 3},
    {"type", &Runner::type, 1, kAny},
    {"key", &Runner::key, 1, 1},
    {"wait", &Runner::wait, 1, 1, true},
    {"call", &Runner::call, 1, kAny},
    {"event", &Runner::event, 1, kAny},
    {"give", &Runner::give, 2, 2},
    {"answer", &Runner::answer, 2, 2},
    {"expect", &Runner::expect, 2, kAny, true},
    {"expect-call", &Runner::expectCall, 1, kAny, true},
    {"expect-no-call", &Runner::expectNoCall, 1, kAny, true},
    {"shot", &Runner::shot, 1, 1},
    {"monkey", &Runner::monkey, 1, 1},
};

struct Step {
  int line;
  // Points into kCommands, which lasts as long as the program.
  const Command* command;
  std::vector<std::string> words;
};

// What can be known before the script plays: that the names are those of real keys, operations and
// callbacks.
void CheckNames(const Command& command, Words words, standin::Machine& machine) {
  const std::string_view name = command.name;
  if (name == "key" && !standin::IsKeyName(words[0])) {
    throw BadCommand(fmt::format("there is no key named \"{}\"", words[0]));
  }
  // The hyphen matters: it matches `expect-call` and `expect-no-call` but not `expect`, whose
  // first word is a frame. Frames are looked up only when the step runs.
  if ((name == "answer" || name.starts_with("expect-")) && !standin::IsHostOperation(words[0])) {
    throw BadCommand(fmt::format("the host has no operation named \"{}\"", words[0]));
  }
  if (name == "call" && !machine.registry().findCallback(words[0])) {
    throw BadCommand(fmt::format("there is no callback named \"{}\"", words[0]));
  }
}

// Needs at least one word, the command's name. `first` holds until a step has been parsed, so
// blank lines and comments may stand before `start`.
Step ParseStep(int line, std::vector<std::string> words, bool first, standin::Machine& machine) {
  const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
  if (command == std::end(kCommands)) throw BadCommand(fmt::format("unknown command \"{}\"", words.front()));
  words.erase(words.begin());
  if (words.size() < command->fewestWords || words.size() > command->mostWords) {
    throw BadCommand(fmt::format("wrong number of words for {}", command->name));
  }
  if (command->name == "start" && !first) throw BadCommand("start must be the first command");
  // Has to follow the count check, because it reads the first word without asking whether there is
  // one.
  CheckNames(*command, words, machine);
  return {line, command, std::move(words)};
}

// What the steps that look back at the calls of those before them ask, up to the next step that doesn't.
std::vector<standin::CallLog::Call> QuestionsOf(std::span<const Step> steps) {
  std::vector<standin::CallLog::Call> questions;
  for (const Step& step : steps) {
    // In the order `tap`, `wait`, `expect-call A`, `key`, `expect-call B`, the tap gets only
    // question A, because `key` clears the log before B is asked.
    if (!step.command->keepsCalls) break;
    if (step.command->run == &Runner::expectCall || step.command->run == &Runner::expectNoCall)
      questions.push_back(Question(step.words));
  }
  return questions;
}

}  // namespace

ScriptResult RunScript(Game& game, std::string_view script, const ScriptOptions& options) {
  standin::Machine& machine = game.machine();
  machine.calls().setRecording(true);
  Runner runner(machine, options);
  // Left in place, the mark would become part of the first word and make its command unknown.
  if (script.starts_with(kByteOrderMark)) script.remove_prefix(kByteOrderMark.size());
  int line = 0;
  // Reads `line` when it is called, so the message names the line reached by then, as in
  // "script:7: ...".
  const auto stop = [&](ExitStatus status, const std::exception& error) {
    return ScriptResult{status, fmt::format("{}:{}: {}", options.name, line, error.what())};
  };
  try {
    // The whole script is read first, so that a slip at its end doesn't leave a profile half played.
    std::vector<Step> steps;
    while (!script.empty()) {
      const std::string_view text = script.substr(0, script.find('\n'));
      // The 1 is for the newline. A last line without one has nothing more to skip: with 5
      // characters left, the smaller of 6 and 5 is taken.
      script.remove_prefix(std::min(text.size() + 1, script.size()));
      ++line;
      std::vector<std::string> words = SplitWords(text);
      if (!words.empty()) steps.push_back(ParseStep(line, std::move(words), steps.empty(), machine));
    }
    line = 0;
    machine.calls().ask(QuestionsOf(steps));
    machine.settle();
    runner.failOnHostErrors();
    for (std::size_t next = 0; next < steps.size(); ++next) {
      const Step& step = steps[next];
      line = step.line;
      if (!step.command->keepsCalls) {
        machine.calls().clear();
        // The log gets its questions before the step makes the calls they are about. After the
        // last step the span is empty, and so are the questions.
        machine.calls().ask(QuestionsOf(std::span(steps).subspan(next + 1)));
      }
      (runner.*step.command->run)(step.words);
      // Work that the step set off is finished before the log is read, so its errors are reported
      // at this step's line.
      machine.settle();
      runner.failOnHostErrors();
    }
    // Reached only if no step failed. `line` still holds the last step's number, so errors from
    // saving are reported there.
    machine.save();
    runner.failOnHostErrors();
  } catch (const BadCommand& error) {
    return stop(ExitStatus::BadInput, error);
  } catch (const CommandFailed& error) {
    return stop(ExitStatus::Failed, error);
  }
  return {};
}

}  // namespace vorn::app
