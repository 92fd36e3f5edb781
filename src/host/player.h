// The local player's commands.
#pragma once

#include "host/blocks.h"
#include "host/model_actor.h"
#include "host/workshop.h"

namespace vorn {

class IClientBackpack;
class Mob;

// Tells a grid from an item's id, where an operation takes either.
enum class FromGrid : GridIndex {};

// Refusals that the host words for the player.
enum class InfoTip { NoWaterOnThisMap = 5, NoBedOnThisMap = 6 };

// What `takeAccountItems` answers when the server can't be reached.
inline constexpr int kTakeFailed = -2;

// A player's model number in a world.
constexpr int PlayerModel(int roleModel, int skin = 0) { return skin * 256 + roleModel; }

enum class ReviveKind { Respawn, InPlace };

class Player : public ModelActor {
 public:
  // Items. Each changed grid is announced by GE_BACKPACK_CHANGE.
  virtual void swapItem(GridIndex first, GridIndex second) = 0;
  virtual void mergeItem(GridIndex from, GridIndex to) = 0;  // as many as fit
  virtual void lootItem(GridIndex from, int count) = 0;      // into the bags
  virtual void storeItem(GridIndex from, int count) = 0;     // into the open container
  virtual void discardItem(GridIndex grid, int count) = 0;
  virtual void setItem(ItemId item, GridIndex grid) = 0;  // out of nothing, in creative mode
  virtual void gainItems(ItemId item, int count) = 0;     // what finds no room falls at the player's feet
  virtual bool craftItem(int recipe) = 0;  // false: a material, or room for the product, is lacking
  virtual void sortPack(GridIndex base) = 0;
  virtual void sortStorageBox() = 0;
  virtual void closeContainer() = 0;
  virtual void useSpecialItem(GridIndex grid, ItemId grant, int count) = 0;
  // From the stash into the bags. Answers below 0 when nothing moved, and says why itself unless it failed.
  virtual int takeAccountItems(ItemId item, int count) = 0;
  virtual int getCurShortcut() = 0;
  virtual void setCurShortcut(int slot) = 0;   // from 0; GE_SHORTCUT_SELECTED
  virtual IClientBackpack* getBackPack() = 0;  // never null

  // The item in hand, which creative mode neither uses up nor wears.
  virtual ItemId getCurToolID() = 0;
  virtual void shortcutItemUsed() = 0;  // uses up one
  virtual void addCurToolDuration(int change) = 0;

  // Stars, and what they pay for. A request that is refused costs nothing, and no event answers it.
  virtual void starConvert(int stars) = 0;
  virtual void repair(GridIndex tool, ItemId material, int units) = 0;                    // GE_REPAIR_RESULT
  virtual void enchantRandom(GridIndex grid) = 0;                                         // GE_ENCHANT_RESULT
  virtual void enchant(GridIndex main, GridIndex secondary, const EnchantIds& kept) = 0;  // the same
  virtual bool npcTrade(TradeRequest request, int payGridOrStars) = 0;                    // false: refused

  // Life and death.
  virtual bool revive(ReviveKind kind = ReviveKind::Respawn) = 0;  // the host takes what it costs
  virtual int getSurviveDay() = 0;

  // Who is playing, and by which rules.
  virtual Uin getUin() = 0;
  virtual void changePlayerModel(int model) = 0;
  virtual void changeGameMode() = 0;  // between creative and create-run; GE_TOGGLE_GAMEMODE

  // Acting on the world.
  virtual Direction getCurPlaceDir() = 0;  // one of the four horizontal facings
  virtual void placeBlock(BlockId block, BlockPos cell, int data) = 0;
  virtual void playBlockPlaceSound(BlockId block, BlockPos cell) = 0;
  virtual void postInfoTips(InfoTip tip) = 0;
  virtual void throwItem(ItemId item, int count) = 0;
  virtual void throwItem(FromGrid grid, int count) = 0;
  virtual void dropItem(ItemId item, int count) = 0;  // at the player's feet
  virtual void throwBall(ItemId item) = 0;
  virtual void createEnderEye() = 0;
  virtual void createFirework(int kind, int effect) = 0;

  // Riding. A change is announced by GIE_RIDING_CHANGE.
  virtual bool isMounting() = 0;
  virtual Mob* getRidingHorse() = 0;  // null on foot
  virtual void dismountActor() = 0;

  // Moving, and the view.
  virtual int getBlockX() = 0;
  virtual int getBlockY() = 0;
  virtual int getBlockZ() = 0;
  virtual bool getFlying() = 0;
  virtual void setFlying(bool flying) = 0;    // GIE_FLYMODE_CHANGE
  virtual void setMoveUp(int direction) = 0;  // 1 up, -1 down, 0 level
  virtual void cancelMoveUp(int direction) = 0;
  virtual void setSneaking(bool sneaking) = 0;
  virtual void teleportHome() = 0;
  virtual bool beginTraceBlock(BlockId block) = 0;  // marks the nearest such block; false: none yet
  virtual void setUIHide(bool hidden, bool forMap = false) = 0;
};

// Null outside a world.
inline Player* CurMainPlayer = nullptr;

}  // namespace vorn
