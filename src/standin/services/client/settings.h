// The device's settings. Those never set come from data/definitions/settings.json, or are 0; only those
// named there are kept in the profile.
#pragma once

#include <functional>
#include <map>

#include "host/client_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

class SettingService : public virtual IClientMgr, public Service {
 public:
  explicit SettingService(Machine& machine);

  void loadDevice(const Json& saved) override;
  void saveDevice(Json& saved) override;

  int getGameData(std::string_view key) override;
  void setGameData(std::string_view key, int value) override;
  void appalyGameSetData() override;
  // The variables tune a 3D view, which the stand-in lacks.
  void setGameVar(std::string_view name, std::string_view value) override { VORN_VOID_CALL(name, value); }

 private:
  using Values = std::map<std::string, int, std::less<>>;

  Values defaults_;
  Values chosen_;
};

}  // namespace vorn::standin
