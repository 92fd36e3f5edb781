/*
 * Turns a skin's limited offer into a fraction and its expiry into a line of text, both against a
 * clock the caller reads.
 */
#include "ui/mobile/store/skin_offer.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/platform.h"

namespace vorn::mobile {

double OfferShareLeft(const RoleSkinDef& skin, EpochSeconds now) {
  if (!IsLimited(skin) || HasOfferEnded(skin, now)) return 0;
  const auto length = static_cast<double>(skin.LimitEndTime - skin.LimitBeginTime);
  // Length is above 0 here, as HasOfferEnded has ruled out other offers. The cap serves times
  // before the beginning.
  return std::min(static_cast<double>(skin.LimitEndTime - now) / length, 1.0);
}

std::string SkinTimeText(EpochSeconds expiry, EpochSeconds now) {
  constexpr EpochSeconds kMinute = 60, kHour = 3600;
  if (expiry < 0) return "(永久)";
  const EpochSeconds left = std::max<EpochSeconds>(expiry - now, 0);
  return fmt::format("(剩余时间：{}天{}:{})", left / kSecondsPerDay, left % kSecondsPerDay / kHour,
                     left % kHour / kMinute);
}

}  // namespace vorn::mobile
