// What the screens of a world leave for the main menu to do. `MainMenuStage_Enter` carries it out.
#pragma once

#include <string>
#include <vector>

#include "host/world_desc.h"

namespace vorn::mobile {

inline constexpr int kMostOwnWorlds = 5;

// Everything that the host needs to create a world.
struct NewWorld {
  WorldType worldType = WorldType::Survival;
  std::string name;
  Terrain terrType = Terrain::Huge;
  std::string seed{};
  int roleModel = 0;
};

struct PendingWork {
  bool DelNoviceMap = false;  // delete the tutorial world
  bool GoToGame = false;      // create a survival world, under the name below
  std::string GoToGameWorldName;
  std::vector<NewWorld> t_RestarWorldInfo;  // create the first again: an extreme world whose player died
};

inline PendingWork pendingWork;

}  // namespace vorn::mobile
