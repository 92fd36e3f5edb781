// The definition tables and the string table. A getter answers null for an id without a record.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/types.h"

namespace vorn {

// Items.

// `ItemDef::Type` of an item that is kept in the account's stash, not in a world.
inline constexpr int kStashItemType = 6;

struct ItemDef {
  ItemId ID = 0;
  std::string Name;
  std::string Desc;
  int Type = 0;
  int IconEffect = 0;  // above 0 the icon glows
};

// One weighted group of what an item may grant. Its id is the item's times 100, plus 1 to 100.
struct ChestDef {
  int GroupOdds = 0;
  std::array<ItemId, 10> ItemID{};  // 0: an empty entry
  std::array<int, 10> ItemOdds{};
  std::array<int, 10> ItemNum{};
};

// The store.

struct RoleSkinDef {
  int ID = 0;
  std::string Name;
  int Head = 0;  // the number of its head icon
};

struct VornCoinDef {
  int ID = 0;
  std::string Name;
  int Cost = 0;  // yuan
  int Num = 0;   // coins
};

class IDefMgr {
 public:
  virtual ~IDefMgr() = default;

  // Texts.
  virtual std::string getStringDef(StringId id) = 0;
  virtual std::string getRandomName(int kind) = 0;
  virtual bool checkFilterString(std::string_view text) = 0;  // true: it holds a banned word

  // Items.
  virtual const ItemDef* getItemDef(ItemId item) = 0;
  virtual const ChestDef* getChestDef(int id) = 0;

  // The store.
  virtual const RoleSkinDef* getRoleSkinDef(int skin) = 0;
  virtual const VornCoinDef* getVornCoinDef(int pack) = 0;
};

inline IDefMgr* DefMgr = nullptr;

inline std::string Str(StringId id) { return DefMgr->getStringDef(id); }

}  // namespace vorn
