// The compass: the player's heading, the places worth finding, and the time of day.
#include <array>

#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Redraws the compass from the data in each GIE_COMPASS_CHANGE event: it turns the dial, places
// the markers and picks the sky pictures. Compass_OnLoad must run first, since it finds the player
// markers that MarkPlayers uses.
constexpr int kPlayerMarkers = 6;
constexpr double kUprightHeading = 90;

constexpr int kDawn = 6;
constexpr int kDusk = 20;
constexpr int kSpecialDusk = 18;
constexpr int kDaysPerSpecialNight = 4;

struct State {
  std::array<Frame*, kPlayerMarkers> players{};
} state;

// Days divisible by 4 qualify, 0 included, from 18 to 23 and from 0 to 5. Day 8 at 19 or at 3
// does, day 8 at 6 or day 9 at 19 does not. As kDusk is 20, the day picture is still up for the
// first two hours.
constexpr bool IsSpecialNight(int day, int hour) {
  return day % kDaysPerSpecialNight == 0 && (hour >= kSpecialDusk || hour < kDawn);
}

void PlaceOnDial(Frame* marker, int x, int y) {
  marker->SetPoint(Anchor::Center, nullptr, Anchor::Center, x, y);
}

// Only x carries the mark for absence; y is then ignored.
void MarkIfPresent(Frame* marker, int x, int y) {
  marker->SetShown(x != kNotOnCompass);
  if (x != kNotOnCompass) PlaceOnDial(marker, x, y);
}

void MarkPlayers(const std::vector<CompassData::PlayerPos>& positions) {
  const int others = ClientCurGame->getNumPlayerBriefInfo();
  for (int i = 0; i < kPlayerMarkers; ++i) {
    // Markers beyond the player count or the list take a default PlayerPos, which hides them only
    // if its x is kNotOnCompass.
    const auto [x, y] = i < others && i < std::ssize(positions) ? positions[i] : CompassData::PlayerPos{};
    MarkIfPresent(state.players[i], x, y);
  }
}

void PaintSky() {
  const int hour = ClientCurGame->getGameTimeHour();
  const bool day = hour >= kDawn && hour < kDusk;
  Ui("CompassDay")->SetShown(day);
  Ui("CompassNight")->SetShown(!day);
}

// Unlike day and night, this follows the clock outside a game too.
void PaintSpecialNight() {
  const int hour = ClientCurGame->getGameTimeHour();
  Ui("CompassSpecialNight")->SetShown(CurMainPlayer && IsSpecialNight(CurMainPlayer->getSurviveDay(), hour));
}

void UpdateCompass(const CompassData& compass) {
  // A heading of 90 leaves the dial unturned.
  Ui("CompassBkg")->SetAngle(kUprightHeading - compass.angle);
  MarkIfPresent(Ui("CompassBoss"), compass.bossx, compass.bossy);
  // The birthplace has no absent state, so it is placed without a check.
  PlaceOnDial(Ui("CompassBirthplace"), compass.spawnx, compass.spawny);
  MarkIfPresent(Ui("CompassDeathplace"), compass.deadx, compass.deady);
  if (ClientCurGame->isInGame()) {
    PaintSky();
    MarkPlayers(compass.playerpos);
  }
  PaintSpecialNight();
}

void Compass_OnLoad(Frame* self) {
  self->RegisterEvent(GIE_COMPASS_CHANGE);
  for (int i = 0; i < kPlayerMarkers; ++i) state.players[i] = Ui("CompassPlayer", i + 1);
}

void Compass_OnEvent() { UpdateCompass(CurEventBody().compass); }

}  // namespace

void RegisterCompass(Registry& registry) {
  state = {};
  VORN_BIND(registry, Compass_OnLoad);
  VORN_BIND(registry, Compass_OnEvent);
}

}  // namespace vorn::mobile
