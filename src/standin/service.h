// One piece of the stand-in engine. A large host object is made of several, each implementing the
// operations of its own topic.
#pragma once

#include <string_view>

#include "standin/call_log.h"
#include "standin/data_files.h"

namespace vorn::standin {

class Machine;

class Service {
 public:
  explicit Service(Machine& machine) : machine_(machine) {}
  virtual ~Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Every service exists now, and no layout has been loaded yet.
  virtual void start() {}
  // The layouts are loaded and every load handler has run.
  virtual void onUiLoaded() {}
  virtual void tick(double /*seconds*/) {}
  // A key that no edit box took. True when it was used.
  virtual bool onKey(std::string_view /*name*/, bool /*down*/) { return false; }

  // Saved state lives at three levels: the device, the current account and the world being played. Each
  // `load` replaces the service's state, from an empty object the first time. `Machine::changed` leads to
  // the `save`s soon after.
  virtual void loadDevice(const Json& /*saved*/) {}
  virtual void saveDevice(Json& /*saved*/) {}
  virtual void loadAccount(const Json& /*saved*/) {}
  virtual void saveAccount(Json& /*saved*/) {}
  virtual void loadWorld(const Json& /*saved*/) {}
  virtual void saveWorld(Json& /*saved*/) {}
  // Every service has loaded the world.
  virtual void onWorldOpened() {}
  // The world has been saved and closed, or it couldn't be loaded.
  virtual void onWorldClosed() {}

 protected:
  Machine& machine() const { return machine_; }
  CallLog& calls() const;

 private:
  Machine& machine_;
};

}  // namespace vorn::standin
