// The containers that stand in the world.
#pragma once

namespace vorn {

// Slots that are part of the grid space while they are attached to the backpack. The host owns them.
class Container {
 public:
  virtual ~Container() = default;
};

class StorageContainer : public Container {
 public:
  virtual void append(StorageContainer* second) = 0;  // its slots follow this box's; null: a single box
  virtual StorageContainer* getAppend() = 0;
};

enum class FurnaceAttrib { Heat, Progress };

// While it is open, a change is announced by GE_BACKPACK_ATTRIB_CHANGE and by GE_FURNACE_PROGRESS.
class FurnaceContainer : public Container {
 public:
  virtual double getAttrib(FurnaceAttrib attrib) = 0;  // 0 to 1
  double getHeatPercent() { return getAttrib(FurnaceAttrib::Heat); }
  double getMeltTicksPercent() { return getAttrib(FurnaceAttrib::Progress); }
};

// The open container, if it is one with attributes.
inline FurnaceContainer* OpenContainer = nullptr;

class ContainerMgr {
 public:
  virtual ~ContainerMgr() = default;

  virtual StorageContainer* getStorageBox(int x, int y, int z) = 0;  // null when none stands there
};

}  // namespace vorn
