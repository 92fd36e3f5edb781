// The main play frame: the world's events, and the tick that plays music and points at the tutorial's blocks.
#include "ui/mobile/play/play_frame.h"

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/game_event.h"
#include "host/platform.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/containers/storage_box.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/mobile/play/boss_bar.h"
#include "ui/mobile/play/hud_layout.h"
#include "ui/mobile/play/instance_goals.h"
#include "ui/mobile/play/task_tracker.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr std::string_view kDayTracks[] = {"sounds/music/bgm_day_1.ogg", "sounds/music/bgm_day_2.ogg",
                                           "sounds/music/bgm_day_3.ogg"};
constexpr std::string_view kNightTracks[] = {"sounds/music/bgm_night_1.ogg", "sounds/music/bgm_night_2.ogg"};
// Both limits are inclusive: 7 and 18 still get a day track, 6 and 19 a night one.
constexpr int kFirstDayHour = 7;
constexpr int kLastDayHour = 18;

struct ContainerPanel {
  GridIndex base;
  std::string_view frame;
};

constexpr std::string_view kStoragePanel = "StorageBoxFrame";

// Ties the base index in a container event to its panel. Three kinds of container share the
// storage panel, so the frame alone does not tell which one is open.
constexpr ContainerPanel kContainerPanels[] = {
    {FURNACE_START_INDEX, "FurnaceFrame"},   {STORAGE_START_INDEX, kStoragePanel},
    {FUNNEL_START_INDEX, kStoragePanel},     {EMITTER_START_INDEX, kStoragePanel},
    {NPCTRADE_START_INDEX, "NpcTradeFrame"}, {HORSE_EQUIP_INDEX, "RideFrame"},
};

struct BlockTrace {
  GuideStep step;
  BlockId block;
};

// Steps without a row here have no block to point at.
constexpr BlockTrace kBlockTraces[] = {{GuideStep::BreakBlock, 650}, {GuideStep::ChopWood, 200}};

// Events.

void OpenContainerPanel(GridIndex base) {
  const ContainerPanel* panel = FindRow(kContainerPanels, &ContainerPanel::base, base);
  if (!panel) return;
  // The shared storage panel needs to know which container it stands for, so it is opened through
  // its own function with the base index. The other panels are simply shown. A base without a row
  // is ignored.
  if (panel->frame == kStoragePanel) return SetBoxContainerInfo(base);
  UIFrameMgr->frameShow(Ui(panel->frame));
  ClientCurGame->setOperateUI(true);
}

void CloseContainerPanel(GridIndex base) {
  if (const ContainerPanel* panel = FindRow(kContainerPanels, &ContainerPanel::base, base)) {
    UIFrameMgr->frameHide(Ui(panel->frame));
  }
}

void HideInstanceFrames() { Hide("InstanceTaskFrame", "BossHpFrame", "IntroduceFrame"); }

// The map number is stored first because later steps depend on it, such as the introduction, which
// looks up its row by it. The goals are chosen before the tracker shows, since
// InstanceTaskFrame_OnShow slides in the first of them at once.
void EnterWorld(int mapId) {
  playState.CUR_WORLD_MAPID = mapId;
  if (OnInstanceMap()) {
    Hide("TaskTrackFrame");
    SetCurIntanceGoal(mapId);
    Show("InstanceTaskFrame");
  } else {
    UpdateTaskTrackFrame();
    HideInstanceFrames();
  }
}

// Acts only when flight has ended in a creative world. Vertical movement is zeroed and the push
// states are cleared along with hiding the buttons, so that one still held down does not leave the
// player climbing or a button looking pressed.
void OnFlyModeChanged() {
  if (!CurWorld || !CurMainPlayer || !CurWorld->isCreativeMode() || CurMainPlayer->getFlying()) return;
  CurMainPlayer->setMoveUp(0);
  for (Frame* button : {Ui("PlayMainFrameFlyDown"), Ui("PlayMainFrameFlyUp")}) {
    button->ClearPushState();
    UIFrameMgr->frameHide(button);
  }
  Ui("PlayMainFrameFly")->DisChecked();
}

