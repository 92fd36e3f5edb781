// The death screens of an ordinary world, which offers two ways back to life, and of an extreme one.
#include "ui/mobile/play/death.h"

#include <fmt/core.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/pending_work.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/containers/station.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

// Opens the death screen that fits the world when the main player dies, and carries out its
// choices: revive, return to the main menu, or restart an extreme world. Custom games are left to
// the battle board, which shares OpenDeathScreen, MakeWayForDeathScreen and
// ResumeAfterDeathScreen. Showing a screen clears the others away, and its hide handler brings the
// functions bar back. A restart travels to the main menu through pendingWork.t_RestarWorldInfo.
constexpr StringId kThisScore{3176};
constexpr StringId kHighestScore{3177};

constexpr Color kScoreLabel{235, 182, 68};

// A negative id gives an empty text and 0 a fixed sentence. A positive id is that of a string
// whose @self and @other DeathText fills in, with a stock name if the other is unnamed.
std::string CauseOfDeath(int id, std::string_view otherName) {
  if (id < 0) return {};
  if (id == 0) return "呃，野外冒险总是有点危险的...";
  return DeathText(Str(StringId{id}), ShownNickname(),
                   otherName.empty() ? "未知生物" : LiteralText(otherName));
}

void UpdateDeath(int id, std::string_view otherName) {
  const bool extreme = CurWorld && CurWorld->isExtremityMode();
  Ui(extreme ? "ExtremityDeathFrameCause" : "DeathFrameCause")->SetText(CauseOfDeath(id, otherName));
}

// The flag is set after the other frames are hidden, because a hide handler such as
// ResumeAfterDeathScreen clears it.
void TakeOverScreen(const Frame* screen) {
  MakeWayForDeathScreen(screen);
  ClientCurGame->setOperateUI(true);
  PlayUiSound("sounds/ui/info/death.ogg");
}

void LeaveForMainMenu(std::string_view screen) {
  Hide(screen);
  ClientMgr->gotoGame(kMainMenuStage);
}

// The ordinary screen.

void PaintRevivePrice() {
  Ui("DeathFrameContinueBtnStarNum")
      ->SetText(fmt::format("×{}", Revive_Need_Star),
                StarsHeld() < Revive_Need_Star ? kRefusalColor : kAffordableColor);
}

// The screen closes only if the revival succeeds. Otherwise it stays, and the player can choose
// again.
void Revive(ReviveKind kind) {
  Player* player = ClientCurGame->getMainPlayer();
  if (player && player->revive(kind)) Hide("DeathFrame");
}

// Every change of a living player's health or food closes the death screens and clears the UI-operation
// flag, whether or not one of them was open.
void OnAttributesChanged() {
  // Painted before the health check, so the price is brought up to date while the player is dead
  // as well.
  PaintRevivePrice();
  // Without this check, a change that leaves health at 0 would close the screen of a player who is
  // still dead.
  if (!MainPlayerAttrib || MainPlayerAttrib->getHP() <= 0) return;
  Hide("DeathFrame", "BattleDeathFrame");
  ClientCurGame->setOperateUI(false);
}

void DeathFrame_OnLoad(Frame* self) { RegisterEvents(self, GE_MAINPLAYER_DIE, GE_PLAYERATTR_CHANGE); }

void DeathFrame_OnEvent(Frame* self, EventId event) {
  if (event == GE_PLAYERATTR_CHANGE) return OnAttributesChanged();
  if (CurWorld && !CurWorld->isExtremityMode() && !CurWorld->isCustomGame()) OpenDeathScreen(self);
}

void DeathFrame_OnShow(Frame* self) {
  TakeOverScreen(self);
  PaintRevivePrice();
}

void DeathFrame_OnHide() { ResumeAfterDeathScreen(); }

void DeathReviveBtn_OnClick() { Revive(ReviveKind::Respawn); }

void DeathContinueBtn_OnClick() {
  // With too few stars the click ends in an offer. The revival then continues in
  // DeathVornCoinConvertStar, which RegisterDeath ties to shortfall::kRevive.
  if (StarsHeld() < Revive_Need_Star) return OfferStarTopUp(Revive_Need_Star, shortfall::kRevive);
  Revive(ReviveKind::InPlace);
}

void DeathVornCoinConvertStar() {
  // A top-up that fails leaves the player dead and the screen open.
  if (TopUpStars(Revive_Need_Star)) Revive(ReviveKind::InPlace);
}

void DeathMainMenuBtn_OnClick() { LeaveForMainMenu("DeathFrame"); }

void DeathBackMainMenuBtn_OnClick() { LeaveForMainMenu("DeathFrame"); }

// The extreme world's screen.

void PaintScore(std::string_view frame, StringId label, int score) {
  Ui(frame)->SetText(fmt::format("{}：#cffffff{}#n", Str(label), score), kScoreLabel);
}

void PaintScores(WorldId world) {
  AccountData* account = AccountManager->getAccountData();
  const int score = account->getOWScore(world);
  const int best = account->getOWHighestScore();
  PaintScore("ExtremityDeathFrameTheScore", kThisScore, score);
  PaintScore("ExtremityDeathFrameHighestScore", kHighestScore, best);
  // Equality stands for a record, so a tie with an earlier best counts too. It relies on the
  // highest score already including this world's.
  Ui("ExtremityDeathFrameDescTitle")->SetShown(score == best);
}

