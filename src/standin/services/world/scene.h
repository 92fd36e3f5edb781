// What stands around the spawn point of a new world. docs/world.md has its map.
#pragma once

#include <vector>

#include "host/actor.h"
#include "host/blocks.h"
#include "standin/service.h"

namespace vorn::standin {

class Scene final : public Service {
 public:
  explicit Scene(Machine& machine);

  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;

 private:
  struct Piece {
    BlockId block = 0;
    MobId mob = 0;
    std::vector<std::pair<int, int>> places;  // x and z
    int height = 1;                           // blocks piled on the ground
    int depth = 0;                            // or sunk into it
    bool tamed = false;
    bool camp = false;  // the tutorial world goes without it
    std::vector<std::pair<ItemId, int>> contents;
  };

  void place(const Piece& piece, int x, int z);

  std::vector<Piece> pieces_;
};

}  // namespace vorn::standin
