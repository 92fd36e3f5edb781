// What the store sells and the activity screen gives away, from data/definitions/store.
#pragma once

#include <map>
#include <vector>

#include "host/account_data.h"
#include "host/def_mgr.h"
#include "host/lookup.h"
#include "standin/service.h"

namespace vorn::standin {

// Owns the tables for as long as the service lives. They don't change after construction, so the
// pointers handed out stay valid until then, and null means there is no such entry.
class StoreDefs : public virtual IDefMgr, public Service {
 public:
  explicit StoreDefs(Machine& machine);

  // Levels start from 0 here, unlike mount levels and sign-in days, which start from 1.
  const RoleDef* getRoleDef(int roleModel, int level) override;
  // The highest id, not a count, as for getVornCoinNum().
  int getRoleSkinNum() override;
  const RoleSkinDef* getRoleSkinDef(int skin) override;
  int getStoreHorseNum() override;
  const StoreHorseDef* getStoreHorseByIndex(int index) override;
  const StoreHorseDef* getStoreHorseByIDLevel(MobId mount, int level) override;
  const HorseDef* getHorseDef(MobId mount) override;
  int getVornCoinNum() override;
  const VornCoinDef* getVornCoinDef(int pack) override;
  int getStorePropNum() override;
  const StorePropDef* getStorePropByIndex(int index) override;
  const SignInDef* getSignInDef(SignInKind kind, int day) override;

  // Finds only props sold for coins.
  const StorePropDef* product(int productId) const;
  const std::vector<AccountItem>* surprises(ItemId box) const;  // what it may hold, each as likely
  const AccountItem* giftOfCode(std::string_view code) const;
  bool isSkin(int skin) const { return skins_.contains(skin); }
  bool isRoleLevel(int roleModel, int level) const;

 private:
  void addMount(const Json& mount);

  std::map<int, std::vector<RoleDef>> roles_;  // by model, then level
  std::map<int, RoleSkinDef> skins_;
  // One row for each level of each mount, so getStoreHorseNum() counts levels and not mounts.
  std::vector<StoreHorseDef> mountLevels_;
  std::map<MobId, HorseDef> mounts_;
  std::map<int, VornCoinDef> coinPacks_;
  std::vector<StorePropDef> props_;
  // By week kind, then by day less one.
  std::map<SignInKind, std::vector<SignInDef>> signIn_;
  std::map<ItemId, std::vector<AccountItem>> surprises_;
  NameMap<AccountItem> giftCodes_;
};

}  // namespace vorn::standin