// The play frame is shown after the sweep, and its OnShow lays out the controls for the new mode.
// A player who was flying when creative mode ended is taken out of flight, as the fly button is
// not offered on foot elsewhere.
void OnGameModeToggled() {
  if (!CurWorld || !CurMainPlayer) return;
  HideAllFrameButDeathScreens();
  Show("PlayMainFrame");
  if (CurWorld->isCreativeMode()) {
    ClientBackpack->setCreateModeShortCut();
  } else if (CurMainPlayer->getFlying()) {
    CurMainPlayer->setFlying(false);
  }
}

// Each case reads only the part of the body that belongs to its event. Leaving a world shares the
// enterworld part, and closing a container shares opencontainer.
void PlayMainFrame_OnEvent(EventId event) {
  const EventBody& body = CurEventBody();
  switch (event) {
    case GIE_FLYMODE_CHANGE:
      return OnFlyModeChanged();
    case GIE_INFO_TIPS:
      return ShowGameTips(body.infotips.info);
    case GIE_ENTER_WORLD:
      return EnterWorld(body.enterworld.mapid);
    case GIE_LEAVE_WORLD:
      // Leaving a map numbered 0 or below does not touch the instance frames.
      if (body.enterworld.mapid > 0) HideInstanceFrames();
      return;
    case GIE_UPDATE_BOSS_STATE:
      return UpdateBossHpFrame(body.bossstate.hp, body.bossstate.id);
    case GE_OPEN_CONTAINER:
      return OpenContainerPanel(body.opencontainer.baseindex);
    case GE_CLOSE_CONTAINER:
      return CloseContainerPanel(body.opencontainer.baseindex);
    case GE_TOGGLE_GAMEMODE:
      return OnGameModeToggled();
    case GIE_RIDING_CHANGE:
      return SetLowerLeftFucBtn(body.ridingchange.ridetype);
    default:
      return;
  }
}

// The tick.

void TickMusic(double elapsed) {
  playFrameState.MusicFrequency -= elapsed;
  if (playFrameState.MusicFrequency >= 0) return;
  playFrameState.MusicFrequency = kSecondsBetweenTracks;
  const int hour = ClientCurGame->getGameTimeHour();
  const bool day = hour >= kFirstDayHour && hour <= kLastDayHour;
  ClientMgr->playMusic(day ? RandomElement(kDayTracks) : RandomElement(kNightTracks), false);
}

// Asks again on every tick until the host has found such a block.
void TickBlockTrace() {
  // The flag ends the asking once the host has agreed, so it must be cleared before another step's
  // block can be pointed at. NewbieWorldId_Enter clears it on entering the tutorial.
  if (playFrameState.TraceBlockIsShow || !InTutorialWorld() || !CurMainPlayer) return;
  if (const BlockTrace* trace = FindRow(kBlockTraces, &BlockTrace::step, CurGuideStep())) {
    playFrameState.TraceBlockIsShow = CurMainPlayer->beginTraceBlock(trace->block);
  }
}

void PlayMainFrame_OnUpdate(double elapsed) {
  TickMusic(elapsed);
  TickBlockTrace();
}

// Has to list the same events as the switch in PlayMainFrame_OnEvent; a new case there also needs
// its event registered here.
void PlayMainFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GIE_FLYMODE_CHANGE, GIE_INFO_TIPS, GIE_ENTER_WORLD, GIE_UPDATE_BOSS_STATE,
                 GIE_LEAVE_WORLD, GE_OPEN_CONTAINER, GE_CLOSE_CONTAINER, GE_TOGGLE_GAMEMODE,
                 GIE_RIDING_CHANGE);
  self->setUpdateTime(kTickSeconds);
}

// The layout is computed afresh at each showing, so whatever it reads, such as
// playState.IsOpenTrack, must be set before the frame is shown.
void PlayMainFrame_OnShow() {
  LayOutHud();
  ClientMgr->setGameData(kHideUISetting, 0);
}

void PlayMainFrame_OnHide() { EndSwapBlink(); }

}  // namespace

void RegisterPlayFrame(Registry& registry) {
  // Drops any countdown and flags left from an earlier registration before the handlers can use
  // them.
  playFrameState = {};
  VORN_BIND(registry, PlayMainFrame_OnLoad);
  VORN_BIND(registry, PlayMainFrame_OnEvent);
  VORN_BIND(registry, PlayMainFrame_OnUpdate);
  VORN_BIND(registry, PlayMainFrame_OnShow);
  VORN_BIND(registry, PlayMainFrame_OnHide);
}

}  // namespace vorn::mobile
