// What the enchanting screen's lists, rows and choice dialog share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/screen_state.h"
#include "ui/mobile/containers/fusion_rules.h"

namespace vorn::mobile {

inline constexpr Color kAttrColor{0, 176, 240};
inline constexpr std::string_view kNothingToGain = "无适合属性";

struct EnchantState {
  GridIndex destGridIndex = kNoGrid;  // the main item
  GridIndex fromGridIndex = kNoGrid;  // the secondary item of a fusion
  MergedList t_ChooseEnchantAttr;     // rebuilt whenever either of them changes
  std::optional<int> price;           // on the enchant button, while it names one that can be paid
};
inline EnchantState enchantState;

inline bool IsFusing() { return Enchant_Type != EnchantType::Random; }

ItemId MainEnchantItem();                   // or 0
const EnchantMentDef* MainEnchantPrices();  // or null
std::vector<int> EnchantsIn(GridIndex grid);

// The candidate lists.
void LoadEnchantBoxes();
void UpdateEnchantBoxGrid();
void UpdateEnchantBottomBoxGrid();  // empty without a main item
void HideEnchantAllBoxTexture();

// The attribute rows, the hint and the button.
void UpdateEnchatAttr();

}  // namespace vorn::mobile
