// A buddy of the desktop's list, with the private conversation so far.
#pragma once

#include <string>
#include <vector>

#include "host/types.h"

namespace vorn {

struct BuddyChatInfo {
  bool frombuddy = false;  // false: the player's own line
  std::string content;
};

// Valid until the running handler returns.
struct BuddyEntry {
  Uin uin = 0;
  std::string name;
  bool online = false;
  int model = 0;
  std::vector<BuddyChatInfo> chat;  // oldest first; it only ever grows

  int getNumChatInfo() const { return static_cast<int>(chat.size()); }
  const BuddyChatInfo& getChatInfo(int line) const { return chat[static_cast<std::size_t>(line)]; }
};

}  // namespace vorn
