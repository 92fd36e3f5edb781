/*
 * Answers questions about the device, the channel and item icons, and hands requests to leave,
 * quit or remember an account to the machine or the service in charge. Its own state is the
 * channel and the payment flag, which a script sets together.
 */
#include "standin/services/client/client.h"

#include <fmt/core.h>

#include "standin/machine.h"
#include "standin/services/account/accounts.h"
#include "standin/services/client/stages.h"
#include "standin/services/items/item_defs.h"

namespace vorn::standin {

void ClientService::start() {
  machine().registry().expose("Standin_SetChannel", [this](int channel, bool externalPayment) {
    channel_ = channel;
    externalPayment_ = externalPayment;
  });
}

void ClientService::gotoGame(std::string_view stage) {
  VORN_VOID_CALL(stage);
  // The main menu is the one stage reachable this way; a world is entered through
  // StageService::enterWorld. Leaving is deferred, so the world is still open when this returns.
  if (stage == kMainMenuStage) {
    machine().get<StageService>().leaveWorld();
  } else {
    machine().log().error(fmt::format("gotoGame can't lead to the stage \"{}\"", stage));
  }
}

void ClientService::gameExit() {
  VORN_VOID_CALL();
  machine().requestExit();
}

bool ClientService::isMobile() {
  VORN_CALL();
  return !machine().options().desktop;
}

bool ClientService::mobileDevice() {
  VORN_CALL();
  return !machine().options().desktop;
}

int ClientService::getApiId() {
  VORN_CALL();
  return channel_;
}

bool ClientService::hasTPPay() {
  VORN_CALL();
  return externalPayment_;
}

void ClientService::setAccount(Uin account) {
  VORN_VOID_CALL(account);
  // The unassigned number stands for no account, so it is noted but not remembered.
  if (account != kUnassignedUin) machine().get<AccountService>().remember(account);
}

ItemIcon ClientService::getItemIcon(ItemId item) {
  VORN_CALL(item);
  return machine().get<ItemDefs>().itemIcon(item);
}

IconHandle ClientService::getNullItemIcon() {
  VORN_CALL();
  return machine().get<ItemDefs>().nullIcon();
}

}  // namespace vorn::standin
