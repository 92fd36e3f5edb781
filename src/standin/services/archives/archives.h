// The account's list of worlds: creating, entering and deleting them.
#pragma once

#include <set>
#include <vector>

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

// Each account numbers its worlds from here in the order they are added, whether created, downloaded or
// made by `Standin_AddWorld`, and never uses a number twice. The tutorial world takes none.
inline constexpr WorldId kFirstWorldId = 1001;

class ArchiveService : public virtual IAccountManager, public Service, private WorldList {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;
  void onWorldOpened() override;
  void saveWorld(Json& saved) override;

  WorldList* getMyWorldList() override {
    VORN_OBJECT_CALL();
    return this;
  }
  const WorldDesc* findWorldDesc(WorldId world) override {
    VORN_CALL(world);
    return find(world);
  }
  const WorldDesc* getCurWorldDesc() override;
  void updateWorld() override;
  bool requestCreateWorld(WorldType type, std::string_view name, Terrain terrain, std::string_view seed,
                          int roleModel) override;
  bool requestEnterWorld(WorldId world, bool asRoomOwner) override;
  bool requestDeleteWorld(WorldId world) override;
  bool requestMemoOWorld(WorldId world, std::string_view memo) override;
  std::string getCurWorldSeed() override;
  bool requestLockOWorld(WorldId world) override;
  bool isOWSnapLocked(WorldId world) override;
  void setOWSnapLock(WorldId world, bool locked) override;

  // Whoever changes a record calls `announce`, or at least `Machine::changed`.
  std::vector<WorldDesc>& worlds() { return worlds_; }
  WorldDesc* find(WorldId world);
  WorldDesc newRecord(WorldType type, std::string_view name);
  WorldDesc& add(WorldDesc world);  // at the end, under the next id and owned by the account
  bool enterOwn(WorldId world);
  bool remove(WorldId world);
  void announce();

 private:
  int getNumWorld() override;
  const WorldDesc* getWorldDesc(int position) override;
  int getMyCreateWorldNum() override;
  int getDownWorldNum() override;

  WorldDesc* playedRecord();
  void notePlayedType();
  void addTutorialWorld();
  void addFixture(std::string_view name, WorldType type, Sharing sharing, Transfer transfer, Uin author,
                  int daysSincePlayed);
  bool enter(const WorldDesc& world);

  std::vector<WorldDesc> worlds_;
  std::set<WorldId> lockedThumbnails_;
  WorldId nextId_ = kFirstWorldId;
};

}  // namespace vorn::standin
