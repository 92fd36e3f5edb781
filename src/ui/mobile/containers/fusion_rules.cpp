// The fusion's rules of levels, families, conflicts and prices.
#include "ui/mobile/containers/fusion_rules.h"

#include <algorithm>
#include <set>

namespace vorn::mobile {
namespace {

// Merges the enchantments of two items into one list and answers questions about it: what changes,
// what conflicts, how many to pick, what it costs and which ids result. MergeAttrs comes first,
// since the other rules take its list. The functions keep no state between calls, and callers
// choose through a KeptFlag whether price and ids follow what may be carried or what was ticked.
FusionAttr AttrOf(int id, bool isOwn, bool canChoose) {
  return {EnchantFamilyOf(id), EnchantLevelOf(id), EnchantLevelOf(id), isOwn, canChoose};
}

// Equal levels add one, so 2 and 2 give 3 if the family has a level 3. Otherwise the higher wins:
// 1 and 3 give 3.
int FusedLevel(int family, int level, int brought) {
  return brought == level && level < GetEnchantMaxLevelForId(family) ? level + 1 : std::max(level, brought);
}

bool Keeps(const FusionAttr& attr, KeptFlag kept) { return attr.*kept || !RecordOf(attr); }

}  // namespace

const EnchantDef* RecordOf(const FusionAttr& attr) { return DefMgr->getEnchantDef(IdOf(attr)); }

// Counts defined levels upwards from 1 and stops at the first gap: levels 1, 2 and 4 give 2, and
// an unknown family gives 0.
int GetEnchantMaxLevelForId(int family) {
  int level = 0;
  while (level < kMostEnchantLevel && DefMgr->getEnchantDef(EnchantId(family, level + 1))) ++level;
  return level;
}

MergedList MergeAttrs(ItemId mainItem, std::span<const int> main, std::span<const int> secondary) {
  const ToolDef* tool = DefMgr->getToolDef(mainItem);
  MergedList merged;
  for (const int id : main) merged.push_back(AttrOf(id, true, true));
  for (const int id : secondary) {
    const EnchantDef* def = DefMgr->getEnchantDef(id);
    if (!def) continue;
    // The search also covers what the secondary has already added, so a family is not added a
    // second time.
    const auto listed = std::ranges::find(merged, EnchantFamilyOf(id), &FusionAttr::ID);
    if (listed == merged.end()) {
      const bool suits = mainItem == kEnchantedBook || (tool && CanChooseForToolType(*def, tool->Type));
      merged.push_back(AttrOf(id, false, suits));
    } else if (RecordOf(*listed)) {
      // The result still has a definition: it is the old level, the brought one or a raise within
      // the family's maximum.
      listed->EnchantLevel = FusedLevel(listed->ID, listed->EnchantLevel, EnchantLevelOf(id));
    }
  }
  return merged;
}

bool ChangesItem(const FusionAttr& attr) {
  return attr.isOwn ? attr.EnchantLevel != attr.ownLevel : attr.canChoose;
}

// Two attributes conflict when they share a ConflictID but not a definition. Comparing the
// pointers keeps an attribute from conflicting with itself, which IsConflict needs because it
// pairs the list with itself.
bool Conflict(const FusionAttr& first, const FusionAttr& second) {
  const EnchantDef *a = RecordOf(first), *b = RecordOf(second);
  return a && b && a != b && a->ConflictID == b->ConflictID;
}

int GetCanChooseNum(const MergedList& merged) {
  return static_cast<int>(std::ranges::count_if(merged, &FusionAttr::canChoose));
}

bool IsConflict(ItemId mainItem, const MergedList& merged) {
  return mainItem != kEnchantedBook && std::ranges::any_of(merged, [&](const FusionAttr& attr) {
           return std::ranges::any_of(merged, [&](const FusionAttr& other) { return Conflict(attr, other); });
         });
}

bool NeedsChoice(ItemId mainItem, const MergedList& merged) {
  return GetCanChooseNum(merged) > ENCHANT_ATTR_MAX || IsConflict(mainItem, merged);
}

// One attribute can be kept from a conflict group. With five places, one undefined attribute and
// choosable ones in groups 1, 1 and 2, there are 4 places and 2 groups, so the answer is 2. A book
// ignores conflicts and is limited by places alone.
int GetCanChooseAttrBtnMaxNum(ItemId mainItem, const MergedList& merged) {
  std::set<int> groups;
  int places = ENCHANT_ATTR_MAX;
  for (const FusionAttr& attr : merged) {
    const EnchantDef* def = RecordOf(attr);
    if (!def) --places;
    if (def && attr.canChoose) groups.insert(def->ConflictID);
  }
  return mainItem == kEnchantedBook ? places : std::min(places, static_cast<int>(groups.size()));
}

int FusionPrice(const EnchantMentDef& prices, const MergedList& merged, KeptFlag kept) {
  int price = 0;
  for (const FusionAttr& attr : merged) {
    // An own attribute pays just for the step from its old level, while a brought one pays from 0.
    if (attr.*kept) price += RaisePrice(prices, attr.isOwn ? attr.ownLevel : 0, attr.EnchantLevel);
  }
  return price;
}

// Fills the ids from the front, leaves unused places at 0 and drops what exceeds the array.
// Attributes without a definition are kept whatever their flag says.
EnchantIds KeptIds(const MergedList& merged, KeptFlag kept) {
  EnchantIds ids{};
  auto place = ids.begin();
  for (const FusionAttr& attr : merged) {
    if (Keeps(attr, kept) && place != ids.end()) *place++ = IdOf(attr);
  }
  return ids;
}

}  // namespace vorn::mobile
