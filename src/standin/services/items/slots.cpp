/*
 * Builds stacks from the item definitions and reads and writes rows of them. Loading and saving
 * both lean on `Stack::Of`: what a new item would have anyway is left out of the save and filled
 * in again on load.
 */
#include "standin/services/items/slots.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/def_mgr.h"

namespace vorn::standin {

ItemId SavedItem(const Json& saved) {
  const ItemId item = WholeNumber<ItemId>(saved, kItemIds);
  if (!DefMgr->getItemDef(item)) RefuseValue(saved, fmt::format("there is no item {}", item));
  return item;
}

std::vector<int> SavedEnchantments(const Json& saved) {
  std::vector<int> enchantments;
  ReadSaved(saved, "enchants", enchantments);
  // Goes by index so that the refusal can point at the offending element of the saved list.
  for (std::size_t at = 0; at < enchantments.size(); ++at) {
    if (!DefMgr->getEnchantDef(enchantments[at])) {
      RefuseValue(saved.at("enchants").at(at), fmt::format("there is no enchantment {}", enchantments[at]));
    }
  }
  return enchantments;
}

Stack Stack::Of(ItemId item, int count) {
  Stack stack;
  // A negative id becomes 0, the empty stack, which `counted` then returns as such.
  stack.item = std::max(item, 0);
  if (const ToolDef* tool = DefMgr->getToolDef(item)) stack.durability = tool->Duration;
  return stack.counted(count);
}

int Stack::limit() const {
  const ItemDef* def = DefMgr->getItemDef(item);
  return def ? def->StackMax : 1;
}

bool Stack::joins(const Stack& other) const {
  // Count, `userdata` and `enough` don't matter here. A tool worn to 40 doesn't join one at 100.
  return item == other.item && durability == other.durability && enchants == other.enchants;
}

Stack Stack::counted(int newCount) const {
  if (empty() || newCount < 1) return {};
  Stack stack = *this;
  stack.count = newCount;
  return stack;
}

Slots::Slots(GridIndex base, int count, Access access) : base_(base), access_(access), stacks_(count) {}

// A saved stack is refused unless it can stand as it is: in a slot of this row that no other stack holds,
// of an item that the definitions know, and no more than the item stacks to.
void Slots::load(const Json& saved) {
  // Slots that the save doesn't mention must end up empty.
  std::ranges::fill(stacks_, Stack{});
  for (const Json& entry : SavedList(saved, "stacks")) {
    const int slot = WholeNumber<int>(entry.at("slot"), {0, std::ssize(stacks_) - 1});
    if (!stacks_[slot].empty()) RefuseValue(entry.at("slot"), fmt::format("slot {} holds two stacks", slot));
    // Made with a count of 1 at first, because `limit()` needs the item before the saved count can
    // be checked against it.
    Stack stack = Stack::Of(SavedItem(entry.at("item")), 1);
    ReadSaved(entry, "durability", stack.durability, kCounts);
    stack.enchants = SavedEnchantments(entry);
    ReadSaved(entry, "userdata", stack.userdata);
    stacks_[slot] = stack.counted(WholeNumber<int>(entry.at("count"), {1, stack.limit()}));
  }
}

void Slots::save(Json& saved) const {
  Json& entries = saved["stacks"] = Json::array();
  for (std::size_t slot = 0; slot < stacks_.size(); ++slot) {
    const Stack& stack = stacks_[slot];
    // Empty slots are skipped, which is why each entry carries its slot number.
    if (stack.empty()) continue;
    Json entry{{"slot", slot}, {"item", stack.item}, {"count", stack.count}};
    // A tool still at its full 100 writes no durability.
    if (stack.durability != Stack::Of(stack.item, 1).durability) entry["durability"] = stack.durability;
    if (!stack.enchants.empty()) entry["enchants"] = stack.enchants;
    if (stack.userdata != 0) entry["userdata"] = stack.userdata;
    entries.push_back(std::move(entry));
  }
}

}  // namespace vorn::standin
