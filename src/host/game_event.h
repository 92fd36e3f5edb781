// The record of a host event, and the queue that delivers it.
#pragma once

#include <string>
#include <vector>

#include "host/event_id.h"
#include "host/types.h"

namespace vorn {

// The results of a request for a list of shared worlds.
inline constexpr int kListFailed = 0;
inline constexpr int kListArrived = 1;

enum class ChatType { Player, System };

// A custom game's. The stages before `Running` differ only for the host.
enum class MatchStage { Running = 3, Over = 4 };

// As the x of a point on the compass: there is no such point.
inline constexpr int kNotOnCompass = -1000;

// Its points are offsets from the dial's centre.
struct CompassData {
  struct PlayerPos {
    int px = kNotOnCompass, py = 0;

    friend bool operator==(PlayerPos, PlayerPos) = default;
  };

  double angle = 0;  // the player's heading, in degrees
  int bossx = kNotOnCompass, bossy = 0;
  int spawnx = 0, spawny = 0;
  int deadx = kNotOnCompass, deady = 0;
  std::vector<PlayerPos> playerpos;  // the other players

  friend bool operator==(const CompassData&, const CompassData&) = default;
};

// Its points are offsets from the map's top-left corner. A boss or a death with an x below 0 is none.
struct MinimapData {
  int posx = 0, posy = 0;
  int bossx = -1, bossy = 0;
  int spawnx = 0, spawny = 0;
  int deadx = -1, deady = 0;

  friend bool operator==(const MinimapData&, const MinimapData&) = default;
};

// One part for each kind of event, in alphabetical order. An event fills only its own.
struct EventBody {
  struct {
    int achievementid = 0;
  } achievementChange;

  struct {
    int type = 0;  // an `AchievementGroup`
    int achievementid = 0;
  } achievementReward;

  struct {
    std::string nickName;  // of the new friend; empty after an unfollow
  } addBuddy;

  struct {
    int result = 0;  // as `owresult`
  } attentionresult;

  struct {
    GridIndex grid_index = 0;  // below 0: all grids
  } backpack;

  struct {
    int hp = 0;  // below 0: no boss is near
    int id = 0;  // its kind of mob
  } bossstate;

  struct {
    MatchStage stage{};
    int gametime = 0;  // ticks since the stage began
  } cgstage;

  struct {
    ChatType chattype = ChatType::Player;
    std::string speaker;  // empty for the player's own line
    std::string content;
  } chat;

  CompassData compass;

  struct {
    std::string info;
  } dialogue;

  struct {
    int result = 0;  // 0 success, above 0 an account error, below 0 a network failure
    bool firsttime = false;
  } entergame;

  struct {
    int mapid = 0;  // 0 the main map, above 0 an instance map
  } enterworld;

  struct {
    int type = 0;
    int code = 0;
  } gameNotice;

  struct {
    std::string info;
  } infotips;

  struct {
    Uin uin = 0;       // a guest hears only of the room's owner
    int lastPing = 0;  // milliseconds; 0 or less no answer
  } lastPing;

  struct {
    int progress = 0;  // percent; below 0 the load failed
  } loadprogress;

  MinimapData minimap;

  struct {
    int id = 0;  // the goal of which a step is done
  } mission;

  struct {
    GridIndex baseindex = 0;  // also of GE_CLOSE_CONTAINER
  } opencontainer;

  struct {
    int result = 0;  // `kListFailed` or `kListArrived`
  } owresult;

  struct {
    bool show = false;
  } oxygen;

  struct {
    int result = 0;  // a `PayResult`
    std::string productId;
    std::string tradeId;
  } paydata;

  struct {
    Uin uin = 0;     // the room's owner
    int pingms = 0;  // 0 or less no answer
  } pingroom;

  struct {
    int ridetype = 0;  // 0 not riding
  } ridingchange;

  struct {
    int result = 0;  // a `RoomListResult`
  } room;

  struct {
    int result = 0;  // a `RoomResult`
  } roomseverdata;

  struct {
    int result = 0;  // a `SwitchResult`
  } setAccount;

  struct {
    int selectgrid = 0;
  } shortcut;

  struct {
    bool isHide = false;
  } uiHide;

  struct {
    ItemId getitemid = 0;
    int getitemnum = 0;
  } useStash;

  struct {
    WorldId owid = 0;
  } worldchange;

  struct {
    bool myworld = true;  // false: the open worlds of others
  } worldlist;
};

struct GameEvent {
  EventId id{};
  EventBody body;
};

class IGameEventQue {
 public:
  virtual ~IGameEventQue() = default;

  // The event being delivered. Meaningful only inside an event handler.
  virtual const GameEvent& getCurEvent() const = 0;
};

inline IGameEventQue* GameEventQue = nullptr;

inline const EventBody& CurEventBody() { return GameEventQue->getCurEvent().body; }

}  // namespace vorn
