// The player's commands that cost stars. Each happens whole, or not at all.
#pragma once

#include <vector>

#include "host/player.h"
#include "standin/service.h"

namespace vorn::standin {

class GridSpace;

// A new command keeps that promise by making its refusals before it changes any stars or grids.
class PlayerWorkshop : public virtual Player, public Service {
 public:
  using Service::Service;

  void repair(GridIndex tool, ItemId material, int units) override;
  void enchantRandom(GridIndex grid) override;
  void enchant(GridIndex main, GridIndex secondary, const EnchantIds& kept) override;
  // `payGridOrStars` is the grid of the price for `Trade`, otherwise the stars that a restock
  // costs.
  bool npcTrade(TradeRequest request, int payGridOrStars) override;

 private:
  GridSpace& grids() const;
  bool pay(int stars);
  std::vector<int> rollEnchantments(ItemId item) const;
  // `usedUp` loses one item, or is `kNoGrid` if the enchanting needs none.
  void enchantOne(GridIndex grid, std::vector<int> enchantments, int price, GridIndex usedUp);
  bool trade(GridIndex payGrid);
  void sayBagsAreFull();
  void report(EventId result, GridIndex grid);
};

}  // namespace vorn::standin
