/*
 * Decides whether the log keeps a call, and either way hands over the earliest answer queued for
 * its operation, if any. That answer moves from `answers_` to `given_`. `takeMisfit` later
 * searches there for marked ones.
 */
#include "standin/call_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vorn::standin {

bool CallLog::Answers(const Call& call, const Call& asked) {
  const auto same = [](const std::string& wanted, const std::string& given) {
    return wanted == given || (given == "true" && wanted == "1") || (given == "false" && wanted == "0");
  };
  // Sizes are compared first because `std::equal` is given no end for the call's arguments. Asked
  // (7, 1) matches a call with (7, true, 3).
  return call.operation == asked.operation && call.arguments.size() >= asked.arguments.size() &&
         std::equal(asked.arguments.begin(), asked.arguments.end(), call.arguments.begin(), same);
}

void CallLog::ask(std::vector<Call> questions) {
  questions_ = std::move(questions);
  answered_.assign(questions_.size(), false);
}

void CallLog::clear() {
  // Answers, queued or given, outlast this.
  calls_.clear();
  answered_.assign(questions_.size(), false);
}

void CallLog::answerNext(const std::string& operation, std::string value) {
  answers_.emplace_back(operation, Answer{operation, std::move(value)});
}

const Answer* CallLog::takeMisfit() {
  for (Answer& answer : given_) {
    // Resets the mark, so that one misfit is reported once.
    if (std::exchange(answer.misfit, false)) return &answer;
  }
  return nullptr;
}

std::string CallLog::DescribeReal(double value) { return fmt::format("{}", value); }

const Answer* CallLog::record(std::string_view operation, std::vector<std::string> arguments) {
  Call call{std::string(operation), std::move(arguments)};
  if (!cut()) {
    calls_.push_back(std::move(call));
  } else {
    bool answers = false;
    for (std::size_t asked = 0; asked < questions_.size(); ++asked) {
      if (answered_[asked] || !Answers(call, questions_[asked])) continue;
      // The loop goes on, as one call may answer several questions.
      answered_[asked] = answers = true;
    }
    if (answers) calls_.push_back(std::move(call));
  }
  const auto ready = std::ranges::find(answers_, operation, &std::pair<std::string, Answer>::first);
  if (ready == answers_.end()) return nullptr;
  // Moved out before the erase destroys it; a deque that grows at its end keeps earlier references
  // valid.
  given_.push_back(std::move(ready->second));
  answers_.erase(ready);
  return &given_.back();
}

}  // namespace vorn::standin
