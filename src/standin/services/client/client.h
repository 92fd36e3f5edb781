// The client's small services. The stand-in has no sound, no distribution channel and no statistics server:
// it only notes those calls.
#pragma once

#include "host/client_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

// IClientMgr is a virtual base because other services, such as NetworkService and SettingService,
// implement further parts of it. A class that derives from several of them then holds a single
// IClientMgr.
class ClientService : public virtual IClientMgr, public Service {
 public:
  using Service::Service;

  void start() override;

  void gotoGame(std::string_view stage) override;
  void gameExit() override;

  bool isMobile() override;
  bool mobileDevice() override;
  int getApiId() override;
  bool hasTPPay() override;
  // The inline overrides here have no effect beyond the noted call, so callers can't learn from
  // them whether anything was played, shown or sent.
  void sdkLogin() override { VORN_VOID_CALL(); }
  void moreGamePelta() override { VORN_VOID_CALL(); }
  void setAccount(Uin account) override;

  void playSound2D(std::string_view path, double volume) override { VORN_VOID_CALL(path, volume); }
  void playMusic(std::string_view path, bool loop) override { VORN_VOID_CALL(path, loop); }
  void stopMusic() override { VORN_VOID_CALL(); }

  ItemIcon getItemIcon(ItemId item) override;
  IconHandle getNullItemIcon() override;

  void clientLog(std::string_view text) override { VORN_VOID_CALL(text); }
  void DebugString(std::string_view text) override { VORN_VOID_CALL(text); }
  void statisticsGameEvent(std::string_view name) override { VORN_VOID_CALL(name); }
  void statisticsGameChooseRole(std::string_view role) override { VORN_VOID_CALL(role); }
  void statisticsGameBuyRole(std::string_view role) override { VORN_VOID_CALL(role); }
  void statisticsGamePurchaseVornCoin(std::string_view name, int count, int coins) override {
    VORN_VOID_CALL(name, count, coins);
  }

 private:
  // Both values hold until a script calls Standin_SetChannel, which replaces the two at once. They
  // aren't saved, so a new run starts from these defaults again.
  int channel_ = 1;
  bool externalPayment_ = true;
};

}  // namespace vorn::standin
