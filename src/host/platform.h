// Time and chance. Both come from the host, so that a run can be repeated.
#pragma once

#include <iterator>

#include "host/types.h"

namespace vorn {

struct CalendarTime {
  int year = 0, month = 0, day = 0;  // month and day count from 1
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;  // 0 Sunday

  constexpr int weekdayFromMonday() const { return weekday == 0 ? 7 : weekday; }  // 1 to 7
};

class IPlatform {
 public:
  virtual ~IPlatform() = default;

  virtual EpochSeconds now() = 0;
  virtual CalendarTime localTime(EpochSeconds time) = 0;
  virtual int randomInt(int low, int high) = 0;  // both included
  virtual double randomReal() = 0;               // in [0, 1)
};

inline IPlatform* Platform = nullptr;

inline constexpr EpochSeconds kSecondsPerDay = 86400;
inline constexpr int kDaysPerWeek = 7;

// One element of a list that isn't empty, each with the same chance.
template <class List>
const auto& RandomElement(const List& list) {
  return list[Platform->randomInt(0, static_cast<int>(std::size(list)) - 1)];
}

}  // namespace vorn
