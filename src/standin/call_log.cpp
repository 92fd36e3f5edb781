#include "standin/call_log.h"

#include <fmt/core.h>

#include <algorithm>

namespace vorn::standin {

void CallLog::answerNext(std::string operation, std::string value) {
  answers_.emplace_back(std::move(operation), Answer{std::move(value)});
}

std::string CallLog::DescribeReal(double value) { return fmt::format("{}", value); }

std::optional<Answer> CallLog::record(std::string_view operation, std::vector<std::string> arguments) {
  calls_.push_back({std::string(operation), std::move(arguments)});
  const auto ready = std::ranges::find(answers_, operation, &std::pair<std::string, Answer>::first);
  if (ready == answers_.end()) return std::nullopt;
  Answer answer = std::move(ready->second);
  answers_.erase(ready);
  return answer;
}

}  // namespace vorn::standin
