// Creating a world with every option: three modes, three terrains, a name and a seed.
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// The frame name in button does two jobs: it finds the button to paint, and it is compared with
// the clicked frame's name to find the choice.
struct ModeOption {
  WorldType type;
  std::string_view button;
  StringId caption;
};

constexpr ModeOption kModes[] = {
    {WorldType::Survival, "AdvancedSetFrameSurvivalBtn", StringId{3005}},
    {WorldType::Creative, "AdvancedSetFrameCreateBtn", StringId{3006}},
    {WorldType::Extreme, "AdvancedSetFrameExtremityBtn", StringId{3173}},
};

struct TerrainOption {
  Terrain terrain;
  std::string_view button;
  StringId description;
};

constexpr TerrainOption kTerrains[] = {
    {Terrain::Limited, "AdvancedSetFrameLimitedMapBtn", StringId{32}},
    {Terrain::Huge, "AdvancedSetFrameHugeMapBtn", StringId{33}},
    {Terrain::Flat, "AdvancedSetFrameFlatMapBtn", StringId{34}},
};

// Paints all three buttons on each call, so the earlier choice loses its mark without being
// remembered. With "AdvancedSetFrameCreateBtn" the second row matches and Creative is chosen; a
// name that isn't in the table would clear the marks and leave the world type as it was.
void SelectGameModel(std::string_view button) {
  for (const ModeOption& mode : kModes) {
    const bool chosen = mode.button == button;
    PaintWorldOption(Ui(mode.button), chosen, kChosenModeColor);
    if (chosen) ChooseWorldType(mode.type, Ui("AdvancedSetFrameNameEdit"));
  }
}

// Works like SelectGameModel, but writes the choice straight to worldChoice, where the start
// button reads it.
void SelectMapModel(std::string_view button) {
  for (const TerrainOption& option : kTerrains) {
    const bool chosen = option.button == button;
    PaintWorldOption(Ui(option.button), chosen, kWhite);
    if (!chosen) continue;
    worldChoice.CurNewWorldTerrType = option.terrain;
    Ui("AdvancedSetFrameMapDesc")->SetText(Str(option.description));
  }
}

void AdvancedSetFrame_OnLoad() {
  for (const ModeOption& mode : kModes) Ui(mode.button, "Name")->SetText(Str(mode.caption));
}

// The terrain starts at Huge on each opening, while the mode carries over from worldChoice. Both
// go through the same functions as a click, so the marks, the description and worldChoice agree
// from the start.
void AdvancedSetFrame_OnShow() {
  SelectMapModel("AdvancedSetFrameHugeMapBtn");
  for (const ModeOption& mode : kModes) {
    // A type that is missing from kModes would leave the buttons painted as they were, so a new
    // world type needs a row there.
    if (mode.type == worldChoice.CurNewWorldType) SelectGameModel(mode.button);
  }
  Ui("AdvancedSetFrameSeedEdit")->Clear();
}

void AdvancedSetFrameSurvivalBtn_OnClick(Frame* self) { SelectGameModel(self->GetName()); }
void AdvancedSetFrameCreateBtn_OnClick(Frame* self) { SelectGameModel(self->GetName()); }
void AdvancedSetFrameExtremityBtn_OnClick(Frame* self) { SelectGameModel(self->GetName()); }

void AdvancedSetFrameLimitedMapBtn_OnClick(Frame* self) { SelectMapModel(self->GetName()); }
void AdvancedSetFrameHugeMapBtn_OnClick(Frame* self) { SelectMapModel(self->GetName()); }

void AdvancedSetFrameFlatMapBtn_OnClick(Frame* self) {
  // Flat terrain can't be picked while a seed is entered: the click does nothing and the earlier
  // terrain stays marked.
  if (Ui("AdvancedSetFrameSeedEdit")->GetText().empty()) SelectMapModel(self->GetName());
}

// The choices stay in worldChoice. Coming back here finds the mode again, but the terrain returns
// to Huge and the seed is cleared.
void AdvancedSetFrameBackBtn_OnClick() {
  Hide("AdvancedSetFrame");
  Show("CreateWorldFrame");
}

void AdvancedSetFrameNameEdit_OnFocusLost(Frame* self) { ClearBannedName(self); }

// The terrain comes from worldChoice and not from the buttons, which relies on OnShow having set
// it. The seed is handed over as typed, empty if the player left it so.
void AdvancedSetFrameStartBtn_OnClick() {
  StartChosenWorld(Ui("AdvancedSetFrame"), worldChoice.CurNewWorldTerrType,
                   Ui("AdvancedSetFrameSeedEdit")->GetText());
}

}  // namespace

void RegisterAdvancedSet(Registry& registry) {
  VORN_BIND(registry, AdvancedSetFrame_OnLoad);
  VORN_BIND(registry, AdvancedSetFrame_OnShow);
  VORN_BIND(registry, AdvancedSetFrameSurvivalBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameCreateBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameExtremityBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameLimitedMapBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameHugeMapBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameFlatMapBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameBackBtn_OnClick);
  VORN_BIND(registry, AdvancedSetFrameNameEdit_OnFocusLost);
  VORN_BIND(registry, AdvancedSetFrameStartBtn_OnClick);
}

}  // namespace vorn::mobile
