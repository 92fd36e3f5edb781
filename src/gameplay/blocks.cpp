// What a tap on a workstation or a chest opens. Windows are found by name, so either front end's will do.
#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/container.h"
#include "host/registry.h"
#include "host/screen_state.h"
#include "host/ui_frame_mgr.h"
#include "host/world.h"

namespace vorn::gameplay {
namespace {

constexpr BlockId kCraftingTable = 800;
constexpr BlockId kAnvil = 824;
constexpr BlockId kEnchantTable = 833;

// From this block data on, a treasure box has been opened before.
constexpr int kOpenedTreasureData = 4;

bool WindowsOpen() { return CurWorld && !CurWorld->isCreativeMode(); }

// A front end may lack the window. The world's input then stays on, since nothing could turn it on again.
void OpenWindow(std::string_view name) {
  Frame* window = getglobal(name);
  if (!window) return;
  UIFrameMgr->frameShow(window);
  ClientCurGame->setOperateUI(true);
}

void OpenWindowOnBlock(BlockId block) {
  if (!WindowsOpen()) return;
  if (block == kCraftingTable) {
    OpenWindow("CraftingTableFrame");
  } else if (block == kEnchantTable) {
    Enchant_Type = EnchantType::Fusion;
    OpenWindow("EnchantFrame");
  } else if (block == kAnvil) {
    OpenWindow("RepairFrame");
  }
}

// Its window opens through `OpenWindowOnBlock`.
bool CraftingTable_OnClick(BlockPos) { return true; }

bool EnchantTable_OnClick(BlockPos) {
  if (!WindowsOpen()) return true;
  Enchant_Type = EnchantType::Fusion;
  if (Frame* window = getglobal("EnchantFrame")) {
    window->Show();
    ClientCurGame->setOperateUI(true);
  }
  return true;
}

bool Anvil_OnClick(BlockPos) {
  OpenWindowOnBlock(kAnvil);
  return true;
}

// The world opens these two itself, and announces it with GE_OPEN_CONTAINER.
bool Furnace_OnClick(BlockPos) { return false; }
bool StorageBox_OnClick(BlockPos) { return false; }

bool TreasureBox_OnClick(BlockPos cell) {
  if (!WindowsOpen() || CurWorld->getBlockData(cell) >= kOpenedTreasureData) return true;
  StorageContainer* box = CurWorld->getContainerMgr()->getStorageBox(cell.x, cell.y, cell.z);
  if (!box) return true;
  CurAttachedStorage = box;
  box->append(nullptr);
  ClientBackpack->attachContainer(box);
  OpenWindow("StorageBoxFrame");
  return true;
}

void ExposeTap(Registry& registry, std::string_view name, bool (*tap)(BlockPos)) {
  registry.expose(name, [tap](int x, int y, int z, ItemId /*held*/) { return tap({x, y, z}); });
}

#define EXPOSE_TAP(registry, function) ExposeTap(registry, #function, function)

}  // namespace

void RegisterBlocks(Registry& registry) {
  Enchant_Type = EnchantType::Random;
  CurAttachedStorage = nullptr;
  CurAttachedFurnace = nullptr;

  VORN_EXPOSE(registry, OpenWindowOnBlock);
  EXPOSE_TAP(registry, CraftingTable_OnClick);
  EXPOSE_TAP(registry, EnchantTable_OnClick);
  EXPOSE_TAP(registry, Anvil_OnClick);
  EXPOSE_TAP(registry, Furnace_OnClick);
  EXPOSE_TAP(registry, StorageBox_OnClick);
  EXPOSE_TAP(registry, TreasureBox_OnClick);
}

}  // namespace vorn::gameplay
