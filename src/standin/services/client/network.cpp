#include "standin/services/client/network.h"

#include "standin/machine.h"
#include "standin/services/archives/transfers.h"

namespace vorn::standin {

void NetworkService::start() {
  // 0 none, 1 Wi-Fi, 2 mobile data.
  machine().registry().expose("Standin_SetNetwork", [this](NetworkState state) {
    if (std::exchange(state_, state) != state) machine().post(GIE_NET_CHANGE);
  });
}

NetworkState NetworkService::getNetworkState() {
  VORN_CALL();
  return state_;
}

bool NetworkService::isSharingOWorld() {
  VORN_CALL();
  return machine().get<TransferService>().uploading();
}

bool IsOnline(Machine& machine) { return machine.get<NetworkService>().online(); }

}  // namespace vorn::standin
