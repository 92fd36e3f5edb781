/*
 * Keeps the account's coins, stash, scores and rename count in wallet_, which is loaded and saved
 * with the account. Changes to the balance pass through addCoins(), which clamps it, marks the
 * machine changed and posts the event. Stash changes pass through grant(), which sends kCoinItem
 * on to addCoins(). The spend methods first check that there is enough and then add a negative
 * amount, so a refusal changes nothing.
 */
#include "standin/services/store/wallet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "host/lookup.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/client/network.h"

namespace vorn::standin {
namespace {

constexpr auto kWalletFields = [](auto& wallet, auto visit) {
  visit("coins", wallet.coins, kCounts);
  visit("stash", wallet.stash);
  visit("scores", wallet.scores);
  visit("highestScore", wallet.highestScore);
  visit("renames", wallet.renames, kCounts);
};

constexpr Range kStashedItems{1, std::numeric_limits<ItemId>::max()};
// The least count is 1 because grant() erases an item that falls to zero.
constexpr Range kStashedCounts{1, std::numeric_limits<int>::max()};

// A balance or a count, which is never negative and never wraps.
int ClampedSum(int held, std::int64_t added) {
  // The sum is made in 64 bits and then clamped: 2,147,483,000 plus 1,000 stays at 2,147,483,647,
  // and 20 less 50 gives 0.
  return static_cast<int>(std::clamp<std::int64_t>(held + added, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void WalletService::start() {
  machine().registry().expose("Standin_SetCoins", [this](Within<int, kCounts> coins) {
    // Adds the difference, so that the change is announced like any other: from 50 to 200 adds
    // 150.
    addCoins(std::int64_t{coins} - wallet_.coins);
  });
  machine().registry().expose("Standin_SetStash",
                              [this](Within<ItemId, kStashedItems> item, Within<int, kCounts> count) {
                                grant(item, std::int64_t{count} - stashed(item));
                              });
}

void WalletService::loadAccount(const Json& saved) {
  // Brings back the defaults, with the 50 welcome coins, so nothing of a former account stays
  // behind.
  wallet_ = {};
  ReadSavedFields(saved, wallet_, kWalletFields);
  // The stash keeps each item once, and only while it holds at least one.
  const Json& stash = SavedList(saved, "stash");
  for (const Json& entry : stash) {
    WholeNumber<ItemId>(entry.at(0), kStashedItems);
    WholeNumber<int>(entry.at(1), kStashedCounts);
  }
  // The map has already dropped repeated items, so only the sizes tell: [[5, 2], [5, 7]] has two
  // entries but leaves one in the map.
  if (wallet_.stash.size() != stash.size()) RefuseValue(stash, "an item stands twice");
}

void WalletService::saveAccount(Json& saved) { WriteSavedFields(saved, wallet_, kWalletFields); }

int WalletService::getVornCoin() {
  VORN_CALL();
  return wallet_.coins;
}

void WalletService::addVornCoin(int coins) {
  VORN_VOID_CALL(coins);
  addCoins(coins);
}

int WalletService::notifyServerConsumeVornCoin(int coins) {
  VORN_CALL(coins);
  if (!IsOnline(machine())) return kServerUnreachable;
  return spendCoins(coins) ? kServerOk : kServerDeclines;
}

void WalletService::addCoins(std::int64_t coins) {
  wallet_.coins = ClampedSum(wallet_.coins, coins);
  machine().changed();
  machine().post(GIE_VORNCOIN_CHANGE);
}

bool WalletService::spendCoins(int coins) {
  // A negative price has to be refused, or the negation below would add coins.
  if (coins < 0 || coins > wallet_.coins) return false;
  addCoins(-coins);
  return true;
}

int WalletService::getAccountItemNum(ItemId item) {
  VORN_CALL(item);
  return stashed(item);
}

void WalletService::addAccountItem(ItemId item, int count) {
  VORN_VOID_CALL(item, count);
  grant(item, count);
}

int WalletService::getBagSize() {
  VORN_CALL();
  return static_cast<int>(wallet_.stash.size());
}

std::optional<AccountItem> WalletService::getAccountItem(int index) {
  if (calls().note(__func__, index) || index < 0 || index >= std::ssize(wallet_.stash)) return std::nullopt;
  // The index follows the order of item ids, so it can shift whenever an item enters or leaves the
  // stash.
  const auto& [item, count] = *std::next(wallet_.stash.begin(), index);
  return AccountItem{item, count};
}

int WalletService::stashed(ItemId item) const { return ValueIn(wallet_.stash, item); }

void WalletService::grant(ItemId item, std::int64_t count) {
  if (item == kCoinItem) return addCoins(count);
  int& stashed = wallet_.stash[item];
  // Erasing at zero keeps getBagSize() and getAccountItem() to items that are really held. The
  // reference is dead after the erase.
  if ((stashed = ClampedSum(stashed, count)) == 0) wallet_.stash.erase(item);
  machine().changed();
}

bool WalletService::spendItems(ItemId item, int count) {
  if (count < 0 || count > stashed(item)) return false;
  grant(item, -count);
  return true;
}

int WalletService::getOWScore(WorldId world) {
  VORN_CALL(world);
  return ValueIn(wallet_.scores, world);
}

int WalletService::getOWHighestScore() {
  VORN_CALL();
  return wallet_.highestScore;
}

int WalletService::getNickModify() {
  VORN_CALL();
  return wallet_.renames;
}

int WalletService::getNickModifyCost() {
  VORN_CALL();
  return kRenameFee;
}

int WalletService::notifyServerAddNickModify(int cost) {
  VORN_CALL(cost);
  // Being offline or short of coins is answered as for any other payment, and the rename is then
  // not counted.
  const int answer = notifyServerConsumeVornCoin(cost);
  if (answer == kServerOk && wallet_.renames < kCounts.most) ++wallet_.renames;  // stays where it is saved
  return answer;
}

void WalletService::setScore(WorldId world, int score) {
  wallet_.scores[world] = score;
  // The best over all worlds, and it never falls: after 90 and then 40 in one world, the score is
  // 40 and the highest still 90.
  wallet_.highestScore = std::max(wallet_.highestScore, score);
  machine().changed();
}

}  // namespace vorn::standin
