#include "standin/call_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

namespace vorn::standin {

void CallLog::clear() {
  calls_.clear();
  longest_ = kLongLog;
}

// Keeps the first of each distinct call. The log may then grow as long again, so that each call costs
// little however many repeat.
void CallLog::dropRepeats() {
  std::set<Call> seen;
  std::erase_if(calls_, [&seen](const Call& call) { return !seen.insert(call).second; });
  longest_ = std::max(kLongLog, 2 * calls_.size());
}

void CallLog::answerNext(const std::string& operation, std::string value) {
  answers_.emplace_back(operation, Answer{operation, std::move(value)});
}

const Answer* CallLog::takeMisfit() {
  for (Answer& answer : given_) {
    if (std::exchange(answer.misfit, false)) return &answer;
  }
  return nullptr;
}

std::string CallLog::DescribeReal(double value) { return fmt::format("{}", value); }

const Answer* CallLog::record(std::string_view operation, std::vector<std::string> arguments) {
  calls_.push_back({std::string(operation), std::move(arguments)});
  if (calls_.size() > longest_) dropRepeats();
  const auto ready = std::ranges::find(answers_, operation, &std::pair<std::string, Answer>::first);
  if (ready == answers_.end()) return nullptr;
  given_.push_back(std::move(ready->second));
  answers_.erase(ready);
  return &given_.back();
}

}  // namespace vorn::standin
