// What comes of fusing one item's enchantments into another's, and what it costs. These read the definitions,
// and neither the grids nor the screen.
#pragma once

#include <span>
#include <vector>

#include "host/workshop.h"

namespace vorn::mobile {

// One family that the main item has, or that the secondary would bring.
struct FusionAttr {
  int ID = 0;            // the family
  int EnchantLevel = 0;  // after the fusion
  int ownLevel = 0;      // before it, on the item that it comes from
  bool isOwn = false;
  bool canChoose = false;  // the main item may carry it
  bool isChoose = false;   // ticked in the choice dialog
};

// The main item's own come first, and each item's in its order.
using MergedList = std::vector<FusionAttr>;

constexpr int IdOf(const FusionAttr& attr) { return EnchantId(attr.ID, attr.EnchantLevel); }
const EnchantDef* RecordOf(const FusionAttr& attr);

int GetEnchantMaxLevelForId(int family);

// An enchantment without a definition stays as it is on the main item, and is skipped on the secondary.
MergedList MergeAttrs(ItemId mainItem, std::span<const int> main, std::span<const int> secondary);

bool ChangesItem(const FusionAttr& attr);
bool Conflict(const FusionAttr& first, const FusionAttr& second);

int GetCanChooseNum(const MergedList& merged);
bool IsConflict(ItemId mainItem, const MergedList& merged);
bool NeedsChoice(ItemId mainItem, const MergedList& merged);

// How many attributes the player must tick. One without a definition isn't offered, and keeps its place.
int GetCanChooseAttrBtnMaxNum(ItemId mainItem, const MergedList& merged);

// Each of these is about the attributes whose flag `kept` is set.
using KeptFlag = bool FusionAttr::*;
int FusionPrice(const EnchantMentDef& prices, const MergedList& merged, KeptFlag kept);
EnchantIds KeptIds(const MergedList& merged, KeptFlag kept);

}  // namespace vorn::mobile
