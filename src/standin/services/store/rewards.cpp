/*
 * Hands out the daily sign-in, gift codes and surprise boxes, paying each reward into the stash or
 * balance through WalletService::grant(). What was already claimed is kept in claims_, which is
 * loaded and saved with the account. Each claim is checked in full and recorded before the reward
 * is granted; grant() then calls machine().changed(), so these methods don't call it themselves.
 */
#include "standin/services/store/rewards.h"

#include <nlohmann/json.hpp>

#include "standin/machine.h"
#include "standin/services/client/network.h"
#include "standin/services/client/platform.h"
#include "standin/services/store/store_defs.h"
#include "standin/services/store/wallet.h"

namespace vorn::standin {
namespace {

constexpr auto kClaimFields = [](auto& claims, auto visit) {
  visit("firstWeekDays", claims.firstWeekDays, {0, kDaysPerWeek});
  visit("lastSignIn", claims.last);
  visit("signInWeekdays", claims.weekdays);
  visit("giftCodes", claims.codes);
};

}  // namespace

void RewardService::loadAccount(const Json& saved) {
  claims_ = {};
  ReadSavedFields(saved, claims_, kClaimFields);
  machine().post(GE_SIGNIN_CHANGE);
}

void RewardService::saveAccount(Json& saved) { WriteSavedFields(saved, claims_, kClaimFields); }

int RewardService::getFirstSeventDayGift() {
  VORN_CALL();
  return claims_.firstWeekDays;
}

EpochSeconds RewardService::getFirstSeventDayTimeGift() {
  VORN_CALL();
  return claims_.last;
}

int RewardService::getSevenDayGiftFlag() {
  VORN_CALL();
  return claims_.weekdays;
}

int RewardService::notifyServerSignReward() {
  VORN_CALL();
  if (!IsOnline(machine())) return kServerUnreachable;
  const EpochSeconds now = Platform->now();
  const bool firstWeek = claims_.firstWeekDays < kDaysPerWeek;
  // The first week counts claims, not calendar days: after 3 claims the next is day 4, however
  // many days were skipped. Once all are claimed, the day is the weekday.
  const int day = firstWeek ? claims_.firstWeekDays + 1 : Platform->localTime(now).weekdayFromMonday();
  const SignInDef* reward = DefMgr->getSignInDef(firstWeek ? SignInKind::FirstWeek : SignInKind::Weekly, day);
  if (!reward || LocalDay(claims_.last) == LocalDay(now)) return kServerDeclines;

  // This has to compare with the old claims_.last, so it stands before last is overwritten.
  if (LocalWeek(claims_.last) != LocalWeek(now)) claims_.weekdays = 0;
  if (firstWeek) {
    claims_.firstWeekDays = day;
  } else {
    // Weekday 3 sets bit 3, which adds 8 to the flags.
    claims_.weekdays |= 1 << day;
  }
  claims_.last = now;
  machine().get<WalletService>().grant(reward->RewardID, reward->RewardNum);
  machine().post(GE_SIGNIN_CHANGE);
  return kServerOk;
}

int RewardService::notifyServerActivationCodeReward(int channel, std::string_view code) {
  VORN_CALL(channel, code);
  if (!IsOnline(machine())) return kServerUnreachable;
  const AccountItem* gift = machine().get<StoreDefs>().giftOfCode(code);
  if (!gift) return kGiftCodeWrong;
  // Only codes that exist get this far, so claims_.codes never fills up with mistyped ones. The
  // insertion fails if the code was used before.
  if (!claims_.codes.emplace(code).second) return kGiftCodeUsed;
  machine().get<WalletService>().grant(gift->itemId, gift->num);
  return kServerOk;
}

// Boxes that are opened together hold the same thing.
int RewardService::notifyServerUseAccountItem(ItemId item, int count) {
  VORN_CALL(item, count);
  if (!IsOnline(machine())) return kServerUnreachable;
  auto& wallet = machine().get<WalletService>();
  const std::vector<AccountItem>* surprises = machine().get<StoreDefs>().surprises(item);
  // The boxes are spent last, so an unknown box or a count below 1 costs nothing.
  if (!surprises || count < 1 || !wallet.spendItems(item, count)) return kServerDeclines;
  const AccountItem& found = RandomElement(*surprises);
  // One draw serves all the boxes: 3 of them with a find of 5 give 15.
  wallet.grant(found.itemId, found.num * count);
  EventBody body;
  body.useStash = {found.itemId, found.num * count};
  machine().after(ServerDelay(machine()), [this, body] { machine().post(GE_USE_STASH_RESULT, body); });
  return kServerOk;
}

}  // namespace vorn::standin
