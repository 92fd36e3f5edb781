/*
 * Reads the recipes once, at construction, into a vector whose order gives them their ids, and
 * answers lookups by product or id from it. A malformed recipe throws while it is being read,
 * before it joins the vector.
 */
#include "standin/services/items/recipe_defs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/grids.h"
#include "host/lookup.h"
#include "standin/machine.h"
#include "standin/services/table.h"

namespace vorn::standin {
namespace {

constexpr int kLargestSide = 3;

const NameMap<GridIndex> kLists{{"common", COMMON_PRODUCT_LIST_INDEX},
                                {"equipment", EQUIP_PRODUCT_LIST_INDEX},
                                {"building", BUILD_PRODUCT_LIST_INDEX},
                                {"machine", MACHINE_PRODUCT_LIST_INDEX}};

Recipe ReadRecipe(const Json& entry) {
  Recipe recipe;
  recipe.ResultID = entry.at("makes");
  recipe.ResultCount = entry.value("count", 1);
  recipe.list = Choose(kLists, entry.at("list").get<std::string>());

  const Json& rows = entry.at("rows");
  recipe.GridY = static_cast<int>(rows.size());
  // The first row sets the width; `at(0)` throws if there are no rows.
  recipe.GridX = static_cast<int>(rows.at(0).size());
  // Checked before the loop, which therefore writes at most nine cells.
  if (recipe.GridX > kLargestSide || recipe.GridY > kLargestSide) {
    throw std::runtime_error("a recipe has at most three rows of three");
  }
  std::size_t cell = 0;
  for (const Json& row : rows) {
    if (row.size() != rows.at(0).size()) throw std::runtime_error("the rows differ in length");
    for (const ItemId material : row) {
      recipe.MaterialID[cell] = material;
      // Cells are packed by the recipe's own width, so in a two by two recipe the second row
      // starts at cell 2. A row of 5, 0, 5 gets counts 1, 0, 1.
      recipe.MaterialCount[cell++] = material != 0;
    }
  }
  return recipe;
}

}  // namespace

RecipeDefs::RecipeDefs(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/recipes.json"), [this](const std::string&, const Json& entry) {
    recipes_.push_back(ReadRecipe(entry));
    // Taken after the push, so the first recipe gets 1.
    recipes_.back().ID = static_cast<int>(recipes_.size());
  });
}

const CraftingDef* RecipeDefs::findCrafting(ItemId product) {
  VORN_CALL(product);
  return FindRow(recipes_, &Recipe::ResultID, product);
}

// Id 1 is entry 0.
const Recipe* RecipeDefs::recipe(int id) const { return EntryAt(recipes_, id - 1); }

}  // namespace vorn::standin
