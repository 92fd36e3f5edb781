// Creating a world the simple way: survival or creative, and a name.
#include "host/registry.h"
#include "ui/mobile/common/bounce.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

struct ModeCard {
  WorldType type;
  std::string_view button;
};

// `ChooseMode` and the arrows' tick both walk this table, so a new card here is painted and
// animated with the others.
constexpr ModeCard kModeCards[] = {
    {WorldType::Survival, "CreateWorldFrameSurvivalBtn"},
    {WorldType::Creative, "CreateWorldFrameCreateBtn"},
};

struct State {
  Bounce arrow;
} state;

void PaintModeCard(Frame* button, bool chosen) {
  PaintWorldOption(button, chosen, kChosenModeColor);
  Ui(button, "Bkg")->SetGray(!chosen);
  Ui(button, "DescFont")->SetTextColor(chosen ? kWhite : kUnchosenColor);
  Ui(button, "Arrow")->SetShown(chosen);
}

// Repaints every card, so that the earlier choice loses its mark, and then hands the type to
// `ChooseWorldType` together with the name's edit box.
void ChooseMode(WorldType type) {
  for (const ModeCard& card : kModeCards) PaintModeCard(Ui(card.button), card.type == type);
  ChooseWorldType(type, Ui("CreateWorldFrameNameEdit"));
}

void CreateWorldFrameSurvivalBtn_OnClick() { ChooseMode(WorldType::Survival); }
void CreateWorldFrameCreateBtn_OnClick() { ChooseMode(WorldType::Creative); }

void CreateWorldFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

// Each opening starts from Survival again, whatever was chosen the last time.
void CreateWorldFrame_OnShow() { ChooseMode(WorldType::Survival); }

// Moves the arrows of both cards with one shared `Bounce`; `PaintModeCard` leaves just the chosen
// card's arrow visible.
void CreateWorldFrame_OnUpdate() {
  for (const ModeCard& card : kModeCards) BounceAbove(Ui(card.button, "Arrow"), Ui(card.button), state.arrow);
}

void CreateWorldFrameAdvancedSetBtn_OnClick() {
  Show("AdvancedSetFrame");
  Hide("CreateWorldFrame");
}

// Sets both of the lobby's pages explicitly, so the player lands on the archive page even if the
// other one was open before.
void CreateWorldFrameBackBtn_OnClick() {
  Hide("CreateWorldFrame");
  Show("LobbyFrame");
  Hide("LobbyFrameMoreGame");
  Show("LobbyFrameArchiveFrame");
}

void CreateWorldFrameNameEdit_OnFocusLost(Frame* self) { ClearBannedName(self); }

// This screen doesn't ask for a terrain, so it passes Huge every time.
void CreateWorldFrameStartBtn_OnClick() { StartChosenWorld(Ui("CreateWorldFrame"), Terrain::Huge, ""); }

}  // namespace

void RegisterCreateWorld(Registry& registry) {
  state = {};
  // `worldChoice` is declared outside this file, so registering here also drops a choice made
  // through other code that uses it.
  worldChoice = {};
  VORN_BIND(registry, CreateWorldFrame_OnLoad);
  VORN_BIND(registry, CreateWorldFrame_OnShow);
  VORN_BIND(registry, CreateWorldFrame_OnUpdate);
  VORN_BIND(registry, CreateWorldFrameSurvivalBtn_OnClick);
  VORN_BIND(registry, CreateWorldFrameCreateBtn_OnClick);
  VORN_BIND(registry, CreateWorldFrameAdvancedSetBtn_OnClick);
  VORN_BIND(registry, CreateWorldFrameBackBtn_OnClick);
  VORN_BIND(registry, CreateWorldFrameNameEdit_OnFocusLost);
  VORN_BIND(registry, CreateWorldFrameStartBtn_OnClick);
}

}  // namespace vorn::mobile
