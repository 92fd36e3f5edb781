// The stage that is running: the main menu or a world.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/actor.h"
#include "host/blocks.h"
#include "host/types.h"
#include "host/world_desc.h"

namespace vorn {

class ModelActor;
class Player;

inline constexpr std::string_view kMainMenuStage = "MainMenuStage";
inline constexpr std::string_view kPlayStage = "SurviveGame";

// The index of the player's own record among those of a room, where the others count from 0.
inline constexpr int kLocalPlayer = -1;

inline constexpr int kRedTeam = 1;
inline constexpr int kBlueTeam = 2;

// Which of a player's custom-game counters holds the kills.
inline constexpr std::size_t kKillsCounter = 0;

struct PlayerBriefInfo {
  Uin uin = 0;
  std::string nickname;
  int teamid = 0;
  std::array<int, 4> cgamevar{};  // a custom game's counters
  int skinid = 0;
  int model = 0;
  double hp = 0;
};

class IClientCurGame {
 public:
  virtual ~IClientCurGame() = default;

  // The stage.
  virtual std::string getName() = 0;
  virtual bool isInGame() = 0;
  virtual void setOperateUI(bool windowOpen) = 0;  // the world gets no input while it is set
  virtual bool isOperateUI() = 0;
  virtual Player* getMainPlayer() = 0;  // null outside a world
  virtual void createClickPos(int x, int y) = 0;
  virtual bool requestCheckNickname(std::string_view name) = 0;  // false: taken

  // The desktop's login. The host reports a failure itself.
  virtual void requestLogin(std::string_view name, std::string_view password) = 0;  // as `requestLoginOnline`
  virtual void requestRegister(std::string_view name, std::string_view password) = 0;
  virtual bool requestLoginOnline() = 0;    // GE_LOGIN_ONLINE, or GE_FIRST_LOGIN while there is no role
  virtual ModelActor* getSelectRole() = 0;  // never null

  // The desktop's worlds. Changes arrive as GE_WORLDLIST_CHANGE.
  virtual bool requestCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                  std::string_view seed) = 0;
  virtual void offlineCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                  std::string_view seed, int roleModel) = 0;  // and enters it
  virtual void requestEnterWorld(WorldId world) = 0;                          // an own or an open one
  virtual void requestDeleteWorld(WorldId world) = 0;
  virtual void requestOpenWorld(WorldId world, bool open) = 0;
  virtual void requestRefreshOpenWorlds(int page) = 0;
  virtual void requestSetWorldPermits(WorldId world, int close, int normal, int other) = 0;  // shows at once
  virtual void setCurToolID(ItemId item) = 0;  // what the player is seen to hold

  // The world's clock and map.
  virtual int getGameTimeHour() = 0;
  virtual int getGameTimeMinute() = 0;
  virtual void enableMinimap(bool on) = 0;

  // The tutorial's props: the one effect that marks a place in the world, and a mob near the player.
  virtual void playEffect(WorldPos at, std::string_view effect) = 0;
  virtual void stopEffect() = 0;
  virtual void addmob(MobId mob, std::string_view effect) = 0;

  // Chat.
  virtual void sendChat(std::string_view text) = 0;  // GE_UPDATE_CHATMSG

  // The players in a room.
  virtual int getNumPlayerBriefInfo() = 0;                           // the others
  virtual const PlayerBriefInfo* getPlayerBriefInfo(int index) = 0;  // or `kLocalPlayer`
};

inline IClientCurGame* ClientCurGame = nullptr;

}  // namespace vorn
