// The world's chat, and the GM commands that are typed into it.
#pragma once

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class WorldChat : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  bool onKey(std::string_view name, bool down) override;

  void sendChat(std::string_view text) override;
};

}  // namespace vorn::standin
