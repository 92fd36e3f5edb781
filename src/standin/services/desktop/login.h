// The desktop's way in. An account is known by the name it was registered under, or by its number.
#pragma once

#include <functional>
#include <optional>

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class DesktopLogin : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  void loadAccount(const Json& saved) override;
  void onWorldClosed() override;

  void requestLogin(std::string_view name, std::string_view password) override;
  void requestRegister(std::string_view name, std::string_view password) override;
  bool requestLoginOnline() override;
  ModelActor* getSelectRole() override;

  // Tells the front end of the open account, and sends it both lists of worlds.
  void welcome();

 private:
  std::optional<Uin> findAccount(std::string_view name) const;
  bool askServer(std::function<void()> answer);
  void open(Uin account);

  bool waiting_ = false;
};

}  // namespace vorn::standin
