/*
 * Furnishes a new world from a list of pieces read once at construction. loadWorld() places each
 * piece at each of its spots, either as a mob or as a column of blocks that may hold items. It
 * writes through Actors, BlockWorld and BlockContainers, which must be ready for the world by
 * then.
 */
#include "standin/services/world/scene.h"

#include <nlohmann/json.hpp>

#include "standin/services/items/block_containers.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"

namespace vorn::standin {

Scene::Scene(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/world/scene.json"),
               [this](const std::string&, const Json& entry) {
                 pieces_.push_back({.block = entry.value("block", 0),
                                    .mob = entry.value("mob", 0),
                                    .places = entry.at("at"),
                                    .height = entry.value("height", 1),
                                    .depth = entry.value("depth", 0),
                                    .tamed = entry.value("tamed", false),
                                    .camp = entry.value("camp", false),
                                    .contents = entry.value("contents", Json::array())});
               });
}

void Scene::loadWorld(const Json& saved) {
  // The flag is in any save written by saveWorld(), so what the player has since removed doesn't
  // come back.
  if (saved.value("furnished", false)) return;
  for (const Piece& piece : pieces_) {
    if (piece.camp && machine().world()->id == NewbieWorldId) continue;
    for (const auto& [x, z] : piece.places) place(piece, x, z);
  }
}

void Scene::saveWorld(Json& saved) { saved["furnished"] = true; }

void Scene::place(const Piece& piece, int x, int z) {
  const BlockPos onGround{x, kGroundY + 1, z};
  if (WorldMob* mob = machine().get<Actors>().spawn(piece.mob, onGround)) {
    // Needs CurMainPlayer, so PlayerBody has to be loaded first.
    if (piece.tamed) mob->edit().owner = CurMainPlayer->getUin();
    return;
  }
  auto& world = machine().get<BlockWorld>();
  // Depth wins over height. A depth of 2 replaces the ground cell and the one below it; a height
  // of 3 fills three cells upwards from the ground.
  const int top = piece.depth > 0 ? 0 : piece.height;
  for (int y = -piece.depth; y < top; ++y) world.write(onGround + BlockPos{.y = y}, {piece.block});

  // The blocks are written first, because the container's kind is read from the block now standing
  // there. Contents fill the slots in order from 0.
  for (int slot = 0; const auto& [item, count] : piece.contents) {
    Slots& slots =
        machine().get<BlockContainers>().at(world.traitsAt(onGround).container, {x, onGround.y, z});
    slots.at(slot++) = Stack::Of(item, count);
  }
}

}  // namespace vorn::standin
