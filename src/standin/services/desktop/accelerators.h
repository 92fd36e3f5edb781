// The desktop's keys: each calls the accelerator of its name, if the front end has one.
#pragma once

#include "standin/service.h"

namespace vorn::standin {

class Accelerators final : public Service {
 public:
  using Service::Service;

  bool onKey(std::string_view name, bool down) override;
  void loadWorld(const Json& saved) override;
};

}  // namespace vorn::standin
