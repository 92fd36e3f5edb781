// Uploads and downloads of worlds. One of each runs at a time, takes five seconds, and stands still while
// there is no network.
#pragma once

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class TransferService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;

  bool requestDownWorld(WorldId world, DownloadKind kind) override;
  void continueDownloadWorld(WorldId world) override;
  void pauseDownloadWorld(WorldId world) override;
  int checkLoadWorld(WorldId world) override;
  bool requestOpenOWorld(WorldId world, Sharing sharing, GameLabel label, std::string_view name,
                         std::string_view description) override;
  bool requestContinueOpenWorld(WorldId world) override;
  bool requestPauseOpenWorld(WorldId world) override;
  bool requestAbortOpenWorld(WorldId world) override;

  bool uploading() const { return firstIn(Transfer::Uploading) != nullptr; }

 private:
  WorldDesc* find(WorldId world) const;
  WorldDesc* firstIn(Transfer transfer) const;
  WorldDesc* copyOfShared(WorldId sharedWorld);
  void queueDownload(WorldDesc& world);
  void advance(WorldDesc& world);
  void change(WorldDesc& world, Transfer transfer);

  int ticks_ = 0;
  bool failNext_ = false;
};

}  // namespace vorn::standin
