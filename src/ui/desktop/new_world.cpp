// The new-world panel, for which the lobby's bars slide out of the way.
#include "ui/desktop/new_world.h"

#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Opens a panel with two pages in one frame, name and mode on the first, seed and terrain on the
// second, and switches between them by showing and hiding the same six parts. Each showing resets
// the fields and the terrain. The enter button sends what both pages hold as a survival world,
// whichever page is up.
constexpr double kSlideSeconds = 0.5;

struct State {
  Terrain CurNewWorldTerrType = Terrain::Flat;
} state;

// The distance is the bar's own height, so a second slide the opposite way undoes the first.
// Opening and cancelling use opposite anchors for that reason.
void Slide(std::string_view name, Anchor towards) {
  Frame* bar = Ui(name);
  bar->MoveFrame(towards, kSlideSeconds, bar->GetHeight());
}

void InitNewWorldShowHide() {
  Show("NewWorldFrameWorldName", "NewWorldFrameMode", "NewWorldFrameMoreOpt");
  Hide("NewWorldFrameWorldSeed", "NewWorldFrameTerrType", "NewWorldFrameSaveOpt");
}

// The choice and its label change together here, so the label tells what NewWorldEnterBtn_OnClick
// will send.
void ChooseTerrain(Terrain terrain) {
  state.CurNewWorldTerrType = terrain;
  Ui("NewWorldFrameTerrTypeName")->SetText(terrain == Terrain::Flat ? "世界类型: 超平坦" : "世界类型: 默认");
}

void NewWorldFrame_OnShow() {
  InitNewWorldShowHide();
  Ui("NewWorldFrameWorldNameEdit")->Clear();
  Ui("NewWorldFrameWorldSeedEdit")->Clear();
  // Replaces the Flat that the state starts with, and whatever was chosen the last time.
  ChooseTerrain(Terrain::Huge);
}

void NewWorldMoreOptBtn_OnClick() {
  Hide("NewWorldFrameWorldName", "NewWorldFrameMode", "NewWorldFrameMoreOpt");
  Show("NewWorldFrameWorldSeed", "NewWorldFrameTerrType", "NewWorldFrameSaveOpt");
}

// Nothing needs storing: the seed stays in its edit box and the terrain in the state while their
// page is hidden.
void NewWorldSaveOptBtn_OnClick() { InitNewWorldShowHide(); }

void NewWorldTerrTypeBtn_OnClick() {
  ChooseTerrain(state.CurNewWorldTerrType == Terrain::Flat ? Terrain::Huge : Terrain::Flat);
}

// Name and seed are passed on as typed, even when empty.
void NewWorldEnterBtn_OnClick() {
  ClientCurGame->requestCreateWorld(WorldType::Survival, Ui("NewWorldFrameWorldNameEdit")->GetText(),
                                    state.CurNewWorldTerrType, Ui("NewWorldFrameWorldSeedEdit")->GetText());
}

void CancelCreateNewWorld() {
  Hide("NewWorldFrame");
  Slide("LobbyFrameTitleBar", Anchor::Bottom);
  Slide("LobbyFrameBottomBar", Anchor::Top);
}

}  // namespace

void BeginCreateSingleWorld() {
  Hide("SingleGameFrame");
  Slide("LobbyFrameTitleBar", Anchor::Top);
  Slide("LobbyFrameBottomBar", Anchor::Bottom);
  Show("NewWorldFrame");
}

void RegisterNewWorld(Registry& registry) {
  state = {};
  VORN_BIND(registry, BeginCreateSingleWorld);
  VORN_BIND(registry, CancelCreateNewWorld);
  VORN_BIND(registry, NewWorldFrame_OnShow);
  VORN_BIND(registry, NewWorldMoreOptBtn_OnClick);
  VORN_BIND(registry, NewWorldSaveOptBtn_OnClick);
  VORN_BIND(registry, NewWorldTerrTypeBtn_OnClick);
  VORN_BIND_NOTHING(registry, NewWorldModeBtn_OnClick);
  VORN_BIND(registry, NewWorldEnterBtn_OnClick);
}

}  // namespace vorn::desktop
