// How time bears on a skin: its limited offer, and how long the account owns it.
#pragma once

#include <string>

#include "host/def_mgr.h"

namespace vorn::mobile {

constexpr bool IsLimited(const RoleSkinDef& skin) { return skin.LimitBeginTime > 0; }

// An offer that doesn't end after it begins has always been over.
constexpr bool HasOfferEnded(const RoleSkinDef& skin, EpochSeconds now) {
  if (IsLimited(skin) && skin.LimitEndTime <= skin.LimitBeginTime) return true;
  return skin.LimitEndTime > 0 && now > skin.LimitEndTime;
}

constexpr bool IsListed(const RoleSkinDef& skin, bool owned, EpochSeconds now) {
  return !IsLimited(skin) || owned || (now >= skin.LimitBeginTime && now < skin.LimitEndTime);
}

// The share of a limited offer that is still to come, from 0 to 1.
double OfferShareLeft(const RoleSkinDef& skin, EpochSeconds now);

// `expiry` is what `getSkinTime` answers.
std::string SkinTimeText(EpochSeconds expiry, EpochSeconds now);

}  // namespace vorn::mobile
