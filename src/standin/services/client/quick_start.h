// The script command `start`: skips ahead to the lobby or into a new world, as a player who is past the
// tutorial and every hint.
#pragma once

#include "host/world_desc.h"
#include "standin/service.h"

namespace vorn::standin {

class QuickStart final : public Service {
 public:
  using Service::Service;

  void start() override;

 private:
  void skipTo(std::string_view where, std::string_view mode);
  void logInAsVeteran();
  void enterNewWorld(WorldType type);
};

}  // namespace vorn::standin
