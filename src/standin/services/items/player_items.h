// The player's commands that concern items.
#pragma once

#include "host/player.h"
#include "standin/service.h"

namespace vorn::standin {

class GridSpace;
struct Stack;

class PlayerItems : public virtual Player, public Service {
 public:
  using Service::Service;

  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;

  void swapItem(GridIndex first, GridIndex second) override;
  void mergeItem(GridIndex from, GridIndex to) override;
  void lootItem(GridIndex from, int count) override;
  void storeItem(GridIndex from, int count) override;
  void discardItem(GridIndex grid, int count) override;
  void setItem(ItemId item, GridIndex grid) override;
  bool craftItem(int recipe) override;
  void sortPack(GridIndex base) override;
  void sortStorageBox() override;
  void closeContainer() override;
  void useSpecialItem(GridIndex grid, ItemId grant, int count) override;
  int takeAccountItems(ItemId item, int count) override;
  int getCurShortcut() override {
    VORN_CALL();
    return shortcut_;
  }
  void setCurShortcut(int slot) override;
  IClientBackpack* getBackPack() override;
  ItemId getCurToolID() override;
  void shortcutItemUsed() override;
  void addCurToolDuration(int change) override;
  void attachUIModelView(Frame* view, int slot) override;
  void detachUIModelView(Frame* view, int slot) override;

  // Puts what the player found in the world into the bags, and tells the front end. Answers how many fitted.
  int pickUp(const Stack& found);

 private:
  GridSpace& grids() const;
  GridIndex hand() const;
  bool creative() const;
  void useUpHeldItem();

  int shortcut_ = 0;
  ModelActor* portrait_ = nullptr;  // that stands for the player on the equipment page
};

}  // namespace vorn::standin
