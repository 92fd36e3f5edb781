// The accounts of this device: logging in, passwords, the role, and the tutorial's flags.
#pragma once

#include <functional>
#include <set>

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

// Keeps the account that is open on this device and answers the host's calls on login, passwords,
// nickname, role and tutorial progress. The device's state and the account's state have a pair of
// load and save methods each. IAccountManager is a virtual base, so this class can be joined in
// one object with other services that implement the rest of that interface.
class AccountService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadDevice(const Json& saved) override;
  void saveDevice(Json& saved) override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  bool isLogin() override;
  bool requestEnterGame() override;
  bool needConvertDBData() override;
  bool isBindAccount() override;
  BindResult bindAccount(std::string_view password) override;
  void setAccountPasswd(Uin account, std::string_view password) override;
  Uin getUin() override;
  std::string getNickName() override;
  int getRoleModel() override;
  int getRoleSkinModel() override;
  bool useRoleModel(int roleModel) override;
  bool useRoleSkinModel(int skin) override;
  IconHandle getRoleIcon(int roleModel) override;
  bool requestCheckNickname(std::string_view name) override;
  bool requestModifyRole(std::string_view nickname, int roleModel, int skin, bool newRole) override;
  int getDiamond() override;
  int getAchievementPoints() override;
  int getAchievementFinishNum() override;
  bool uniAchievementFinish(int achievement) override;
  int getCredit() override;
  int getFlower() override;
  AccountData* getAccountData() override;

  bool isSameDay(EpochSeconds first, EpochSeconds second) override;
  bool isSameWeek(EpochSeconds first, EpochSeconds second) override;

  bool getNoviceGuideState(std::string_view key) override;
  void setNoviceGuideState(std::string_view key, bool state) override;
  int getCurNoviceGuideTask() override;
  void setCurNoviceGuideTask(int task) override;
  int guideTask() const { return account_.guideTask; }

  // Opens the account that the device remembers, or else a new guest account.
  void logIn();
  void remember(Uin account);
  Uin unusedUin() const;
  SwitchResult checkPassword(Uin account, std::string_view password) const;  // a guest has none that fits
  bool isNicknameFree(std::string_view name) const;  // the account's own name is free to it
  // The nickname alone decides. roleModel can't, since it is 1 even before a role has been made.
  bool hasRole() const { return !account_.nickname.empty(); }
  void setRole(std::string_view nickname, int roleModel);
  void wearSkin(int skin);

 private:
  // The defaults describe a guest without a role: the empty nickname makes hasRole() false, and
  // the empty hash fits no password.
  struct Account {
    std::string nickname;
    int roleModel = 1;
    int skin = 0;
    int diamonds = 0;
    int flowers = 0;
    // HashPassword() also returns an empty string when it fails, so its result has to be checked
    // before it is stored here; otherwise the account would pass for a guest.
    std::string passwordHash;  // empty for a guest
    // The transparent comparison lets a std::string_view key be looked up without first copying it
    // into a std::string.
    std::set<std::string, std::less<>> guideFlags;
    int guideTask = 0;
  };

  void answerEnterGame();
  void answerSwitch(Uin account, SwitchResult result);
  Uin addAccount(std::string_view nickname, int roleModel, std::string_view password);

  Uin remembered_ = 0;
  Account account_;
};

}  // namespace vorn::standin
