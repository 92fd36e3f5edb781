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

  WorldList* getOpenWorldList() override {
    VORN_OBJECT_CALL();
    return &list_;
  }

  void announce();

 private:
  class List final : public WorldList {
   public:
    explicit List(const OpenWorlds& owner) : owner_(owner) {}
    int getNumWorld() override {
      VORN_CALL();
      return static_cast<int>(worlds.size());
    }
    const WorldDesc* getWorldDesc(int position) override {
      VORN_CALL(position);
      return EntryAt(worlds, position);
    }
    const WorldDesc* findWorldDesc(WorldId world) override {
      VORN_CALL(world);
      return WorldList::findWorldDesc(world);
    }
    int getMyCreateWorldNum() override {
      VORN_CALL();
      return 0;
    }
    int getDownWorldNum() override {
      VORN_CALL();
      return 0;
    }

    std::vector<WorldDesc> worlds;

   private:
    CallLog& calls() const { return owner_.calls(); }

    const OpenWorlds& owner_;
  };

  List list_{*this};
};

}  // namespace vorn::standin
