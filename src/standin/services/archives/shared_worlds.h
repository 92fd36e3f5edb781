// The server of shared worlds: those of data/definitions/shared_worlds.json, and the account's own, which
// keep their archive's id.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "host/account_manager.h"
#include "host/event_id.h"
#include "standin/service.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class SharedWorldService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  bool requestWatchOWList(WorldOrder order, GameLabel label, Uin author) override;
  int getWarchOwNum() override {
    VORN_CALL();
    return static_cast<int>(watched_.size());
  }
  const WorldDesc* getWarchOwDesc(int index) override;
  void requestWatchOWPic(WorldId sharedWorld) override;
  RatingResult requestAddCreditWorld(Uin author, WorldId sharedWorld, int grade) override;
  bool isGradeOW(WorldId sharedWorld) override;

  bool isAttentionWorld(WorldId sharedWorld) override;
  bool addAttentionIds(WorldId sharedWorld) override;
  void removeAttentionIds(WorldId sharedWorld) override;
  int getAttentionOwNum() override;
  void clearAttentionOW() override;
  bool requestWatchAttention() override;
  const WorldDesc* getAttentionWorldDesc(int index) override;

  std::optional<WorldDesc> findShared(WorldId world) const;
  std::vector<WorldDesc> sharedBy(Uin author) const;
  const Icon* pictureOf(WorldId world) const;  // once it has been fetched, or the world downloaded

  // The fixtures, and the list that was answered last, for tests to change.
  std::vector<WorldDesc>& catalogue() { return catalogue_; }
  std::vector<WorldDesc>& watched() { return watched_; }

 private:
  void addFixture(const Json& entry);
  std::vector<WorldDesc> allShared() const;
  std::vector<WorldDesc> ranked(WorldOrder order, GameLabel label) const;
  bool request(EventId answer, std::function<void()> fetch);

  std::vector<WorldDesc> catalogue_;
  std::map<WorldId, Icon> pictures_;
  std::set<WorldId> fetchedPictures_;
  std::vector<WorldDesc> watched_;
  std::map<WorldId, WorldDesc> followedRecords_;
  int lastRequest_ = 0;  // only this one is answered

  std::vector<WorldId> followed_;
  std::map<WorldId, int> grades_;
};

}  // namespace vorn::standin
