/*
 * Keeps the world's time as a single count of hours since midnight of its first day, from which
 * hour, minute and day are derived on request. Ticks advance the count only while a world is open,
 * and saving and loading carry just that number. Its upper cap keeps the derived values within
 * `int`.
 */
#include "standin/services/world/world_clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "standin/choices.h"
#include "standin/machine.h"

namespace vorn::standin {
namespace {

constexpr double kFirstMorning = 8;
constexpr double kSecondsPerHour = 50;  // a day lasts twenty minutes
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
// The clock's hours and minutes are counted in whole numbers of the type `int`.
constexpr int kLatestWholeHour = std::numeric_limits<int>::max() / kMinutesPerHour;
// 2147483647 / 60 gives 35791394 hours, whose 2147483640 minutes still fit.
constexpr double kLatest = kLatestWholeHour;

}  // namespace

void WorldClockService::start() {
  machine().registry().expose("Standin_SetHour",
                              [this](Within<int, Range{0, kLatestWholeHour}> hour) { setHour(hour); });
}

void WorldClockService::tick(double seconds) {
  if (machine().world()) hours_ = std::min(hours_ + seconds / kSecondsPerHour, kLatest);
}

// Sets the whole count, not just the time of day: 30 means 6:00 on day 2.
void WorldClockService::setHour(int hour) { hours_ = std::clamp<double>(hour, -kLatest, kLatest); }

void WorldClockService::loadWorld(const Json& saved) {
  const auto found = saved.find("hours");
  hours_ = found == saved.end() ? kFirstMorning : RealNumber(*found, 0, kLatest);
}

void WorldClockService::saveWorld(Json& saved) { saved["hours"] = hours_; }

int WorldClockService::getGameTimeHour() {
  VORN_CALL();
  return static_cast<int>(hours_) % kHoursPerDay;
}

int WorldClockService::getGameTimeMinute() {
  VORN_CALL();
  return static_cast<int>(hours_ * kMinutesPerHour) % kMinutesPerHour;
}

int WorldClockService::day() const { return static_cast<int>(hours_) / kHoursPerDay + 1; }

}  // namespace vorn::standin
