// On the desktop the host opens the window of a chest or a furnace itself, and closes it when the container
// goes away. There is no window for any other container.
#pragma once

#include "standin/service.h"

namespace vorn::standin {

class ContainerWindows final : public Service {
 public:
  using Service::Service;

  void start() override;

 private:
  void matchWindows();
};

}  // namespace vorn::standin
