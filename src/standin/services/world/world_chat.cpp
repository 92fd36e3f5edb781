#include "standin/services/world/world_chat.h"

#include "host/account_manager.h"
#include "standin/machine.h"
#include "standin/services/world/callbacks.h"

namespace vorn::standin {

// Only the local player's lines pass through here. In a room a command is a line like any other.
void WorldChat::sendChat(std::string_view text) {
  VORN_VOID_CALL(text);
  constexpr std::string_view kCommandPrefix = "/gm ";
  if (text.starts_with(kCommandPrefix) && AccountManager->getMultiPlayer() == MultiPlayer::Single) {
    machine().defer([this, name = CallbackName("GM", text.substr(kCommandPrefix.size()))] {
      if (machine().world()) machine().registry().call(name);
    });
    return;
  }
  machine().post(GE_UPDATE_CHATMSG, {.chat = {.content = std::string(text)}});
}

bool WorldChat::onKey(std::string_view name, bool down) {
  if (name != "Enter" || !machine().world()) return false;
  if (down) machine().registry().call("AccelKey_Enter");
  return true;
}

}  // namespace vorn::standin
