// The worlds that other players have opened to visitors, from data/definitions/open_worlds.json.
#pragma once

#include <vector>

#include "host/account_manager.h"
#include "host/lookup.h"
#include "standin/service.h"

namespace vorn::standin {

class OpenWorlds : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;

  WorldList* getOpenWorldList() override { return &list_; }

  void announce();

 private:
  class List final : public WorldList {
   public:
    int getNumWorld() override { return static_cast<int>(worlds.size()); }
    const WorldDesc* getWorldDesc(int position) override { return EntryAt(worlds, position); }
    int getMyCreateWorldNum() override { return 0; }
    int getDownWorldNum() override { return 0; }

    std::vector<WorldDesc> worlds;
  };

  List list_;
};

}  // namespace vorn::standin
