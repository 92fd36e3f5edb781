// What Vorn asked of the host, and the answers that a script has laid ready.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorn::standin {

// A scripted answer, which turns into whatever the operation returns. A pointer or a record comes out null
// or empty.
struct Answer {
  std::string text;

  template <class T>
  T as() const {
    if constexpr (std::is_same_v<T, bool>) {
      return text == "true" || std::atoll(text.c_str()) != 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<T>(std::atoll(text.c_str()));
    } else if constexpr (std::is_floating_point_v<T>) {
      return std::atof(text.c_str());
    } else if constexpr (std::is_same_v<T, std::string>) {
      return text;
    } else {
      return T{};
    }
  }

  template <class T>
  requires(!std::is_convertible_v<T, std::string_view> || std::is_same_v<T, std::string>) operator T() const {
    return as<T>();
  }
};

class CallLog {
 public:
  struct Call {
    std::string operation;
    std::vector<std::string> arguments;
  };

  // Off in the window and in benchmarks, where nobody reads the log.
  void setRecording(bool on) { recording_ = on; }
  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  void answerNext(std::string operation, std::string value);

  template <class... Args>
  std::optional<Answer> note(std::string_view operation, const Args&... arguments) {
    if (!recording_) return std::nullopt;
    return record(operation, {Describe(arguments)...});
  }

 private:
  static std::string DescribeReal(double value);

  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return DescribeReal(value);
    } else {
      return std::string(value);
    }
  }

  std::optional<Answer> record(std::string_view operation, std::vector<std::string> arguments);

  bool recording_ = false;
  std::vector<Call> calls_;
  std::vector<std::pair<std::string, Answer>> answers_;
};

// The first line of a host operation, given its arguments (never a password): notes the call for
// `expect-call`, and returns at once if `answer` has laid a value ready. The class supplies `calls()`.
#define VORN_CALL(...) \
  if (const auto scripted = calls().note(__func__ __VA_OPT__(, ) __VA_ARGS__)) return *scripted
#define VORN_VOID_CALL(...) \
  if (calls().note(__func__ __VA_OPT__(, ) __VA_ARGS__)) return

}  // namespace vorn::standin
