// Captures of the world, and the thumbnails that are kept of them. Both are mosaics.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "host/snapshot.h"
#include "standin/service.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class SnapshotService final : public ISnapshot, public Service {
 public:
  using Service::Service;

  // Thumbnails are saved with the account, since the lobby shows them while no world is open.
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;
  void onWorldClosed() override { capture_.reset(); }

  void requestSnapshot() override;
  void saveCurSnapshot(WorldId capture) override;
  void loadMyWorldThumb(WorldId world) override;
  IconHandle getSnapshotTexture(WorldId worldOrCapture) override;

  // What draws the open world as a mosaic.
  void setCamera(std::function<Icon()> camera) { camera_ = std::move(camera); }
  void keepFetched(WorldId othersWorld, Icon picture) { fetched_[othersWorld] = std::move(picture); }
  void forget(WorldId world) { thumbnails_.erase(world); }
  IconHandle publish(WorldId worldOrCapture);  // its handle then shows the picture as it is now

 private:
  void takeCapture();

  std::function<Icon()> camera_;
  std::optional<Icon> capture_;  // always of the open world
  std::map<WorldId, Icon> thumbnails_;
  std::map<WorldId, Icon> fetched_;  // from the servers, and not saved
};

}  // namespace vorn::standin
