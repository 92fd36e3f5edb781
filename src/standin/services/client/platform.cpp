/*
 * Supplies time, calendar dates and random numbers, from the real clock or from a virtual one that
 * starts at a fixed moment and advances with the machine's uptime. The day and week helpers go
 * through the Platform interface, so they follow the same choice of time zone as localTime.
 */
#include "standin/services/client/platform.h"

#include <chrono>
#include <ctime>

#include "standin/choices.h"
#include "standin/machine.h"

namespace vorn::standin {
namespace {

constexpr EpochSeconds kVirtualStart = 1773133200;  // Tuesday 2026-03-10 09:00, universal time

}  // namespace

int LocalDay(EpochSeconds time) {
  const CalendarTime local = Platform->localTime(time);
  const std::chrono::sys_days day = std::chrono::year(local.year) / local.month / local.day;
  return static_cast<int>(day.time_since_epoch().count());
}

// Steps back to the week's Monday: Tuesday 2026-03-10 is day 20522 and gives 20521, as does the
// Sunday after it.
int LocalWeek(EpochSeconds time) { return LocalDay(time) - Platform->localTime(time).weekdayFromMonday(); }

PlatformService::PlatformService(Machine& machine)
    : Service(machine), virtualStart_(kVirtualStart), random_(machine.options().seed) {}

void PlatformService::start() {
  machine().registry().expose("Standin_SkipDays",
                              [this](Within<int, kCounts> days) { virtualStart_ += days * kSecondsPerDay; });
}

EpochSeconds PlatformService::now() {
  VORN_CALL();
  if (machine().options().realTime) return std::time(nullptr);
  return virtualStart_ + static_cast<EpochSeconds>(machine().uptime());
}

CalendarTime PlatformService::localTime(EpochSeconds time) {
  VORN_CALL(time);
  const std::time_t seconds = time;
  std::tm parts{};
  (machine().options().realTime ? localtime_r : gmtime_r)(&seconds, &parts);
  // tm counts years from 1900 and months from 0.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

int PlatformService::randomInt(int low, int high) {
  VORN_CALL(low, high);
  // The distribution requires low <= high. An empty or single-value range returns low without
  // advancing the generator that randomReal shares.
  return high <= low ? low : std::uniform_int_distribution(low, high)(random_);
}

double PlatformService::randomReal() {
  VORN_CALL();
  return std::uniform_real_distribution(0.0, 1.0)(random_);
}

}  // namespace vorn::standin
