#pragma once

#include "app/script_words.h"
#include "standin/machine.h"

namespace vorn::app {

// Calls a callback as the engine would. Each word is read as its parameter's type; the player and the world
// take no word.
Value CallByName(standin::Machine& machine, const std::string& name, Words words);

}  // namespace vorn::app
