// The stand-in engine: its clock, its queue of work, its toolkit and its services. The host objects are
// globals, so only one machine exists at a time.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/game_event.h"
#include "host/registry.h"
#include "host/world_desc.h"
#include "standin/log.h"
#include "standin/service.h"

namespace vorn::standin {

class Display;
class Profile;
class Toolkit;

// One step of the clock, and one tick of the world.
inline constexpr double kStepSeconds = 0.05;

struct MachineOptions {
  bool desktop = false;
  std::string dataFolder;
  std::string profileFolder;  // empty: a throw-away profile
  std::uint64_t seed = 1;
  bool realTime = false;  // otherwise the calendar starts at a fixed date, in universal time
};

// The world being played.
struct OpenWorld {
  WorldId id = 0;
  WorldType type = WorldType::Survival;
  Terrain terrain = Terrain::Huge;
  std::string seed;
  bool saved = true;  // false in somebody else's room
};

class Machine : private IGameEventQue {
 public:
  // Loads the data and the profile and starts the services. Throws `BadData`.
  Machine(MachineOptions options, Registry& registry);
  ~Machine() override;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Builds the frames of these layout files or folders (below data/layouts), runs every load handler and
  // enters the first stage. Throws `BadData`.
  void loadUi(const std::vector<std::string>& layouts);

  const MachineOptions& options() const { return options_; }
  std::string dataPath(std::string_view name) const;
  Registry& registry() { return registry_; }
  Log& log() { return log_; }
  CallLog& calls() const { return calls_; }
  Profile& profile() { return *profile_; }
  Display& display() { return *display_; }
  Toolkit& toolkit() { return *toolkit_; }

  // Services. `add` makes an object that consists of the listed services, or is one itself.
  template <class Object, class... Parts>
  Object& add() {
    const auto object = std::make_shared<Object>(*this);
    if constexpr (sizeof...(Parts) == 0) enlist(typeid(Object), object.get(), object);
    (enlist(typeid(Parts), static_cast<Parts*>(object.get()), object), ...);
    return *object;
  }

  template <class Part>
  Part& get() const {
    return static_cast<Part&>(find(typeid(Part)));
  }

  // Work waits, in order, until the running handler has returned.
  void post(EventId event, EventBody body = {});
  void defer(std::function<void()> work);
  void after(double seconds, std::function<void()> work);
  void settle();

  // Moves the clock in steps, ticking services and frames.
  void advance(double seconds);
  double uptime() const;
  void key(std::string_view name, bool down);

  // Saved state. Opening an account or a world first saves the one that was open.
  void openAccount(Uin uin);
  std::optional<Uin> account() const { return account_; }
  // Throws `BadData` for a saved world that can't be used, which then stays closed.
  void openWorld(OpenWorld world);
  void closeWorld();
  OpenWorld* world() { return world_ ? &*world_ : nullptr; }
  void changed();
  // Now, if anything has changed. Answers whether all of it is kept: false when the profile couldn't be
  // written.
  bool save();

  void requestExit() { exiting_ = true; }
  bool exiting() const { return exiting_; }

 private:
  struct Entry {
    const std::type_info* type;
    Service* service;
    std::shared_ptr<void> owner;
  };

  const GameEvent& getCurEvent() const override {
    static const GameEvent kNone{};  // what an answer gives
    if (calls().note(__func__)) return kNone;
    return currentEvent_;
  }
  void enlist(const std::type_info& type, Service* service, std::shared_ptr<void> owner);
  Service& find(const std::type_info& type) const;
  void load(void (Service::*level)(const Json&), const Json& saved);
  void checkAccounts();
  void collectState();
  void step(std::int64_t microseconds);

  MachineOptions options_;
  Registry& registry_;
  Log log_;
  mutable CallLog calls_;  // a record of what was asked, also by the const operations
  std::unique_ptr<Profile> profile_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Toolkit> toolkit_;
  std::vector<Entry> services_;

  std::int64_t now_ = 0;  // microseconds since the start
  std::deque<std::function<void()>> work_;
  std::multimap<std::int64_t, std::function<void()>> timers_;
  GameEvent currentEvent_;

  std::optional<Uin> account_;
  std::optional<OpenWorld> world_;
  std::optional<std::int64_t> saveDue_;
  std::int64_t nextSave_ = 0;  // the soonest that a change is written, later after a big write
  bool exiting_ = false;
};

}  // namespace vorn::standin
