/*
 * Reads enchanting prices and traders' goods from two JSON files in the constructor and serves
 * them from maps. The prices are looked up by material, the goods by the trader's mob id.
 */
#include "standin/services/stations/station_defs.h"

#include <nlohmann/json.hpp>

#include "standin/machine.h"
#include "standin/services/table.h"

namespace vorn::standin {
namespace {

// A side is written as an array of the item and its count.
Goods::Side ReadSide(const Json& pair) {
  const Goods::Side side{pair.at(0), pair.at(1)};
  // The rack relies on this: a price of 0 would leave an empty grid, which `MobContainers` takes
  // for a rack not yet stocked.
  if (side.count < 1) throw std::runtime_error("a trade is of at least one item");
  return side;
}

// The order of the file is kept, and it decides which goods a rack shows first.
std::vector<Goods> ReadGoods(const Json& entries) {
  std::vector<Goods> goods;
  for (const Json& entry : entries) {
    goods.push_back({ReadSide(entry.at("pay")), ReadSide(entry.at("get")), entry.at("stock")});
  }
  return goods;
}

}  // namespace

StationDefs::StationDefs(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/stations/enchant_prices.json"), [this](const std::string&,
                                                                                    const Json& entry) {
    Define(enchantPrices_, entry.at("material"), EnchantMentDef{entry.at("random"), entry.at("levels")});
  });
  ForEachEntry(machine.dataPath("definitions/stations/goods.json"),
               [this](const std::string&, const Json& entry) {
                 Define(traders_, entry.at("trader"), ReadGoods(entry.at("goods")));
               });
}

const EnchantMentDef* StationDefs::getEnchantMentDef(int stuffType) {
  VORN_CALL(stuffType);
  return FindIn(enchantPrices_, stuffType);
}

// The stand-in rolls by the item that it is then given.
void StationDefs::setCurAccordEnchants(ToolKind offered) { VORN_VOID_CALL(offered); }

}  // namespace vorn::standin
