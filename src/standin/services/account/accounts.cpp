/*
 * Plays the account server and keeps the open account's name, role, balances, password hash and
 * tutorial progress. That state lives in account_, which the machine fills through loadAccount()
 * and writes back through saveAccount(), so between saves the profile's JSON can be older. The
 * number that logging in opens is kept apart, per device, in remembered_. Logging in and switching
 * are answered later, by a timer that posts an event. Setters call Machine::changed(), which
 * schedules the save.
 */
#include "standin/services/account/accounts.h"

#include <nlohmann/json.hpp>

#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/profile.h"
#include "standin/services/account/achievements.h"
#include "standin/services/account/passwords.h"
#include "standin/services/account/roles.h"
#include "standin/services/archives/archives.h"
#include "standin/services/client/network.h"
#include "standin/services/client/platform.h"
#include "standin/services/client/stages.h"
#include "standin/services/desktop/notice.h"
#include "standin/services/social/other_players.h"
#include "standin/services/store/purchases.h"
#include "standin/services/store/store_defs.h"
#include "standin/services/store/wallet.h"

namespace vorn::standin {
namespace {

constexpr Uin kFirstUin = 100001;
constexpr int kNetworkFailure = -1;
constexpr std::size_t kLongestPassword = 64;  // bytes

// One list serves both reading and writing, so a field added here is loaded and saved alike.
// checkPassword(), addAccount() and isNicknameFree() use some of these keys directly on the
// profile's JSON and must change with them.
constexpr auto kAccountFields = [](auto& account, auto visit) {
  visit("nickname", account.nickname);
  visit("roleModel", account.roleModel, kRoleModels);
  visit("skin", account.skin);
  visit("diamonds", account.diamonds, kCounts);
  visit("flowers", account.flowers, kCounts);
  visit("passwordHash", account.passwordHash);
  visit("guideFlags", account.guideFlags);
  visit("guideTask", account.guideTask);
};

}  // namespace

void AccountService::start() {
  // Another account on this device, as far through the tutorial as the open one. Numbers count from 100001.
  machine().registry().expose(
      "Standin_AddAccount", [this](std::string_view nickname, Within<int, kRoleModels> roleModel,
                                   std::string_view password) { addAccount(nickname, roleModel, password); });
}

// The device remembers an account that it holds, or none.
void AccountService::loadDevice(const Json& saved) {
  remembered_ = SavedValue(saved, "account", Uin{0});
  // Profile::account() makes an account that is missing, so without this check logIn() would open
  // an empty one under the remembered number.
  if (remembered_ != 0 && !machine().profile().accounts().contains(std::to_string(remembered_))) {
    RefuseValue(saved.at("account"), fmt::format("the profile holds no account {}", remembered_));
  }
}

void AccountService::saveDevice(Json& saved) { saved["account"] = remembered_; }

void AccountService::loadAccount(const Json& saved) {
  // Starts from defaults, so that a field missing from the saved object can't keep the value of
  // the account loaded before. Machine::checkAccounts() loads every account in turn and ends with
  // an empty object to leave the state blank.
  account_ = {};
  ReadSavedFields(saved, account_, kAccountFields);
  if (account_.skin != 0 && !machine().get<StoreDefs>().isSkin(account_.skin)) {
    RefuseValue(saved.at("skin"), fmt::format("there is no skin {}", account_.skin));
  }
}

void AccountService::saveAccount(Json& saved) { WriteSavedFields(saved, account_, kAccountFields); }

bool AccountService::isLogin() {
  VORN_CALL();
  return machine().account().has_value();
}

bool AccountService::requestEnterGame() {
  VORN_CALL();
  // True only says that the request was taken; the outcome comes with GE_ENTER_GAME. Whether the
  // network is there is looked up when the delay is over, not now.
  machine().after(ServerDelay(machine()), [this] { answerEnterGame(); });
  return true;
}

// An account that the device knows can be played offline; only a new one needs the server.
void AccountService::answerEnterGame() {
  EventBody body;
  if (remembered_ == 0 && !IsOnline(machine())) {
    body.entergame.result = kNetworkFailure;
  } else {
    logIn();
    body.entergame.firsttime = !hasRole();
  }
  machine().post(GE_ENTER_GAME, body);
}

void AccountService::logIn() {
  if (remembered_ == 0) remember(unusedUin());
  // With no account open the optional differs from every number, so the first login opens one. If
  // the remembered account is open already nothing happens; opening it again would close the world
  // being played.
  if (machine().account() != remembered_) machine().openAccount(remembered_);
}

void AccountService::remember(Uin account) {
  remembered_ = account;
  machine().changed();
}

Uin AccountService::unusedUin() const {
  // Takes the lowest free number: with 100001 and 100003 in the profile the answer is 100002.
  Uin uin = kFirstUin;
  while (machine().profile().accounts().contains(std::to_string(uin)) || machine().account() == uin) ++uin;
  return uin;
}

bool AccountService::needConvertDBData() {
  VORN_CALL();
  return false;  // there has only ever been one format
}

bool AccountService::isBindAccount() {
  VORN_CALL();
  return !account_.passwordHash.empty();
}

BindResult AccountService::bindAccount(std::string_view password) {
  VORN_CALL();
  if (!IsOnline(machine())) return BindResult::NoNetwork;
  if (!account_.passwordHash.empty()) return BindResult::AlreadyBound;
  if (password.empty()) return BindResult::TooShort;
  if (password.size() > kLongestPassword) return BindResult::TooLong;
  account_.passwordHash = HashPassword(password);
  machine().changed();
  // An empty hash is how a failed HashPassword() shows. It also means unbound, so binding can be
  // tried again.
  return account_.passwordHash.empty() ? BindResult::ServerError : BindResult::Bound;
}

SwitchResult AccountService::checkPassword(Uin account, std::string_view password) const {
  const Json& accounts = machine().profile().accounts();
  const auto saved = accounts.find(std::to_string(account));
  if (saved == accounts.end()) return SwitchResult::NoSuchAccount;
  // The open account's hash comes from account_, because a password bound a moment ago reaches the
  // profile's JSON only when the state is next collected.
  const std::string hash =
      account == machine().account() ? account_.passwordHash : saved->value("passwordHash", "");
  return PasswordMatches(hash, password) ? SwitchResult::Switched : SwitchResult::WrongPassword;
}

void AccountService::setAccountPasswd(Uin account, std::string_view password) {
  VORN_VOID_CALL(account);
  // The password is checked now and only the result waits for the delay, because the text behind
  // the view may be gone by then.
  const SwitchResult result =
      IsOnline(machine()) ? checkPassword(account, password) : SwitchResult::NoNetwork;
  machine().after(ServerDelay(machine()), [this, account, result] { answerSwitch(account, result); });
}

void AccountService::answerSwitch(Uin account, SwitchResult result) {
  // A world that was entered meanwhile belongs to the account that is open.
  if (!machine().get<StageService>().canEnterWorld()) result = SwitchResult::ServerBusy;
  if (result == SwitchResult::Switched) machine().openAccount(account);
  machine().post(GIE_SETACCOUNT_RESULT, {.setAccount = {.result = static_cast<int>(result)}});
}

Uin AccountService::addAccount(std::string_view nickname, int roleModel, std::string_view password) {
  const Uin uin = unusedUin();
  // Written straight into the profile, since account_ holds only the open account and the new one
  // isn't opened here. A braced list of pairs that each start with a string becomes a JSON object.
  machine().profile().account(uin) = {{"nickname", nickname},
                                      {"roleModel", roleModel},
                                      {"passwordHash", HashPassword(password)},
                                      {"guideFlags", account_.guideFlags}};
  machine().changed();
  return uin;
}

Uin AccountService::getUin() {
  VORN_CALL();
  return machine().account().value_or(kUnassignedUin);
}

std::string AccountService::getNickName() {
  VORN_CALL();
  return account_.nickname;
}

int AccountService::getRoleModel() {
  VORN_CALL();
  return account_.roleModel;
}

int AccountService::getRoleSkinModel() {
  VORN_CALL();
  return account_.skin;
}

bool AccountService::useRoleModel(int roleModel) {
  VORN_CALL(roleModel);
  auto& purchases = machine().get<PurchaseService>();
  if (purchases.talentLevel(roleModel) == kRoleLocked) return false;
  // Must come before setRole(), which overwrites the role model that is passed here.
  purchases.keepRole(account_.roleModel);
  setRole(account_.nickname, roleModel);
  return true;
}

bool AccountService::useRoleSkinModel(int skin) {
  VORN_CALL(skin);
  if (skin != 0 && !machine().get<PurchaseService>().ownsSkin(skin)) return false;
  wearSkin(skin);
  return true;
}

IconHandle AccountService::getRoleIcon(int roleModel) {
  VORN_CALL(roleModel);
  return machine().get<RoleService>().head(roleModel);
}

bool AccountService::requestCheckNickname(std::string_view name) {
  VORN_CALL(name);
  return isNicknameFree(name);
}

bool AccountService::isNicknameFree(std::string_view name) const {
  if (name == account_.nickname) return true;
  if (machine().get<OtherPlayers>().findByName(name)) return false;
  const std::string own = std::to_string(machine().account().value_or(kUnassignedUin));
  for (const auto& [uin, saved] : machine().profile().accounts().items()) {
    // The open account's entry is passed over because it can lag behind account_. After a change
    // from A to B and, before a save, back to A, the entry still says A and would refuse the
    // account its own old name.
    if (uin != own && saved.value("nickname", "") == name) return false;
  }
  return true;
}

bool AccountService::requestModifyRole(std::string_view nickname, int roleModel, int skin, bool newRole) {
  VORN_CALL(nickname, roleModel, skin, newRole);
  // An empty name needs a test of its own: isNicknameFree() calls it free as long as the account's
  // own name is empty.
  if (!machine().account() || nickname.empty() || !isNicknameFree(nickname) || !IsRoleModel(roleModel)) {
    if (machine().options().desktop && !hasRole())
      ShowNotice(machine(), nickname.empty() ? "请先起个昵称" : "这个昵称已经有人用了");
    return false;
  }
  setRole(nickname, roleModel);
  return true;
}

void AccountService::setRole(std::string_view nickname, int roleModel) {
  account_.nickname = nickname;
  account_.roleModel = roleModel;
  machine().changed();
}

void AccountService::wearSkin(int skin) {
  account_.skin = skin;
  machine().changed();
}

int AccountService::getDiamond() {
  VORN_CALL();
  return account_.diamonds;
}

int AccountService::getAchievementPoints() {
  VORN_CALL();
  return machine().get<AchievementService>().points();
}

int AccountService::getAchievementFinishNum() {
  VORN_CALL();
  return machine().get<AchievementService>().finishedCount();
}

bool AccountService::uniAchievementFinish(int achievement) {
  VORN_CALL(achievement);
  return machine().get<AchievementService>().finishedElsewhere(achievement);
}

int AccountService::getCredit() {
  VORN_CALL();
  int likes = 0;
  for (const WorldDesc& world : machine().get<ArchiveService>().worlds()) {
    // Other people's worlds don't count: own worlds with 3 and 5 likes and somebody else's with 40
    // give 8.
    if (!IsOthersWorld(world)) likes += world.credit;
  }
  return likes;
}

int AccountService::getFlower() {
  VORN_CALL();
  return account_.flowers;
}

AccountData* AccountService::getAccountData() {
  VORN_OBJECT_CALL();
  // The machine owns the wallet service, so callers must not delete it, and the pointer is good
  // only while the machine exists.
  return &machine().get<WalletService>();
}

bool AccountService::isSameDay(EpochSeconds first, EpochSeconds second) {
  VORN_CALL(first, second);
  // Compares calendar days, not elapsed time: 23:59 and 00:01 can be two minutes apart and still
  // on different days.
  return LocalDay(first) == LocalDay(second);
}

bool AccountService::isSameWeek(EpochSeconds first, EpochSeconds second) {
  VORN_CALL(first, second);
  return LocalWeek(first) == LocalWeek(second);
}

bool AccountService::getNoviceGuideState(std::string_view key) {
  VORN_CALL(key);
  // Only flags that are set are stored, so a key never seen reads as false.
  return account_.guideFlags.contains(key);
}

void AccountService::setNoviceGuideState(std::string_view key, bool state) {
  VORN_VOID_CALL(key, state);
  if (state) {
    account_.guideFlags.emplace(key);
  } else {
    // Unlike contains(), erase() accepts a string_view only from C++23 on, so the key is copied
    // into a string.
    account_.guideFlags.erase(std::string(key));
  }
  machine().changed();
}

int AccountService::getCurNoviceGuideTask() {
  VORN_CALL();
  return account_.guideTask;
}

void AccountService::setCurNoviceGuideTask(int task) {
  VORN_VOID_CALL(task);
  account_.guideTask = task;
  machine().changed();
}

}  // namespace vorn::standin
