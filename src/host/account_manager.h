// The logged-in account, and everything that it asks of the servers. A `request` answers whether it was
// sent; the outcome arrives as an event.
#pragma once

#include <string>
#include <string_view>

#include "host/room_desc.h"
#include "host/types.h"
#include "host/world_desc.h"

namespace vorn {

class AccountData;

enum class MultiPlayer { Single = 0, Owner = 1, Guest = 2, PlayingOwner = 3 };
enum class KickCause { Kicked = 0, RoomClosed = 2, OwnerAway = 3 };

// What the host passes to the callback `RSConnectLost`.
enum class LostCause { Kicked = 0, Dropped = 1, RoomClosed = 2, OwnerAway = 3, LoadFailed = 99 };

// What `getUin` answers while the servers have given the account no number, or nobody is logged in.
inline constexpr Uin kUnassignedUin = 1;
enum class DownloadKind { OthersWorld = 0, Browsed = 2, Followed = 3, OwnWorld = 4 };
enum class WorldOrder { Default, Recommended, MostLiked, MostDownloaded, Newest };
enum class RatingResult { Failed = -1, Accepted, AlreadyRated, NoneLeftToday };

// A rating without a grade. Only these are counted by the day.
inline constexpr int kPlainLike = 0;
inline constexpr int kLikesPerDay = 3;

enum class BindResult {
  NoNetwork = -1,
  Bound,
  AlreadyBound,
  ServerBusy,
  AccountLocked,
  TooShort,
  TooLong,
  BadCharacter,
  ServerError,
};

// `setAccount.result` of GIE_SETACCOUNT_RESULT. Anything below 0 is a network failure.
enum class SwitchResult {
  NoNetwork = -1,
  Switched,
  NoSuchAccount,
  ServerBusy,
  AccountLocked,
  ServerError,
  WrongPassword,
};

class IAccountManager {
 public:
  virtual ~IAccountManager() = default;

  // Logging in, and the role.
  virtual bool isLogin() = 0;
  virtual bool requestEnterGame() = 0;  // GE_ENTER_GAME
  virtual bool needConvertDBData() = 0;
  virtual bool isBindAccount() = 0;
  virtual BindResult bindAccount(std::string_view password) = 0;
  virtual void setAccountPasswd(Uin account, std::string_view password) = 0;  // GIE_SETACCOUNT_RESULT
  virtual Uin getUin() = 0;
  virtual std::string getNickName() = 0;
  virtual int getRoleModel() = 0;
  virtual int getRoleSkinModel() = 0;  // 0 none
  virtual bool useRoleModel(int roleModel) = 0;
  virtual bool useRoleSkinModel(int skin) = 0;  // 0 takes it off
  virtual IconHandle getRoleIcon(int roleModel) = 0;
  virtual bool requestCheckNickname(std::string_view name) = 0;  // false: taken
  virtual bool requestModifyRole(std::string_view nickname, int roleModel, int skin = 0,
                                 bool newRole = true) = 0;
  virtual int getDiamond() = 0;
  virtual int getAchievementPoints() = 0;
  virtual int getAchievementFinishNum() = 0;
  virtual bool uniAchievementFinish(int achievement) = 0;  // in another of the account's worlds
  virtual int getCredit() = 0;                             // likes received
  virtual int getFlower() = 0;
  virtual AccountData* getAccountData() = 0;  // never null

  // The calendar by which rewards are given out. Its weeks begin on Monday.
  virtual bool isSameDay(EpochSeconds first, EpochSeconds second) = 0;
  virtual bool isSameWeek(EpochSeconds first, EpochSeconds second) = 0;

  // The tutorial's progress, and other one-time flags.
  virtual bool getNoviceGuideState(std::string_view key) = 0;
  virtual void setNoviceGuideState(std::string_view key, bool state) = 0;
  virtual int getCurNoviceGuideTask() = 0;
  virtual void setCurNoviceGuideTask(int task) = 0;

  // The player's worlds. Changes arrive as GE_WORLDLIST_CHANGE, and transfers as GE_WORLD_CHANGE.
  virtual WorldList* getMyWorldList() = 0;    // never null
  virtual WorldList* getOpenWorldList() = 0;  // those that others have opened to visitors; never null
  virtual const WorldDesc* findWorldDesc(WorldId world) = 0;
  virtual const WorldDesc* getCurWorldDesc() = 0;  // of the world being played, if it is one of these
  virtual void updateWorld() = 0;
  virtual bool requestCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                  std::string_view seed, int roleModel) = 0;  // and enters it
  // GE_LOAD_PROGRESS, then the play stage. A room's owner calls `createRoom` first.
  virtual bool requestEnterWorld(WorldId world, bool asRoomOwner = false) = 0;
  virtual bool requestDeleteWorld(WorldId world) = 0;
  virtual bool requestLockOWorld(WorldId world) = 0;  // an extreme world that is lost
  virtual bool requestMemoOWorld(WorldId world, std::string_view memo) = 0;
  virtual std::string getCurWorldSeed() = 0;
  virtual bool isOWSnapLocked(WorldId world) = 0;
  virtual void setOWSnapLock(WorldId world, bool locked) = 0;

