// The device's network, which a script can slow down or take away.
#pragma once

#include "host/client_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

class NetworkService : public virtual IClientMgr, public Service {
 public:
  using Service::Service;

  void start() override;

  NetworkState getNetworkState() override;
  bool isSharingOWorld() override;

  bool online() const { return state_ != NetworkState::None; }
  double lag() const { return lag_; }

 private:
  NetworkState state_ = NetworkState::Wifi;
  double lag_ = 0;  // seconds
};

bool IsOnline(Machine& machine);
double ServerDelay(Machine& machine);  // seconds until a server answers

}  // namespace vorn::standin
