/*
 * Holds the state and the lag of a simulated network, both set by script, and offers them to other
 * services through two free functions. Whether a world is being shared is not kept here but asked
 * of TransferService each time.
 */
#include "standin/services/client/network.h"

#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/archives/transfers.h"

namespace vorn::standin {
namespace {

constexpr double kUsualServerDelay = 0.3;

}  // namespace

void NetworkService::start() {
  // 0 none, 1 Wi-Fi, 2 mobile data.
  machine().registry().expose("Standin_SetNetwork",
                              [this](Member<NetworkState::None, NetworkState::MobileData> state) {
                                // exchange stores the new state and returns the old one, so
                                // setting Wi-Fi while on Wi-Fi posts nothing.
                                if (std::exchange(state_, state) != state) machine().post(GIE_NET_CHANGE);
                              });
  // Every answer to a later request comes this many seconds late.
  machine().registry().expose("Standin_SetLag", [this](double seconds) { lag_ = seconds; });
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

// The lag adds to the usual delay: a lag of 2 gives 2.3 seconds.
double ServerDelay(Machine& machine) { return kUsualServerDelay + machine.get<NetworkService>().lag(); }

}  // namespace vorn::standin
