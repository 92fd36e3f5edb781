/*
 * Reads the store's JSON tables once, in the constructor, and afterwards only looks things up in
 * them. The Read functions turn one entry each into a definition: at() makes a field required,
 * since it throws when the field is missing, while value() supplies a default. Roles, skins,
 * mounts and coin packs are found by id, while props, mount levels and sign-in days are also lists
 * whose order matters. Lookups return pointers into these tables, or null when there is no such
 * entry.
 */
#include "standin/services/store/store_defs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"
#include "standin/services/table.h"

namespace vorn::standin {
namespace {

template <class Record>
const Record* At(const std::vector<Record>* records, int index) {
  // Takes the result of a FindIn() as it is, so a lookup by key and then by index needs only one
  // null check.
  return records ? EntryAt(*records, index) : nullptr;
}

template <class Record>
int HighestId(const std::map<int, Record>& table) {
  // Ids may have gaps, so this isn't the number of entries: ids 1, 2 and 5 give 5, and a caller
  // that counts up to it has to expect null for 3 and 4. The map is sorted, so its last key is the
  // highest.
  return table.empty() ? 0 : table.rbegin()->first;
}

OfferTag TagOf(const Json& offer) {
  return Choose<OfferTag>(
      {{"", OfferTag::None}, {"recommended", OfferTag::Recommended}, {"discount", OfferTag::Discount}},
      offer.value("tag", ""));
}

AccountItem ReadGift(const Json& gift) { return {gift.at("item"), gift.at("count")}; }

// A level's number is its place in the list, starting from 0, because GeniusLv is read from the
// size before the level is appended. The role's name, description and talent are repeated in each
// level. A level that names an item is priced in that item, and any other in coins.
std::vector<RoleDef> ReadRole(const Json& role) {
  std::vector<RoleDef> levels;
  for (const Json& level : role.at("levels")) {
    levels.push_back({.Name = role.at("name"),
                      .Desc = role.at("desc"),
                      .GeniusName = role.at("talent"),
                      .GeniusDesc = level.at("effect"),
                      .GeniusLvDesc = level.value("next", ""),
                      .GeniusLv = static_cast<int>(levels.size()),
                      .ULConsumeType = level.contains("item") ? RolePrice::Items : RolePrice::Coins,
                      .ULConsumeID = level.value("item", 0),
                      .ULConsumeValue = level.at("price"),
                      .Ratio = level.value("coinsPerItem", 0)});
  }
  return levels;
}

RoleSkinDef ReadSkin(const Json& entry) {
  RoleSkinDef skin{.ID = entry.at("id"),
                   .Name = entry.at("name"),
                   .Desc = entry.at("desc"),
                   .Head = entry.at("head"),
                   .Sound = entry.at("sound"),
                   .Tag = entry.value("tag", 0),
                   .LimitBeginTime = entry.value<EpochSeconds>("from", 0),
                   .LimitEndTime = entry.value<EpochSeconds>("until", 0),
                   .TipsDesc = entry.value("whenShort", "")};
  const Json& options = entry.at("options");
  // The options keep their order, and their index is what a buyer passes as the option. The
  // checked at() throws if an entry lists more options than the definition has room for, where a
  // plain index would write past the end.
  for (std::size_t i = 0; i < options.size(); ++i) {
    skin.MoneyType.at(i) = options[i].value("item", kPaidInCoins);
    skin.Price.at(i) = options[i].at("price");
    skin.UseDays.at(i) = options[i].at("days");
  }
  return skin;
}

VornCoinDef ReadCoinPack(const Json& pack) {
  return {.ID = pack.at("id"),
          .Name = pack.at("name"),
          .Cost = pack.at("yuan"),
          .Num = pack.at("coins"),
          .Desc = pack.at("desc"),
          .Tag = TagOf(pack),
          .IconId = pack.at("icon"),
          .IsHide = pack.value("hidden", false),
          .PurchaseLimitID = pack.value("counter", 0),
          .BuyNum = pack.value("limit", 0)};
}

StorePropDef ReadProp(const Json& prop) {
  // A prop is priced in stars or in coins, never both: stars win if an entry has the two. Only a
  // coin prop needs a product id; one for stars gets 0.
  const bool forStars = prop.contains("stars");
  return {.ID = prop.at("item"),
          .Num = prop.at("count"),
          .Cost = prop.at(forStars ? "stars" : "coins"),
          .CurrencyType = std::string(forStars ? kStarCurrency : kCoinCurrency),
          .Desc = prop.at("desc"),
          .Tag = TagOf(prop),
          .ProductID = forStars ? 0 : prop.at("product").get<int>(),
          .PurchaseLimitID = prop.value("counter", 0),
          .BuyNum = prop.value("limit", 0)};
}

}  // namespace

StoreDefs::StoreDefs(Machine& machine) : Service(machine) {
  const auto each = [&](std::string_view file, const std::function<void(const Json&)>& read) {
    ForEachEntry(machine.dataPath(fmt::format("definitions/store/{}.json", file)),
                 [&](const std::string&, const Json& entry) { read(entry); });
  };
  each("roles", [this](const Json& role) { Define(roles_, role.at("model"), ReadRole(role)); });
  each("skins", [this](const Json& skin) { Define(skins_, skin.at("id"), ReadSkin(skin)); });
  each("mounts", [this](const Json& mount) { addMount(mount); });
  each("coins", [this](const Json& pack) { Define(coinPacks_, pack.at("id"), ReadCoinPack(pack)); });
  each("props", [this](const Json& prop) { props_.push_back(ReadProp(prop)); });
  // If a code is listed twice, the later gift replaces the earlier one.
  each("gift_codes", [this](const Json& gift) { giftCodes_[gift.at("code")] = ReadGift(gift); });
  // Entries that name the same box gather in one list, and a list exists only once something is in
  // it, so a box that is found is never empty.
  each("surprises", [this](const Json& gift) { surprises_[gift.at("box")].push_back(ReadGift(gift)); });
  each("sign_in", [this](const Json& day) {
    const auto kind = Choose<SignInKind>({{"first", SignInKind::FirstWeek}, {"later", SignInKind::Weekly}},
                                         day.at("week").get<std::string>());
    // The day isn't stored: an entry's place among those of its week decides it, so reordering the
    // file changes which reward falls on which day.
    signIn_[kind].push_back({day.at("item"), day.at("count"), day.at("note")});
  });
}

void StoreDefs::addMount(const Json& mount) {
  const MobId mob = mount.at("mob");
  Define(mounts_, mob, HorseDef{mount.at("life"), mount.at("speed"), mount.at("jump")});
  // A mount with 3 levels adds three rows, numbered 1 to 3. They differ only in level, and all
  // lead to the one HorseDef defined above.
  for (int level = 1; level <= mount.at("levels").get<int>(); ++level)
    mountLevels_.push_back({mob, level, mob});
}

bool StoreDefs::isRoleLevel(int roleModel, int level) const {
  return At(FindIn(roles_, roleModel), level) != nullptr;
}

const RoleDef* StoreDefs::getRoleDef(int roleModel, int level) {
  VORN_CALL(roleModel, level);
  return At(FindIn(roles_, roleModel), level);
}

int StoreDefs::getRoleSkinNum() {
  VORN_CALL();
  return HighestId(skins_);
}

const RoleSkinDef* StoreDefs::getRoleSkinDef(int skin) {
  VORN_CALL(skin);
  return FindIn(skins_, skin);
}

int StoreDefs::getStoreHorseNum() {
  VORN_CALL();
  return static_cast<int>(mountLevels_.size());
}

const StoreHorseDef* StoreDefs::getStoreHorseByIndex(int index) {
  VORN_CALL(index);
  return EntryAt(mountLevels_, index);
}

const StoreHorseDef* StoreDefs::getStoreHorseByIDLevel(MobId mount, int level) {
  VORN_CALL(mount, level);
  // A linear search, as rows are ordered by mount entry and not by id. The pointer stays valid
  // because the rows are added only during construction.
  const auto found = std::ranges::find_if(
      mountLevels_, [=](const StoreHorseDef& def) { return def.HorseID == mount && def.Level == level; });
  return found == mountLevels_.end() ? nullptr : &*found;
}

const HorseDef* StoreDefs::getHorseDef(MobId mount) {
  VORN_CALL(mount);
  return FindIn(mounts_, mount);
}

int StoreDefs::getVornCoinNum() {
  VORN_CALL();
  return HighestId(coinPacks_);
}

const VornCoinDef* StoreDefs::getVornCoinDef(int pack) {
  VORN_CALL(pack);
  return FindIn(coinPacks_, pack);
}

int StoreDefs::getStorePropNum() {
  VORN_CALL();
  return static_cast<int>(props_.size());
}

const StorePropDef* StoreDefs::getStorePropByIndex(int index) {
  VORN_CALL(index);
  return EntryAt(props_, index);
}

const SignInDef* StoreDefs::getSignInDef(SignInKind kind, int day) {
  VORN_CALL(kind, day);
  // Days count from 1 and the list from 0, so day 4 is entry 3.
  return At(FindIn(signIn_, kind), day - 1);
}

const StorePropDef* StoreDefs::product(int productId) const {
  const StorePropDef* found = FindRow(props_, &StorePropDef::ProductID, productId);
  // Props sold for stars all have product id 0, so a request for product 0 could find one. The
  // currency check keeps its star price from being charged as coins.
  return found && found->CurrencyType == kCoinCurrency ? found : nullptr;
}

const std::vector<AccountItem>* StoreDefs::surprises(ItemId box) const { return FindIn(surprises_, box); }

const AccountItem* StoreDefs::giftOfCode(std::string_view code) const { return FindIn(giftCodes_, code); }

}  // namespace vorn::standin
