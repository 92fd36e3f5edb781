// The map. The host draws the land; this screen adds the markers, the clock and the player's whereabouts.
#include <fmt/core.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kScoreTitle{3192};

// Both limits are inclusive, so the day picture stays from 6:00 to 18:59.
constexpr int kFirstDayHour = 6;
constexpr int kLastDayHour = 18;
constexpr double kWidestRing = 113;
constexpr double kRingShrinkPerTick = 5;

// x and y give the marker's centre, measured from the top left.
void PlaceOnMap(Frame* marker, int x, int y) {
  marker->SetPoint(Anchor::Center, nullptr, Anchor::TopLeft, x, y);
}

// A negative x means that there is no such place; y is not consulted.
void MarkIfPresent(Frame* marker, int x, int y) {
  marker->SetShown(x >= 0);
  if (x >= 0) PlaceOnMap(marker, x, y);
}

void PaintClock() {
  const int hour = ClientCurGame->getGameTimeHour();
  const bool day = hour >= kFirstDayHour && hour <= kLastDayHour;
  Ui("MapFrameTime")->SetText(fmt::format("{}:{}", hour, ClientCurGame->getGameTimeMinute()));
  Ui("MapFrameDay")->SetShown(day);
  Ui("MapFrameNight")->SetShown(!day);
}

void PaintWhereabouts(Player& player, World& world) {
  Ui("MapFrameCoord")->SetText(fmt::format("({}，{})", player.getBlockX(), player.getBlockZ()));
  Ui("MapFrameHeight")->SetText(player.getBlockY());
  Ui("MapFrameSurviveDayTitle")->SetText(world.isCreativeMode() ? "创建天数：" : "生存天数：");
  Ui("MapFrameSurviveDay")->SetText(fmt::format("#cffff00{}#n天", player.getSurviveDay()), kWhite);
}

// The boss and the place of death can be missing, while the player and the birthplace are placed
// each time. The death marker and its ring share one position, and MapFrame_OnUpdate animates the
// ring only while it is visible.
void UpdateMapIcon(const MinimapData& map) {
  PlaceOnMap(Ui("MapFrameRoleBkg"), map.posx, map.posy);
  MarkIfPresent(Ui("MapFrameBoss"), map.bossx, map.bossy);
  PlaceOnMap(Ui("MapFrameBirthplace"), map.spawnx, map.spawny);
  MarkIfPresent(Ui("MapFrameDeathplace"), map.deadx, map.deady);
  MarkIfPresent(Ui("MapFrameDeathUv"), map.deadx, map.deady);
  PaintClock();
  if (CurMainPlayer && CurWorld) PaintWhereabouts(*CurMainPlayer, *CurWorld);
}

void MapFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  self->RegisterEvent(GIE_MINIMAP_CHANGE);
}

void MapFrame_OnShow() {
  SetHeadIcon(Ui("MapFrameRoleIcon"), AccountManager->getRoleModel());
  Frame* title = Ui("MapFrameExtremityScoreTitle");
  Frame* score = Ui("MapFrameExtremityScore");
  if (CurWorld && CurWorld->isExtremityMode()) {
    title->SetText(Str(kScoreTitle));
    score->SetText(AccountManager->getAccountData()->getOWScore(CurWorld->getOWID()));
  } else {
    // Clears what an extreme world shown earlier may have left in these two texts.
    title->Clear();
    score->Clear();
  }
}

// Undoes what OpenMap set up: the minimap and the hidden interface. Doing it on hide covers each
// way of closing, including SurviveGame_Quit, and the player is checked because there may be none
// by then.
void MapFrame_OnHide() {
  ClientCurGame->enableMinimap(false);
  ShowPlayInterface();
  if (CurMainPlayer) CurMainPlayer->setUIHide(false);
}

void MapFrame_OnEvent(Frame* self) {
  // Changes that arrive while the map is closed are dropped.
  if (self->IsShown()) UpdateMapIcon(CurEventBody().minimap);
}

// The ring's width serves as the animation's only state: 113, 108 and so on down to 3, where the
// next step would give -2 and it starts over at 113, a cycle of 23 ticks.
void MapFrame_OnUpdate() {
  Frame* ring = Ui("MapFrameDeathUv");
  if (!ring->IsShown()) return;
  const double shrunk = ring->GetWidth() - kRingShrinkPerTick;
  const double side = shrunk > 0 ? shrunk : kWidestRing;
  ring->SetSize(side, side);
}

// Hiding is enough, as MapFrame_OnHide does the rest.
void MapFrameBackBtn_OnClick() { Hide("MapFrame"); }

}  // namespace

void RegisterMap(Registry& registry) {
  VORN_BIND(registry, MapFrame_OnLoad);
  VORN_BIND(registry, MapFrame_OnShow);
  VORN_BIND(registry, MapFrame_OnHide);
  VORN_BIND(registry, MapFrame_OnEvent);
  VORN_BIND(registry, MapFrame_OnUpdate);
  VORN_BIND(registry, MapFrameBackBtn_OnClick);
}

}  // namespace vorn::mobile
