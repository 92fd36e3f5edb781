// Other players, and the actors of the role views.
#pragma once

#include "host/buddy_entry.h"
#include "host/buddy_info.h"
#include "host/model_actor.h"
#include "host/types.h"

namespace vorn {

class IBuddyManager {
 public:
  virtual ~IBuddyManager() = default;

  // Actors; null for an unknown one. A role's index is its model less 1.
  virtual ModelActor* getSelectRole(int roleIndex) = 0;
  virtual ModelActor* getSelectRoleSkin(int skin) = 0;
  virtual ModelActor* getAccountHorse(int mount, int level) = 0;

  // The desktop's buddies, counted from 0; null when there is none. Changes arrive as GE_BUDDYLIST_CHANGE.
  virtual int getNumCloseBuddy() = 0;
  virtual int getNumNormalBuddy() = 0;
  virtual const BuddyEntry* getCloseBuddy(int position) = 0;
  virtual const BuddyEntry* getNormalBuddy(int position) = 0;
  virtual const BuddyEntry* findBuddy(Uin buddy) = 0;
  virtual void requestBuddyChg(Uin buddy, bool close) = 0;
  virtual void requestDelBuddy(Uin buddy) = 0;
  virtual void sendPrivateChat(Uin buddy, std::string_view text) = 0;  // GE_BUDDY_CHAT

  // The player watched last.
  virtual BuddyInfo* getWatchBuddyInfo() = 0;  // null before the first answer, and once cleared
  virtual void ClearWatchBuddy() = 0;
  virtual int getCreditNumToday() = 0;  // the likes that the account has given today

  // The players nearby, and the offline messages. Both count from 0, and are null outside their list.
  virtual int getBuddyFindNum() = 0;
  virtual const BuddyFindInfo* getBuddyFindInfo(int index) = 0;
  virtual int getChatMsgNum() = 0;
  virtual const BuddyChatMsg* getChatMsg(int index) = 0;
  virtual void clearCurChatBuddyNoReadNum(Uin sender) = 0;
};

inline IBuddyManager* BuddyManager = nullptr;

}  // namespace vorn