  // Uploads and downloads.
  virtual bool requestDownWorld(WorldId world, DownloadKind kind = DownloadKind::OthersWorld) = 0;
  virtual void continueDownloadWorld(WorldId world) = 0;
  virtual void pauseDownloadWorld(WorldId world) = 0;
  virtual int checkLoadWorld(WorldId world) = 0;  // percent downloaded
  virtual bool requestOpenOWorld(WorldId world, Sharing sharing, GameLabel label = GameLabel::None,
                                 std::string_view name = {}, std::string_view description = {}) = 0;
  virtual bool requestContinueOpenWorld(WorldId world) = 0;
  virtual bool requestPauseOpenWorld(WorldId world) = 0;
  virtual bool requestAbortOpenWorld(WorldId world) = 0;

  // Shared worlds. A record is valid until the running handler returns, and null outside its list.
  // GIE_OWWATCH_RESULT answers; with an author, the list is all that this player shares.
  virtual bool requestWatchOWList(WorldOrder order, GameLabel label, Uin author = 0) = 0;
  virtual int getWarchOwNum() = 0;
  virtual const WorldDesc* getWarchOwDesc(int index) = 0;
  virtual void requestWatchOWPic(WorldId sharedWorld) = 0;  // it arrives behind `getSnapshotTexture`'s handle
  virtual RatingResult requestAddCreditWorld(Uin author, WorldId sharedWorld, int grade = kPlainLike) = 0;
  virtual bool isGradeOW(WorldId sharedWorld) = 0;

  // Followed worlds.
  virtual bool isAttentionWorld(WorldId sharedWorld) = 0;
  virtual bool addAttentionIds(WorldId sharedWorld) = 0;
  virtual void removeAttentionIds(WorldId sharedWorld) = 0;
  virtual int getAttentionOwNum() = 0;
  virtual void clearAttentionOW() = 0;       // drops the records, not the following
  virtual bool requestWatchAttention() = 0;  // GIE_ATTENTION_OWWATCH_RESULT
  virtual const WorldDesc* getAttentionWorldDesc(int index) = 0;

  // Rooms.
  virtual MultiPlayer getMultiPlayer() = 0;
  virtual bool loginRoomServer(bool lan = false) = 0;  // GIE_RSCONNECT_RESULT
  virtual void logoutRoomServer() = 0;
  virtual void sendToClientKickInfo(KickCause cause, Uin kicked = 0) = 0;
  virtual void requestRoomKickPlayer(Uin player) = 0;
  virtual void createRoom(WorldType type, std::string_view name, int capacity, std::string_view password,
                          std::string_view description, std::string_view extraData, GameLabel label) = 0;
  virtual bool requestConnectWorld(Uin owner, std::string_view password) = 0;  // GIE_RSCONNECT_RESULT
  virtual bool requestJoinWorld() = 0;  // once connected; GE_LOAD_PROGRESS, then the play stage
  virtual Uin getForeRoomUin() = 0;     // the owner of the room that the player was in last

  // The list of rooms, newest first. Each request is answered by GIE_UPDATE_ROOM, and the rooms' pings follow
  // as GIE_PING_RESULT. The page from before a time is added to the list; any other answer replaces it.
  virtual bool requestRoomList(GameLabel filter, EpochSeconds before = 0) = 0;
  virtual bool requestRoomListByUin(Uin owner) = 0;
  virtual bool requestRoomListByCollect() = 0;
  virtual void clearRoomList() = 0;
  virtual int getNumRoom() = 0;
  virtual const RoomDesc* getIthRoom(int position) = 0;  // from 0; null outside the list
  virtual EpochSeconds getRoomListEarliestCreateTime() = 0;
  virtual void needGetRoomPic(bool wanted) = 0;  // the rooms' thumbnails, which `Snapshot` then has
  virtual int getNetProvince() = 0;
  virtual int getNetIsp() = 0;
  virtual int getRSLatestVersion() = 0;  // the newest client that the room server knows

  // Followed players. A request that fails later ends in GIE_NET_ANOMALY.
  virtual bool requestBuddyAttention(Uin player) = 0;     // GE_ADDBUDDY_SUCCESS
  virtual bool requestBuddyAttentionDel(Uin player) = 0;  // the same, with no nickname
  virtual bool requestBuddyFind() = 0;                    // the players nearby; GIE_BUDDY_FIND
  virtual bool requestBuddyWatch(Uin player) = 0;         // GE_WATCHBUDDY_SUCCESS
  virtual bool isBuddy(Uin player) = 0;
  virtual int getBuddyNum() = 0;
  virtual Uin getBuddyUin(int index) = 0;  // from 0; 0 outside the list
  virtual std::string getBuddyName(Uin player) = 0;
  virtual int getBuddyModel(Uin player) = 0;
  virtual int getBuddySkinModel(Uin player) = 0;
  virtual int getBuddyCredit(Uin player) = 0;  // likes received
  virtual int getWater(Uin player) = 0;        // what that player has given to the garden's plant
  virtual int getWorms(Uin player) = 0;

  // Offline messages.
  virtual void getBuddyOffLineChat() = 0;  // and the friends' data; GE_UPDATE_BUDDY_MSG
  virtual void sendBuddyOffLineChat(Uin player, std::string_view text) = 0;
  virtual void addBuddyChatMsg(std::string_view text) = 0;  // the player's own line, on this device
};

inline IAccountManager* AccountManager = nullptr;

}  // namespace vorn
