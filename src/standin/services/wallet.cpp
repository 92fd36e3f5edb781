/*
 * Keeps the account's coins, stash, scores and count of renames in one struct, which is loaded and
 * saved as a whole. Changes to the coins meet in addCoins(), which posts the event, and payments
 * reach it through spendCoins(), which checks the balance.
 */
#include "standin/services/wallet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"

namespace vorn::standin {
namespace {

constexpr int kTooFewCoins = 1;

}  // namespace

void WalletService::start() {
  // Passes on the difference, so that the event is posted here too: from 30 coins to 50 is
  // addCoins(20).
  machine().registry().expose("Standin_SetCoins", [this](int coins) { addCoins(coins - wallet_.coins); });
}

void WalletService::loadAccount(const Json& saved) {
  // Cleared first, so that nothing of the account before is left.
  wallet_ = {};
  ReadSaved(saved, "coins", wallet_.coins);
  ReadSaved(saved, "stash", wallet_.stash);
  ReadSaved(saved, "scores", wallet_.scores);
  ReadSaved(saved, "highestScore", wallet_.highestScore);
  ReadSaved(saved, "renames", wallet_.renames);
}

void WalletService::saveAccount(Json& saved) {
  saved["coins"] = wallet_.coins;
  saved["stash"] = wallet_.stash;
  saved["scores"] = wallet_.scores;
  saved["highestScore"] = wallet_.highestScore;
  saved["renames"] = wallet_.renames;
}

int WalletService::getVornCoin() {
  VORN_CALL();
  return wallet_.coins;
}

bool WalletService::isPaying() {
  VORN_CALL();
  return paying_;
}

int WalletService::notifyServerConsumeVornCoin(int coins) {
  VORN_CALL(coins);
  return spendCoins(coins) ? kServerOk : kTooFewCoins;
}

void WalletService::addCoins(int coins) {
  wallet_.coins += coins;
  machine().changed();
  machine().post(GIE_VORNCOIN_CHANGE);
}

bool WalletService::spendCoins(int coins) {
  // A negative price would add coins: spending -5 would give 5.
  if (coins < 0 || coins > wallet_.coins) return false;
  addCoins(-coins);
  return true;
}

int WalletService::getAccountItemNum(ItemId item) {
  VORN_CALL(item);
  const int* count = FindIn(wallet_.stash, item);
  return count ? *count : 0;
}

void WalletService::addAccountItem(ItemId item, int count) {
  VORN_VOID_CALL(item, count);
  // A new item counts from 0. One that falls to 0 or below is erased: 3 and then -5 leaves no
  // entry, not -2.
  if ((wallet_.stash[item] += count) <= 0) wallet_.stash.erase(item);
  machine().changed();
}

int WalletService::getOWScore(WorldId world) {
  VORN_CALL(world);
  const int* score = FindIn(wallet_.scores, world);
  return score ? *score : 0;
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
  const int answer = notifyServerConsumeVornCoin(cost);
  // Counted only once the cost has been paid.
  if (answer == kServerOk) ++wallet_.renames;
  return answer;
}

void WalletService::setScore(WorldId world, int score) {
  wallet_.scores[world] = score;
  // Never falls: a score of 80 and then 50 leaves 80.
  wallet_.highestScore = std::max(wallet_.highestScore, score);
  machine().changed();
}

}  // namespace vorn::standin
