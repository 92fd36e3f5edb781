// The home garden: its plant, which is a portrait, and what other players have done for it.
#pragma once

#include "host/account_manager.h"
#include "host/home_chest_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

class GardenService : public virtual IAccountManager,
                      public IHomeChestMgr,
                      public Service,
                      private ModelActor {
 public:
  using Service::Service;

  ModelActor* getPlantBody(int level) override;
  int getWater(Uin player) override;
  int getWorms(Uin player) override;

 private:
  void attachUIModelView(Frame* view, int slot) override;
  void detachUIModelView(Frame* view, int slot) override;
};

}  // namespace vorn::standin
