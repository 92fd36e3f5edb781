// A custom game, red against blue: the score button on the HUD, the board, and the countdown after a death.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/play/death.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Turns the host's GE_CUSTOMGAME_STAGE reports into three displays: the HUD's score button, the
// board and the respawn countdown. Both score displays rebuild their totals from the player
// records through CurrentScore, so no running score is kept. The report that says Over with a time
// of 0 marks the end: it sets roomState.IsCustomGameEnd, brings up the board and paints the
// verdict. BattleFrame_OnLoad must run before the board is painted, since it finds the row frames
// held in the state.
constexpr StringId kBoardTitle{208};
constexpr StringId kVictory{270};
constexpr StringId kDefeat{271};
constexpr StringId kDraw{272};
constexpr StringId kMatchOver{3191};

constexpr Color kRedTeamColor{239, 93, 93};
constexpr Color kBlueTeamColor{32, 168, 255};

constexpr int kRowsPerSide = 3;
constexpr int kTicksUntilRoomCloses = 15 * kTicksPerSecond;
constexpr int kRespawnSeconds = 3;

struct Row {
  Frame *frame = nullptr, *normal = nullptr, *my = nullptr, *head = nullptr, *name = nullptr,
        *kills = nullptr;
};

using Rows = std::array<Row, kRowsPerSide>;

struct State {
  Rows redRows, blueRows;
  int respawnCount = kRespawnSeconds;
} state;

// The score.

// The host's counters are added without wrapping: every player's counter at its greatest still fits.
struct Side {
  std::vector<int> players;  // indexes of their records, the local player first
  std::int64_t kills = 0;
};

struct Score {
  Side red, blue;
};

// Kills are summed over all records, including players who get no row on the board: with four
// reds, three are shown but the total covers four.
Score CurrentScore() {
  Score score;
  for (int i = kLocalPlayer; i < ClientCurGame->getNumPlayerBriefInfo(); ++i) {
    const PlayerBriefInfo* player = ClientCurGame->getPlayerBriefInfo(i);
    if (!player) continue;
    // Whoever isn't red is shown as blue.
    Side& side = player->teamid == kRedTeam ? score.red : score.blue;
    side.players.push_back(i);
    side.kills += player->cgamevar[kKillsCounter];
  }
  return score;
}

struct Verdict {
  StringId title;
  Color color = kWhite;
};

// The colour is the viewer's, not the winner's: at 5 to 3 for red, a red player reads victory in
// red and a blue one defeat in blue. A draw keeps the default white.
constexpr Verdict VerdictFor(int team, std::int64_t redKills, std::int64_t blueKills) {
  if (redKills == blueKills) return {kDraw};
  if (redKills > blueKills)
    return team == kRedTeam ? Verdict{kVictory, kRedTeamColor} : Verdict{kDefeat, kBlueTeamColor};
  return team == kBlueTeam ? Verdict{kVictory, kBlueTeamColor} : Verdict{kDefeat, kRedTeamColor};
}

constexpr bool JustEnded(MatchStage stage, int gameTime) {
  return stage == MatchStage::Over && gameTime == 0;
}

// The score button.

