// Showing prices, and what every purchase in coins has in common.
#pragma once

#include <string_view>

#include "host/frame.h"

namespace vorn::mobile {

inline constexpr std::string_view kPurchaseFailed = "购买失败, 请检查网络连接";

// An item that stands for a price.
inline constexpr double kPriceItemSize = 48;

void SetCoinIcon(Frame* icon);

// For a player who has fewer coins than this price.
inline constexpr Color kCoinNoteColor{0xfd, 0xe6, 0x42};
void LeadToCoinPage(int price, Color highlight = kCoinNoteColor);

// For the usage statistics.
void NoteCoinsSpent(std::string_view purchase, int coins);

}  // namespace vorn::mobile
