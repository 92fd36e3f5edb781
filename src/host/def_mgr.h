// The definition tables and the string table. A getter answers null for an id without a record.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/achievement_mgr.h"
#include "host/actor.h"
#include "host/types.h"

namespace vorn {

// Items.

// `ItemDef::Type` of an item that is kept in the account's stash, not in a world.
inline constexpr int kStashItemType = 6;

// Granted, it turns into stars at once.
inline constexpr ItemId kStarGiftBox = 12963;

// `ItemDef::UseTarget` of the items that are used from a slot's card, and from the stash.
inline constexpr int kUsedFromPack = 6;
inline constexpr int kUsedFromStash = 7;

// Stands for stars wherever a price is given as an item.
inline constexpr ItemId kStarItem = 14001;

// The tabs of the creative palette.
enum class CreateCategory { None, Crop, Machine, Common, Mineral };

// Whether an item of the stash can be moved into the backpack.
enum class Extraction { Never, Always, NotAsGuest };

struct ItemDef {
  ItemId ID = 0;
  std::string Name;
  std::string Desc;
  int Type = 0;
  int IconEffect = 0;  // above 0 the icon glows
  int StackMax = 64;
  int UseTarget = 0;
  CreateCategory CreateType = CreateCategory::None;
  int SortId = 0;      // orders the palette, before the id does
  int StuffType = 0;   // the material class, which sets the price of enchanting
  int EnchantTag = 0;  // above 0 it can be enchanted
  Extraction CanExtract = Extraction::Never;
};

enum class ToolKind {
  None = 0,
  Axe = 1,
  Pickaxe = 2,
  Shovel = 3,
  Hoe = 4,
  Utility = 5,
  Sword = 6,
  Bow = 7,
  Helmet = 8,
  Chestplate = 9,
  Leggings = 10,
  Boots = 11,
  Cape = 16,
  Saddle = 19,
  MountArmor = 20,
};

struct ToolDef {
  ToolKind Type = ToolKind::None;
  int Duration = 0;  // when new; 0 never wears
  double Armor = 0;  // points, when new
  static constexpr std::size_t kRepairMaterials = 6;
  std::array<ItemId, kRepairMaterials> RepairId{};
  std::array<int, kRepairMaterials> RepairAmount{};  // the durability that one unit of that material restores
  int RepairExp = 0;                                 // the base price of a repair, in stars
};

struct FoodDef {
  int HealAmount = 0;
};

struct FurnaceDef {
  int Heat = 0;       // above 0 it is a fuel
  ItemId Result = 0;  // above 0, what it smelts into
};

inline constexpr int MAX_TOOL_TYPE = 12;

// Its id is the family's times 100, plus the level.
struct EnchantDef {
  std::string Name;
  int EnchantLevel = 0;
  std::string AttrDesc;
  int ConflictID = 0;  // enchantments with the same value exclude each other
  std::array<ToolKind, MAX_TOOL_TYPE> ToolType{};
};

// What it costs, in stars, to enchant the items of one material class.
struct EnchantMentDef {
  int Cost = 0;                    // at random
  std::array<int, 5> MergeCost{};  // each step of a level, in a fusion
};

// A recipe. Its cells run row by row, `GridX` to a row.
struct CraftingDef {
  int ID = 0;
  ItemId ResultID = 0;
  int ResultCount = 1;
  int GridX = 0, GridY = 0;
  static constexpr std::size_t kCells = 9;  // of the largest bench, row by row
  std::array<ItemId, kCells> MaterialID{};  // 0: an empty cell
  std::array<int, kCells> MaterialCount{};
};

// One weighted group of what an item may grant. Its id is the item's times 100, plus 1 to 100.
struct ChestDef {
  int GroupOdds = 0;
  static constexpr std::size_t kEntries = 10;
  std::array<ItemId, kEntries> ItemID{};  // 0: an empty entry
  std::array<int, kEntries> ItemOdds{};
  std::array<int, kEntries> ItemNum{};
};

// Mobs and buffs.

struct MonsterDef {
  MobId ID = 0;
  std::string Name;
  double Life = 0;  // full health
};

enum class BuffType { Helpful, Harmful };

struct BuffDef {
  BuffId ID = 0;
  int Level = 0;
  std::string Name;
  std::string Desc;
  std::string IconName;
  std::string ScriptName;  // its callbacks' names begin with this
  int EffectTicks = 0;
  BuffType Type = BuffType::Helpful;
  std::array<double, 4> AttrValues{};
};

// The store.

enum class RolePrice { Items = 1, Coins = 2 };

// A role at one talent level, and the price of reaching that level. Level 0 is the unlock.
struct RoleDef {
  std::string Name;
  std::string Desc;
  std::string GeniusName;
  std::string GeniusDesc;
  std::string GeniusLvDesc;  // what an upgrade brings; may be empty
  int GeniusLv = 0;
  RolePrice ULConsumeType = RolePrice::Coins;
  ItemId ULConsumeID = 0;
  int ULConsumeValue = 0;
  int Ratio = 0;  // the coins that stand in for one missing item
};

// `RoleSkinDef::MoneyType`. Any other value is an item of the stash.
inline constexpr int kPaidInCoins = 0;
inline constexpr int kPaidInFriendPoints = 1;

inline constexpr int kSkinOptionCount = 3;

struct RoleSkinDef {
  int ID = 0;
  std::string Name;
  std::string Desc;
  int Head = 0;  // the number of its head icon
  std::string Sound;
  int Tag = 0;                      // above 0 it is marked
  EpochSeconds LimitBeginTime = 0;  // above 0 it is a limited offer
  EpochSeconds LimitEndTime = 0;
  std::string TipsDesc;  // for a player who lacks the items or points
  std::array<int, kSkinOptionCount> MoneyType{};
  std::array<int, kSkinOptionCount> Price{};
  std::array<int, kSkinOptionCount> UseDays{};  // below 0 for ever; 0 not on offer
};

struct StoreHorseDef {
  MobId HorseID = 0;
  int Level = 0;
  int HeadID = 0;
};

struct HorseDef {
  int MinHP = 0;
  int MinLandSpeed = 0;
  int MinJumpHeight = 0;
  double UIScale = 1;  // in a model view
};

enum class OfferTag { None, Recommended, Discount };

// The `PurchaseLimitID` of a pack or a prop, when it is above 0, names the account's counter of purchases,
// which may reach `BuyNum`.
struct VornCoinDef {
  int ID = 0;
  std::string Name;
  int Cost = 0;  // yuan
  int Num = 0;   // coins
  std::string Desc;
  OfferTag Tag = OfferTag::None;
  ItemId IconId = 0;
  bool IsHide = false;
  int PurchaseLimitID = 0;
  int BuyNum = 0;
};

// `StorePropDef::CurrencyType`.
inline constexpr std::string_view kCoinCurrency = "JEWEL";
inline constexpr std::string_view kStarCurrency = "STAR";

struct StorePropDef {
  ItemId ID = 0;
  int Num = 0;
  int Cost = 0;
  std::string CurrencyType;
  std::string Desc;
  OfferTag Tag = OfferTag::None;
  int ProductID = 0;  // the server's name for a purchase in coins
  int PurchaseLimitID = 0;
  int BuyNum = 0;
};

// An account's first seven claims need not follow each other. Later ones go by the weekday.
enum class SignInKind { FirstWeek = 1, Weekly = 2 };

struct SignInDef {
  ItemId RewardID = 0;
  int RewardNum = 0;
  std::string RewardTips;
};

// The account.

enum class HeadRarity { Rare = 1, Epic, Legendary };

struct HeadIconDef {
  int IconID = 0;  // the number of its picture
  std::string Name;
  HeadRarity Color = HeadRarity::Rare;
  std::string Desc;
  std::string SeriesName;
};

class IDefMgr {
 public:
  virtual ~IDefMgr() = default;

