// Items and their icons, enchantments, and what the gift boxes hold. docs/items.md describes the files.
#pragma once

#include <optional>
#include <unordered_map>

#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "standin/service.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

struct ItemRecord {
  ItemDef def;
  std::optional<ToolDef> tool;
  std::optional<FoodDef> food;
  std::optional<FurnaceDef> furnace;
  std::string script;  // "Hoe": using it runs the callback `Hoe_OnUse`
  Icon icon;
  IconHandle iconHandle = IconHandle::None;  // until it is first asked for
};

class ItemDefs : public virtual IDefMgr, public Service {
 public:
  explicit ItemDefs(Machine& machine);

  const ItemDef* getItemDef(ItemId item) override;
  int getItemNum() override {
    VORN_CALL();
    return idLimit_;
  }
  const ToolDef* getToolDef(ItemId item) override;
  const FoodDef* getFoodDef(ItemId item) override;
  const FurnaceDef* getFurnaceDef(ItemId item) override;
  const ChestDef* getChestDef(int id) override;
  const EnchantDef* getEnchantDef(int id) override;

  const ItemRecord* find(ItemId item) const;
  const std::unordered_map<int, EnchantDef>& enchantments() const { return enchantments_; }
  ItemIcon itemIcon(ItemId item);  // of an unknown item: a question mark, and a logged error
  IconHandle nullIcon();

 private:
  void defineItem(const Json& entry);
  void defineFamily(const Json& entry);
  void defineEnchantment(const Json& family);
  void defineChest(const Json& chest);

  std::unordered_map<ItemId, ItemRecord> items_;
  std::unordered_map<int, ChestDef> chests_;
  std::unordered_map<int, EnchantDef> enchantments_;
  int idLimit_ = 0;
  IconHandle nullIcon_ = IconHandle::None;
};

}  // namespace vorn::standin
