// The device's network, which a script can take away.
#pragma once

#include "host/client_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

// Seconds until a server answers.
inline constexpr double kServerDelay = 0.3;

class NetworkService : public virtual IClientMgr, public Service {
 public:
  using Service::Service;

  void start() override;

  NetworkState getNetworkState() override;
  bool isSharingOWorld() override;

  bool online() const { return state_ != NetworkState::None; }

 private:
  NetworkState state_ = NetworkState::Wifi;
};

bool IsOnline(Machine& machine);

}  // namespace vorn::standin
