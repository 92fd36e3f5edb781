/*
 * Returns the data folder that the build fixed through VORN_DATA_DIR.
 */
#include "app/game.h"

namespace vorn::app {

std::string BundledDataFolder() { return VORN_DATA_DIR; }

}  // namespace vorn::app
