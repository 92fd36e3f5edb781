// What a block's callback hands to the screen that it opens.
#pragma once

namespace vorn {

class FurnaceContainer;
class StorageContainer;

enum class EnchantType { Random = 1, Fusion = 2 };

// Set by whoever opens the enchanting screen.
inline EnchantType Enchant_Type = EnchantType::Random;

// The containers that are attached to the grid space, or null. The opener sets one, and its window clears it.
inline StorageContainer* CurAttachedStorage = nullptr;
inline FurnaceContainer* CurAttachedFurnace = nullptr;

}  // namespace vorn