// Saves what is needed to create the same kind of world again: its type, name, terrain and seed,
// with the player's current role model. Without a world description no entry is made.
void NoteRestart() {
  const WorldDesc* lost = AccountManager->getCurWorldDesc();
  if (!lost) return;
  pendingWork.t_RestarWorldInfo.push_back({.worldType = lost->worldtype,
                                           .name = lost->worldname,
                                           .terrType = lost->createdata.terrtype,
                                           .seed = lost->createdata.seedstr,
                                           .roleModel = AccountManager->getRoleModel()});
}

void ExtremityDeathFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_MAINPLAYER_DIE); }

void ExtremityDeathFrame_OnEvent(Frame* self) {
  if (CurWorld && CurWorld->isExtremityMode()) OpenDeathScreen(self);
}

void ExtremityDeathFrame_OnShow(Frame* self) {
  TakeOverScreen(self);
  // Cleared before NoteRestart adds to it, so the list holds at most one world.
  pendingWork.t_RestarWorldInfo.clear();
  if (!CurWorld) return;
  PaintScores(CurWorld->getOWID());
  // In a room only the scores are shown: no restart is noted and no lock is requested.
  if (InRoom()) return;
  NoteRestart();
  AccountManager->requestLockOWorld(CurWorld->getOWID());
}

// Only the restart button lets the entry reach the main menu. The pause menu leads there too.
void ExtremityDeathFrame_OnHide() {
  pendingWork.t_RestarWorldInfo.clear();
  ResumeAfterDeathScreen();
}

void ExtremityDeathFrameBackMainMenuBtn_OnClick() { LeaveForMainMenu("ExtremityDeathFrame"); }

void ExtremityDeathFrameRestartBtn_OnClick() {
  // Checked before anything is hidden, so a refusal leaves the death screen as it was.
  if (!HasRoomForOwnWorld()) return;
  // This must be a copy taken first. Leaving hides the screen, whose hide handler clears the list,
  // and the copy is put back afterwards for the main menu.
  const std::vector<NewWorld> restart = pendingWork.t_RestarWorldInfo;
  LeaveForMainMenu("ExtremityDeathFrame");
  pendingWork.t_RestarWorldInfo = restart;
}

}  // namespace

// Goes through the pattern once and never rescans what it inserts. With "@self met @other", a self
// of "@other" and an other of "Wolf", the result is "@other met Wolf"; two replacements in a row
// would give "Wolf met Wolf". Anything else, including a lone @, is copied byte by byte, which
// keeps multibyte characters whole.
std::string DeathText(std::string_view pattern, std::string_view self, std::string_view other) {
  constexpr std::string_view kSelf = "@self", kOther = "@other";
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with(kSelf)) {
      text += self;
      pattern.remove_prefix(kSelf.size());
    } else if (pattern.starts_with(kOther)) {
      text += other;
      pattern.remove_prefix(kOther.size());
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

// The death is counted here rather than in the show handlers, so showing a screen in another way
// adds nothing to the statistics.
void OpenDeathScreen(Frame* screen) {
  screen->Show();
  ClientMgr->statisticsGameEvent("Death");
}

void MakeWayForDeathScreen(const Frame* screen) {
  HideAllFrame(screen->GetName());
  Hide("GongNengFrame");
  HideDeclared(t_DeathNeedHideFrame);
}

// Runs from the hide handler of all three death screens, so the flag is cleared whether the player
// revives or leaves.
void ResumeAfterDeathScreen() {
  ShowFunctionsBarInPlay();
  ClientCurGame->setOperateUI(false);
}

void RegisterDeath(Registry& registry) {
  // UpdateDeath is exposed rather than bound, as it takes a cause and a name instead of handling a
  // frame's event.
  VORN_EXPOSE(registry, UpdateDeath);
  VORN_BIND(registry, DeathFrame_OnLoad);
  VORN_BIND(registry, DeathFrame_OnEvent);
  VORN_BIND(registry, DeathFrame_OnShow);
  VORN_BIND(registry, DeathFrame_OnHide);
  VORN_BIND(registry, DeathReviveBtn_OnClick);
  VORN_BIND(registry, DeathContinueBtn_OnClick);
  VORN_BIND(registry, DeathMainMenuBtn_OnClick);
  VORN_BIND(registry, DeathBackMainMenuBtn_OnClick);
  VORN_BIND(registry, ExtremityDeathFrame_OnLoad);
  VORN_BIND(registry, ExtremityDeathFrame_OnEvent);
  VORN_BIND(registry, ExtremityDeathFrame_OnShow);
  VORN_BIND(registry, ExtremityDeathFrame_OnHide);
  VORN_BIND(registry, ExtremityDeathFrameBackMainMenuBtn_OnClick);
  VORN_BIND(registry, ExtremityDeathFrameRestartBtn_OnClick);
  OnShortfall(shortfall::kRevive, DeathVornCoinConvertStar);
}

}  // namespace vorn::mobile
