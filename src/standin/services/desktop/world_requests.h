// The desktop's requests about worlds, on the same list as the phone's.
#pragma once

#include <string>
#include <vector>

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class WorldRequests : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  bool requestCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                          std::string_view seed) override;
  void offlineCreateWorld(WorldType type, std::string_view name, Terrain terrain, std::string_view seed,
                          int roleModel) override;
  void requestEnterWorld(WorldId world) override;
  void requestDeleteWorld(WorldId world) override;
  void requestOpenWorld(WorldId world, bool open) override;
  void requestRefreshOpenWorlds(int page) override;
  void requestSetWorldPermits(WorldId world, int close, int normal, int other) override;
  void setCurToolID(ItemId item) override { VORN_VOID_CALL(item); }  // the stand-in reads the bar itself

  // Makes the worlds asked for before anybody logged in, for the account that has just come in.
  void createWaitingWorlds();

 private:
  struct Request {
    WorldType type;
    std::string name;
    Terrain terrain;
    std::string seed;
  };

  bool checkOnline();
  void create(const Request& request);

  std::vector<Request> waiting_;
};

}  // namespace vorn::standin
