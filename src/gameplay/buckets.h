/*
 * Shares a test for still or flowing water and the dispenser's pouring callback.
 */
#pragma once

#include "gameplay/item_use.h"

namespace vorn::gameplay {

constexpr bool IsWater(BlockId block) { return block == BLOCK_STILL_WATER || block == BLOCK_FLOW_WATER; }

bool Bucket_AutoUse(const Dispensing& dispensing);

}  // namespace vorn::gameplay
