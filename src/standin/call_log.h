// What Vorn asked of the host, and the answers that a script has laid ready.
#pragma once

#include <charconv>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorn::standin {

// A scripted answer, which turns into whatever the operation returns. A pointer or a record comes out null
// or empty. A number that the type can't hold comes out as zero, and marks the answer as a misfit. The log
// keeps it, so that an operation can return a reference to it.
struct Answer {
  std::string operation;
  std::string text;
  mutable bool misfit = false;

  operator const std::string&() const { return text; }

  template <class T>
  T as() const {
    if constexpr (std::is_same_v<T, bool>) {
      return text == "true" || (text != "false" && as<std::int64_t>() != 0);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(as<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
      T number{};
      const char* end = text.data() + text.size();
      const auto [stop, error] = std::from_chars(text.data(), end, number);
      misfit = misfit || error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number));
      return misfit ? T{} : number;
    } else {
      return T{};
    }
  }

  template <class T>
  requires(!std::is_convertible_v<T, std::string_view>) operator T() const { return as<T>(); }
};

// Whether the host interfaces declare an operation of that name.
bool IsHostOperation(std::string_view name);

class CallLog {
 public:
  struct Call {
    std::string operation;
    std::vector<std::string> arguments;
  };
  // Whether `call` is of the operation that `asked` names, with the arguments that it gives first. A flag
  // may be asked for as 1 or 0.
  static bool Answers(const Call& call, const Call& asked);

  // Off in the window and in benchmarks, where nobody reads the log.
  void setRecording(bool on) { recording_ = on; }
  // In order. The log holds the first `kLongLog` calls; of those after, such as the ticks of a long wait,
  // only the first that answers each question asked is kept, so that the log stays short however the
  // arguments vary.
  const std::vector<Call>& calls() const { return calls_; }
  bool cut() const { return calls_.size() >= kLongLog; }
  static constexpr std::size_t kLongLog = 100000;
  // What will be asked of the log before it is next cleared, as a script's `expect-call` asks. Clearing keeps
  // the questions.
  void ask(std::vector<Call> questions);
  void clear();

  void answerNext(const std::string& operation, std::string value);
  // An answer given since the last call that its operation couldn't take.
  const Answer* takeMisfit();

  template <class... Args>
  const Answer* note(std::string_view operation, const Args&... arguments) {
    if (!recording_) return nullptr;
    std::vector<std::string> described;
    (Describe(described, arguments), ...);
    return record(operation, std::move(described));
  }

 private:
  static std::string DescribeReal(double value);

  // A point or a cell counts as its three coordinates.
  template <class T>
  static void Describe(std::vector<std::string>& described, const T& value) {
    if constexpr (requires { value.x, value.y, value.z; }) {
      for (const auto coordinate : {value.x, value.y, value.z}) described.push_back(Describe(coordinate));
    } else {
      described.push_back(Describe(value));
    }
  }

  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return DescribeReal(value);
    } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
      return value ? "object" : "null";
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      return "record";
    }
  }

  const Answer* record(std::string_view operation, std::vector<std::string> arguments);

  bool recording_ = false;
  std::vector<Call> calls_;
  std::vector<Call> questions_;
  std::vector<bool> answered_;  // by a call kept beyond `kLongLog`, for each question
  std::vector<std::pair<std::string, Answer>> answers_;
  std::deque<Answer> given_;  // stays, as an operation may have returned a reference to it
};

// The first line of a host operation, given its arguments (never a password): notes the call for
// `expect-call`, and returns at once if `answer` has laid a value ready. The class supplies `calls()`.
#define VORN_CALL(...) \
  if (const auto scripted = calls().note(__func__ __VA_OPT__(, ) __VA_ARGS__)) return *scripted
#define VORN_VOID_CALL(...) \
  if (calls().note(__func__ __VA_OPT__(, ) __VA_ARGS__)) return
// The same for an operation that never answers null: an answer, which could only be null, is a misfit, and
// the operation answers as it would without one.
#define VORN_OBJECT_CALL(...) \
  if (const auto scripted = calls().note(__func__ __VA_OPT__(, ) __VA_ARGS__)) scripted->misfit = true

}  // namespace vorn::standin