  // Texts.
  virtual std::string getStringDef(StringId id) = 0;
  virtual std::string getRandomName(int kind) = 0;
  virtual bool checkFilterString(std::string_view text) = 0;    // true: it holds a banned word
  virtual std::string filterString(std::string_view text) = 0;  // with its banned words masked

  // Items.
  virtual const ItemDef* getItemDef(ItemId item) = 0;
  virtual int getItemNum() = 0;  // every item's id is below it
  virtual const ToolDef* getToolDef(ItemId item) = 0;
  virtual const FoodDef* getFoodDef(ItemId item) = 0;
  virtual const FurnaceDef* getFurnaceDef(ItemId item) = 0;
  virtual const ChestDef* getChestDef(int id) = 0;
  virtual const EnchantDef* getEnchantDef(int id) = 0;
  virtual const EnchantMentDef* getEnchantMentDef(int stuffType) = 0;
  virtual void setCurAccordEnchants(ToolKind offered) = 0;      // a random enchant of such an item may follow
  virtual const CraftingDef* findCrafting(ItemId product) = 0;  // its first recipe

  // Mobs.
  virtual const MonsterDef* getMonsterDef(MobId mob) = 0;

  // The account.
  virtual int getAchievementDefNum() = 0;
  virtual const AchievementDef* getAchievementDef(AchievementId id) = 0;
  virtual int getHeadIconNum() = 0;
  virtual const HeadIconDef* getHeadIconDef(int number) = 0;  // from 1

  // The store.
  virtual const RoleDef* getRoleDef(int roleModel, int level) = 0;
  virtual int getRoleSkinNum() = 0;  // the highest id
  virtual const RoleSkinDef* getRoleSkinDef(int skin) = 0;
  virtual int getStoreHorseNum() = 0;
  virtual const StoreHorseDef* getStoreHorseByIndex(int index) = 0;  // from 0
  virtual const StoreHorseDef* getStoreHorseByIDLevel(MobId mount, int level) = 0;
  virtual const HorseDef* getHorseDef(MobId mount) = 0;
  virtual int getVornCoinNum() = 0;  // the highest id
  virtual const VornCoinDef* getVornCoinDef(int pack) = 0;
  virtual int getStorePropNum() = 0;
  virtual const StorePropDef* getStorePropByIndex(int index) = 0;       // from 0
  virtual const SignInDef* getSignInDef(SignInKind kind, int day) = 0;  // from 1
};

inline IDefMgr* DefMgr = nullptr;

inline std::string Str(StringId id) { return DefMgr->getStringDef(id); }

}  // namespace vorn
