// The title screen, whose three buttons each create a world.
#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Name and seed are passed on as typed, with no check here for empty text. They are read before
// the title gives way to the lobby, which happens whatever becomes of the request.
void CreateWorld(WorldType type, Terrain terrain) {
  ClientCurGame->requestCreateWorld(type, Ui("CreateWorldNameInput")->GetText(), terrain,
                                    Ui("CreateWorldSeedInput")->GetText());
  Hide("TitleFrame");
  Show("LobbyFrame");
}

void FlatWorldBtn_OnClick() { CreateWorld(WorldType::Survival, Terrain::Flat); }

// Shares its terrain with OpenWorldBtn_OnClick; only the world type differs.
void NormalWorldBtn_OnClick() { CreateWorld(WorldType::Survival, Terrain::Huge); }

void OpenWorldBtn_OnClick() { CreateWorld(WorldType::Creative, Terrain::Huge); }

}  // namespace

void RegisterTitleScreen(Registry& registry) {
  VORN_BIND(registry, FlatWorldBtn_OnClick);
  VORN_BIND(registry, NormalWorldBtn_OnClick);
  VORN_BIND(registry, OpenWorldBtn_OnClick);
}

}  // namespace vorn::desktop
