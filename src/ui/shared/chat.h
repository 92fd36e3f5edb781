// What the chats of both front ends have in common: opening the input, sending, and following the newest
// line.
#pragma once

#include <string>

#include "host/frame.h"

namespace vorn {

class Registry;

// The host has asked for the interface to be hidden. Only the desktop hears of that.
inline bool IsHideUI = false;

// Opens `ChatInputFrame`, unless a window is open over play.
void AccelKey_Enter();

// Empties a chat's edit box, which keeps the line for the arrow keys.
std::string TakeTypedLine(Frame* editBox);

// Sends the box's text as it is, empties the box and gives the keyboard back to the world.
void SendChatLine(Frame* editBox);

void ScrollToNewestLine(Frame* view);

// `AccelKey_Enter`, `Accelkey_AltGroup` and `ChatInputBox_OnEnterPressed`.
void RegisterChatInput(Registry& registry);

}  // namespace vorn
