// What the servers tell about other players.
#pragma once

#include <string>

#include "host/types.h"
#include "host/world_desc.h"

namespace vorn {

// One world of a player's profile.
struct BuddyWorldDesc {
  WorldId owid = 0;
  std::string owname;
  WorldType owtype = WorldType::Survival;  // for the icon
  Uin owuin = 0;                           // the author
  Sharing open = Sharing::None;
  std::string memo;
  EpochSeconds createTime = 0;
  int shareVersion = 0;
  std::string ownerCltVer;  // the lowest client version that can play it
  int fileSize = 0;         // bytes
  int downloadNum = 0;
  double creditfloat = 0;  // the average rating, up to 5
  GameLabel gameLabel = GameLabel::None;
  WorldType worldtype = WorldType::Survival;
};

struct AchievementTally {
  int finishnum = 0;
  int num = 0;
};

// The profile that `requestBuddyWatch` fetched.
class BuddyInfo {
 public:
  virtual ~BuddyInfo() = default;

  virtual Uin getUin() = 0;
  virtual std::string getNickName() = 0;
  virtual int getModel() = 0;
  virtual int getSkinMode() = 0;  // 0 none
  virtual int getDiamond() = 0;
  virtual int getFlower() = 0;
  virtual int getCredit() = 0;  // likes received
  virtual int getAchievementScore() = 0;
  virtual AchievementTally getAchievementInfo() = 0;
  virtual int getWorldNum() = 0;
  virtual const BuddyWorldDesc* getWorldDesc(int index) = 0;  // from 0; null outside the list
};

// A player nearby.
struct BuddyFindInfo {
  Uin uin = 0;
  int model = 0;
};

// An offline message.
struct BuddyChatMsg {
  Uin uin = 0;  // the sender: a friend, or the player
  std::string msg;
  EpochSeconds time = 0;
};

}  // namespace vorn
