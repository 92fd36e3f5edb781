#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorn::standin {

// The host's errors: a missing frame, string, definition or style, a failed save. Whoever runs the
// machine collects them, and any one fails a script or a test.
class Log {
 public:
  void error(std::string message) { errors_.push_back(std::move(message)); }
  std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
};

}  // namespace vorn::standin
