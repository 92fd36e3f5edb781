// The activity screen's daily sign-in: one reward a day, from a list of seven.
#pragma once

#include "host/def_mgr.h"

namespace vorn::mobile {

inline constexpr StringId kSignInReward{3141};

struct SignInProgress {
  int firstWeekDays = 0;  // claimed
  bool claimedToday = false;
  int weeklyFlags = 0;  // this week's claims
  int weekday = 1;      // from Monday
};

enum class DayState { ToCome, Claimable, Claimed, Missed };

// Days count from 1.
SignInKind KindOf(const SignInProgress& progress);
DayState StateOfDay(const SignInProgress& progress, int day);
int DayToShow(const SignInProgress& progress);

}  // namespace vorn::mobile
