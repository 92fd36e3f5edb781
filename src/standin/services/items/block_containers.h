// The containers that belong to the world's blocks, saved with it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "host/container.h"
#include "host/lookup.h"
#include "standin/service.h"
#include "standin/services/items/slots.h"

namespace vorn::standin {

class BlockContainers final : public ContainerMgr, public Service {
 public:
  using Place = std::array<int, 3>;
  using Factory = std::function<std::unique_ptr<Slots>()>;

  // Knows the kinds "chest", "treasure", "funnel" and "emitter".
  explicit BlockContainers(Machine& machine);

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  StorageContainer* getStorageBox(int x, int y, int z) override;

  void defineKind(std::string kind, Factory make);  // before a world is opened
  bool knows(std::string_view kind) const { return kinds_.contains(kind); }

  // The container of the block that stands there, made when first asked for.
  Slots& at(std::string_view kind, Place place);
  void open(std::string_view kind, Place place);  // a chest opens together with one beside it
  // The block is being broken: its contents go into the bags. False while some find no room, and stay.
  bool remove(Place place);

 private:
  struct Entry {
    std::string kind;
    std::unique_ptr<Slots> slots;
  };

  NameMap<Factory> kinds_;
  std::map<Place, Entry> containers_;
};

}  // namespace vorn::standin