std::string MatchClock(std::int64_t seconds) {
  // The clock stops at zero, and its parts aren't padded: 65 gives 1m5s and -2 gives 0m0s.
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{}m{}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void PaintScoreButton(const Score& score, std::string_view time) {
  Ui("BattleBtnRedScore")->SetText(score.red.kills);
  Ui("BattleBtnBlueScore")->SetText(score.blue.kills);
  Ui("BattleBtnTime")->SetText(time);
}

void BattleBtn_OnLoad(Frame* self) { self->RegisterEvent(GE_CUSTOMGAME_STAGE); }

void BattleBtn_OnEvent(Frame* self) {
  if (!self->IsShown() || !CurWorld) return;
  const auto [stage, gameTime] = CurEventBody().cgstage;
  if (stage == MatchStage::Running) {
    // Here gameTime counts ticks played, so the clock shows what is left: a limit of 300 seconds
    // less 95 seconds' worth of ticks is 205, or 3m25s. Widening to 64 bits first keeps the
    // subtraction from overflowing.
    PaintScoreButton(CurrentScore(),
                     MatchClock(std::int64_t{CurWorld->getCustonGameTime()} - gameTime / kTicksPerSecond));
  } else if (stage != MatchStage::Over) {
    // In the stages before play the score is nil to nil and the clock shows the whole limit.
    PaintScoreButton({}, MatchClock(CurWorld->getCustonGameTime()));
  } else if (gameTime == 0) {
    // Later Over reports paint nothing, so the final score and this text stay.
    PaintScoreButton(CurrentScore(), Str(kMatchOver));
  }
}

void BattleBtn_OnClick() { Toggle("BattleFrame"); }

// The board.

Rows FindRows(std::string_view side) {
  Rows rows;
  for (int i = 0; i < kRowsPerSide; ++i) {
    // The frames are numbered from 1, the array from 0.
    Frame* row = Ui("BattleFrame", side, "Player", i + 1);
    rows[i] = {row, Ui(row, "Normal"), Ui(row, "My"), Ui(row, "Head"), Ui(row, "Name"), Ui(row, "KillNum")};
  }
  return rows;
}

void PaintRow(const Row& row, const PlayerBriefInfo& player, bool mine) {
  // The local player's look and name come from the account, other players' from their records. The
  // kills come from the record for both.
  const int model = mine ? AccountManager->getRoleModel() : player.model;
  const int skin = mine ? AccountManager->getRoleSkinModel() : player.skinid;
  row.my->SetShown(mine);
  row.normal->SetShown(!mine);
  SetRoomHeadIcon(row.head, model, skin);
  row.name->SetText(LiteralText(mine ? AccountManager->getNickName() : player.nickname));
  row.kills->SetText(player.cgamevar[kKillsCounter]);
}

void PaintSide(const Rows& rows, const Side& side) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A row with no player, or whose record has become null since the score was taken, is hidden.
    // The next repaint shows it again if it has one.
    const PlayerBriefInfo* player =
        i < side.players.size() ? ClientCurGame->getPlayerBriefInfo(side.players[i]) : nullptr;
    rows[i].frame->SetShown(player != nullptr);
    if (player) PaintRow(rows[i], *player, side.players[i] == kLocalPlayer);
  }
}

void PaintHeading(const Verdict& verdict, bool over) {
  Ui("BattleFrameTitle")->SetText(Str(verdict.title), verdict.color);
  Ui("BattleFrameDecorate1")->SetShown(verdict.title == kVictory);
  Ui("BattleFrameDecorate2")->SetShown(verdict.title == kVictory);
  // The two buttons exclude each other: once the match is over, the board offers the main menu
  // instead of closing.
  Ui("BattleFrameBackMenu")->SetShown(over);
  Ui("BattleFrameCloseBtn")->SetShown(!over);
}

void AnnounceVerdict(const Score& score) {
  ClientMgr->clientLog(fmt::format("Red:{}  Blue:{}", score.red.kills, score.blue.kills));
  const PlayerBriefInfo* me = ClientCurGame->getPlayerBriefInfo(kLocalPlayer);
  PaintHeading(VerdictFor(me ? me->teamid : 0, score.red.kills, score.blue.kills), true);
}

void UpdateBattleInfo(MatchStage stage, int gameTime) {
  const Score score = CurrentScore();
  PaintSide(state.redRows, score.red);
  PaintSide(state.blueRows, score.blue);
  // Until the end, each update puts back the plain title and the close button, which also clears
  // the verdict of an earlier match.
  if (stage != MatchStage::Over) return PaintHeading({kBoardTitle}, false);
  if (gameTime == 0) AnnounceVerdict(score);
  // Both tests are for equality, so the verdict and the leaving belong to the reports with exactly
  // those tick counts. Other Over reports repaint only the rows and leave the heading alone.
  if (gameTime == kTicksUntilRoomCloses) NotifyGuestsThen(LeaveAction::MainMenu);
}

void BattleFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_CUSTOMGAME_STAGE);
  state.redRows = FindRows("Red");
  state.blueRows = FindRows("Blue");
}

// The host reports only once a second, and until then the board would be empty or that of the last match.
void BattleFrame_OnShow() {
  // Once the match has ended, reopening the board must not paint it as Running: that would replace
  // the verdict with the plain title and bring back the close button.
  if (!roomState.IsCustomGameEnd) UpdateBattleInfo(MatchStage::Running, 0);
}

void BattleFrame_OnEvent(Frame* self) {
  const auto [stage, gameTime] = CurEventBody().cgstage;
  if (JustEnded(stage, gameTime)) {
    // Set before the board is shown, so that BattleFrame_OnShow finds the match already finished.
    roomState.IsCustomGameEnd = true;
    // The end of the match is told by the board and by the HUD's score button, which paints only while shown.
    Hide("MapFrame");
    if (IsShown("UIHideFrame")) RestoreHiddenUI();
    self->Show();
  }
  if (self->IsShown()) UpdateBattleInfo(stage, gameTime);
}

void BattleFrameCloseBtn_OnClick() { Hide("BattleFrame"); }

void BattleFrameBackMenu_OnClick() {
  // An owner who leaves closes the room for the others too, so that needs confirming first. A
  // guest leaves at once.
  if (IsRoomOwner()) return MessageBox(BoxType::Confirm, "关闭房间将踢出所有玩家", confirm::kCloseRoom);
  HideBeforeMainMenu();
  ClientMgr->gotoGame(kMainMenuStage);
}

// The countdown, which the host's reports drive.

void PaintCountdown() {
  Ui("BattleDeathFrameTime")->SetText(fmt::format("#cffe534{}#n秒后复活", state.respawnCount));
}

// Each report is one step. From 3, the reports paint 3, 2, 1 and 0, and the one that paints 0
// resets the count and tries to revive the player. If that fails, the screen stays up and the
// countdown starts again from 3.
void CountDown(Frame* screen) {
  PaintCountdown();
  if (state.respawnCount-- > 0) return;
  state.respawnCount = kRespawnSeconds;
  Player* player = ClientCurGame->getMainPlayer();
  if (player && player->revive(ReviveKind::Respawn)) screen->Hide();
}

void BattleDeathFrame_OnLoad(Frame* self) { RegisterEvents(self, GE_MAINPLAYER_DIE, GE_CUSTOMGAME_STAGE); }

void BattleDeathFrame_OnEvent(Frame* self, EventId event) {
  // The death screens in death.cpp pass over custom games, which leaves those deaths to this one.
  if (event == GE_MAINPLAYER_DIE && CurWorld && CurWorld->isCustomGame()) OpenDeathScreen(self);
  if (event == GE_CUSTOMGAME_STAGE && self->IsShown()) CountDown(self);
}

void BattleDeathFrame_OnShow(Frame* self) {
  MakeWayForDeathScreen(self);
  PaintCountdown();
}

void BattleDeathFrame_OnHide() { ResumeAfterDeathScreen(); }

}  // namespace

void RegisterBattleBoard(Registry& registry) {
  // This also drops the row frames, so BattleFrame_OnLoad has to run again before the next
  // painting.
  state = {};
  VORN_BIND(registry, BattleBtn_OnLoad);
  VORN_BIND(registry, BattleBtn_OnEvent);
  VORN_BIND(registry, BattleBtn_OnClick);
  VORN_BIND(registry, BattleFrame_OnLoad);
  VORN_BIND(registry, BattleFrame_OnShow);
  VORN_BIND(registry, BattleFrame_OnEvent);
  VORN_BIND(registry, BattleFrameCloseBtn_OnClick);
  VORN_BIND(registry, BattleFrameBackMenu_OnClick);
  VORN_BIND(registry, BattleDeathFrame_OnLoad);
  VORN_BIND(registry, BattleDeathFrame_OnEvent);
  VORN_BIND(registry, BattleDeathFrame_OnShow);
  VORN_BIND(registry, BattleDeathFrame_OnHide);
}

}  // namespace vorn::mobile
