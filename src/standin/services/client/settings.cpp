#include "standin/services/client/settings.h"

#include <nlohmann/json.hpp>

#include "host/lookup.h"
#include "standin/machine.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {

SettingService::SettingService(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/settings.json"),
               [this](const std::string& key, const Json& value) { defaults_[key] = value.get<int>(); });
}

void SettingService::loadDevice(const Json& saved) { chosen_ = saved.value("settings", Values{}); }

// A setting without a default, such as the hidden interface, is no preference and lasts only while the
// program runs.
void SettingService::saveDevice(Json& saved) {
  Values kept;
  for (const auto& [key, value] : chosen_) {
    if (defaults_.contains(key)) kept[key] = value;
  }
  saved["settings"] = kept;
}

int SettingService::getGameData(std::string_view key) {
  VORN_CALL(key);
  if (const int* chosen = FindIn(chosen_, key)) return *chosen;
  return ValueIn(defaults_, key);
}

void SettingService::setGameData(std::string_view key, int value) {
  VORN_VOID_CALL(key, value);
  chosen_[std::string(key)] = value;
  machine().changed();
}

// Whatever depends on a setting reads it when it draws.
void SettingService::appalyGameSetData() {
  VORN_VOID_CALL();
  machine().toolkit().invalidate();
}

}  // namespace vorn::standin
