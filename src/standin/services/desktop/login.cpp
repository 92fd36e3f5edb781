#include "standin/services/desktop/login.h"

#include <nlohmann/json.hpp>

#include "host/buddy_manager.h"
#include "host/ui_frame_mgr.h"
#include "standin/profile.h"
#include "standin/services/account/accounts.h"
#include "standin/services/account/passwords.h"
#include "standin/services/archives/archives.h"
#include "standin/services/client/network.h"
#include "standin/services/client/stages.h"
#include "standin/services/desktop/notice.h"
#include "standin/services/desktop/open_worlds.h"
#include "standin/services/desktop/world_requests.h"

namespace vorn::standin {
namespace {

constexpr const char* kUserNameKey = "userName";

bool IsNumber(std::string_view name) {
  return name.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// The names are read from the profile when a player logs in; this only makes sure that each is text.
void DesktopLogin::loadAccount(const Json& saved) { (void)SavedValue(saved, kUserNameKey, std::string()); }

// The front end shows nothing to a player who comes back from an offline world.
void DesktopLogin::onWorldClosed() {
  if (!machine().options().desktop || machine().account()) return;
  machine().defer([] { Ui("LoginScreenFrame")->Show(); });
}

std::optional<Uin> DesktopLogin::findAccount(std::string_view name) const {
  for (const auto& [number, saved] : machine().profile().accounts().items()) {
    if (number == name || saved.value(kUserNameKey, number) == name) return DecimalNumber<Uin>(number);
  }
  return std::nullopt;
}

// One request at a time. An answer that finds the player on the way into a world is dropped.
bool DesktopLogin::askServer(std::function<void()> answer) {
  if (std::exchange(waiting_, true)) return false;
  machine().after(ServerDelay(machine()), [this, answer = std::move(answer)] {
    waiting_ = false;
    if (machine().get<StageService>().canEnterWorld()) answer();
  });
  return true;
}

// The notice doesn't say which of the two was wrong.
void DesktopLogin::requestLogin(std::string_view name, std::string_view password) {
  VORN_VOID_CALL(name);
  const std::optional<Uin> account = findAccount(name);
  const bool admitted =
      account && machine().get<AccountService>().checkPassword(*account, password) == SwitchResult::Switched;
  askServer([=, this] { admitted ? open(*account) : ShowNotice(machine(), "账号或密码错误"); });
}

void DesktopLogin::requestRegister(std::string_view name, std::string_view password) {
  VORN_VOID_CALL(name);
  if (password.empty()) return ShowNotice(machine(), "请设置一个密码");
  if (IsNumber(name)) return ShowNotice(machine(), "账号名不能全是数字");
  if (!IsOnline(machine())) return ShowNotice(machine(), kNoNetworkNotice);
  askServer([this, name = std::string(name), hash = HashPassword(password)] {
    if (findAccount(name)) return ShowNotice(machine(), "这个账号名已经有人用了");
    if (hash.empty()) return ShowNotice(machine(), "注册失败，请稍后再试");
    const Uin account = machine().get<AccountService>().unusedUin();
    machine().profile().account(account) = {{kUserNameKey, name}, {"passwordHash", hash}};
    open(account);
  });
}

bool DesktopLogin::requestLoginOnline() {
  VORN_CALL();
  return machine().account() && askServer([this] { welcome(); });
}

void DesktopLogin::open(Uin account) {
  auto& accounts = machine().get<AccountService>();
  accounts.remember(account);
  accounts.logIn();
  welcome();
}

void DesktopLogin::welcome() {
  if (!machine().get<AccountService>().hasRole()) return machine().post(GE_FIRST_LOGIN);
  machine().post(GE_LOGIN_ONLINE);
  machine().get<WorldRequests>().createWaitingWorlds();
  machine().get<ArchiveService>().announce();
  machine().get<OpenWorlds>().announce();
}

ModelActor* DesktopLogin::getSelectRole() {
  VORN_OBJECT_CALL();
  ModelActor* own = BuddyManager->getSelectRole(AccountManager->getRoleModel() - 1);
  return own ? own : BuddyManager->getSelectRole(0);
}

}  // namespace vorn::standin
