// World thumbnails and screen captures.
#pragma once

#include "host/types.h"

namespace vorn {

// The last capture is kept under this number, among the thumbnails, which are kept under world ids.
inline constexpr WorldId kLastCapture = 99;

class ISnapshot {
 public:
  virtual ~ISnapshot() = default;

  virtual void requestSnapshot() = 0;
  virtual void saveCurSnapshot(WorldId capture) = 0;  // as the current world's thumbnail
  virtual void loadMyWorldThumb(WorldId world) = 0;
  virtual IconHandle getSnapshotTexture(WorldId worldOrCapture) = 0;
};

inline ISnapshot* Snapshot = nullptr;

}  // namespace vorn
