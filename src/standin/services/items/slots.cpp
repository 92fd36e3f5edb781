#include "standin/services/items/slots.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/def_mgr.h"

namespace vorn::standin {

Stack Stack::Of(ItemId item, int count) {
  Stack stack;
  stack.item = std::max(item, 0);
  if (const ToolDef* tool = DefMgr->getToolDef(item)) stack.durability = tool->Duration;
  return stack.counted(count);
}

int Stack::limit() const {
  const ItemDef* def = DefMgr->getItemDef(item);
  return def ? def->StackMax : 1;
}

bool Stack::joins(const Stack& other) const {
  return item == other.item && durability == other.durability && enchants == other.enchants;
}

Stack Stack::counted(int newCount) const {
  if (empty() || newCount < 1) return {};
  Stack stack = *this;
  stack.count = newCount;
  return stack;
}

Slots::Slots(GridIndex base, int count, Access access) : base_(base), access_(access), stacks_(count) {}

void Slots::load(const Json& saved) {
  std::ranges::fill(stacks_, Stack{});
  for (const Json& entry : saved.value("stacks", Json::array())) {
    Stack stack = Stack::Of(entry.at("item"), 1);
    stack.durability = entry.value("durability", stack.durability);
    stack.enchants = entry.value("enchants", stack.enchants);
    stack.userdata = entry.value("userdata", 0);
    stacks_.at(entry.at("slot")) = stack.counted(entry.at("count"));
  }
}

void Slots::save(Json& saved) const {
  Json& entries = saved["stacks"] = Json::array();
  for (std::size_t slot = 0; slot < stacks_.size(); ++slot) {
    const Stack& stack = stacks_[slot];
    if (stack.empty()) continue;
    Json entry{{"slot", slot}, {"item", stack.item}, {"count", stack.count}};
    if (stack.durability != Stack::Of(stack.item, 1).durability) entry["durability"] = stack.durability;
    if (!stack.enchants.empty()) entry["enchants"] = stack.enchants;
    if (stack.userdata != 0) entry["userdata"] = stack.userdata;
    entries.push_back(std::move(entry));
  }
}

}  // namespace vorn::standin
