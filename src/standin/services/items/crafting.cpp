/*
 * Turns the recipes into grids the player can use: lists of products, a picture of one chosen
 * recipe, and benches that work out their own result. On the desktop, a change in a bench reaches
 * its onChanged, which searches the recipes again. On the phone, listProducts and preview fill
 * picture rows, and craft pays straight from the bags. Both ways read the same RecipeDefs, and the
 * rows belong to GridSpace, so this service keeps plain pointers to them.
 */
#include "standin/services/items/crafting.h"

#include <algorithm>

#include "host/lookup.h"
#include "standin/machine.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/items/recipe_defs.h"
#include "standin/services/world/interaction.h"

namespace vorn::standin {
namespace {

constexpr int kPocketSide = 2, kTableSide = 3;

// A bench is a square of material grids, row by row, and then the result.
int SideOf(GridIndex base) { return base == MINICRAFT_START_INDEX ? kPocketSide : kTableSide; }
int ResultSlot(GridIndex base) { return SideOf(base) * SideOf(base); }
bool FitsSide(const Recipe& recipe, int side) { return recipe.GridX <= side && recipe.GridY <= side; }

// What the recipe wants in a slot of a bench, when its first cell lies at `left`, `top`.
Stack MaterialAt(const Recipe& recipe, int slot, int side, int left = 0, int top = 0) {
  // With side 3, left 1 and top 1, slot 5 gives column 5 % 3 - 1 = 1 and row 5 / 3 - 1 = 0. In a
  // recipe two cells wide that is cell 1, because cells are packed by the recipe's own width and
  // not the bench's.
  const int column = slot % side - left, row = slot / side - top;
  if (column < 0 || column >= recipe.GridX || row < 0 || row >= recipe.GridY) return {};
  const int cell = row * recipe.GridX + column;
  return Stack::Of(recipe.MaterialID[cell], recipe.MaterialCount[cell]);
}

ItemCounts Materials(const Recipe& recipe) {
  ItemCounts materials;
  for (std::size_t cell = 0; cell < recipe.MaterialID.size(); ++cell) {
    // An item that lies in several cells is summed: three cells of one each ask for 3.
    if (recipe.MaterialID[cell] != 0) materials[recipe.MaterialID[cell]] += recipe.MaterialCount[cell];
  }
  return materials;
}

Stack Product(const Recipe& recipe) { return Stack::Of(recipe.ResultID, recipe.ResultCount); }

bool Affords(const ItemCounts& held, const Recipe& recipe) {
  return std::ranges::all_of(Materials(recipe), [&](const auto& need) {
    const int* count = FindIn(held, need.first);
    return count && *count >= need.second;
  });
}

class Bench final : public Slots {
 public:
  Bench(GridIndex base, GridSpace& grids, const RecipeDefs& recipes)
      : Slots(base, ResultSlot(base) + 1), grids_(grids), recipes_(recipes) {}

  Access access(int slot) const override { return slot == result() ? Access::TakeWhole : Access::Free; }

  void onChanged(int slot) override {
    // A change of the result slot counts as taking it and costs one item from each material slot.
    // This comes before the search, so that the next result follows from what is left.
    if (slot == result()) useUpMaterials();
    const auto laidOut = std::ranges::find_if(recipes_.recipes(), [&](const Recipe& r) { return holds(r); });
    put(result(), laidOut == recipes_.recipes().end() ? Stack{} : Product(*laidOut));
  }

 private:
  int result() const { return ResultSlot(base()); }

  // Writes past GridSpace::set, which would call onChanged again and, for the result slot, use up
  // materials a second time.
  void put(int slot, const Stack& stack) {
    if (at(slot) == stack) return;
    at(slot) = stack;
    grids_.announce(base() + slot);
  }

  void useUpMaterials() {
    for (int slot = 0; slot < result(); ++slot) put(slot, at(slot).counted(at(slot).count - 1));
  }

  // Slots outside the recipe's rectangle are compared too, with an empty stack, so one stray item
  // spoils the match.
  bool holdsAt(const Recipe& recipe, int left, int top) {
    for (int slot = 0; slot < result(); ++slot) {
      if (at(slot).item != MaterialAt(recipe, slot, SideOf(base()), left, top).item) return false;
    }
    return true;
  }

  bool holds(const Recipe& recipe) {
    // A recipe of 2 by 2 has four places on a side of 3. One that is larger than the bench enters
    // no loop and doesn't match.
    for (int top = 0; top + recipe.GridY <= SideOf(base()); ++top) {
      for (int left = 0; left + recipe.GridX <= SideOf(base()); ++left) {
        if (holdsAt(recipe, left, top)) return true;
      }
    }
    return false;
  }

  GridSpace& grids_;
  const RecipeDefs& recipes_;
};

}  // namespace

Crafting::Crafting(Machine& machine) : Service(machine) {
  auto& grids = machine.get<GridSpace>();
  for (const GridIndex base : {PRODUCT_LIST_TWO_INDEX, COMMON_PRODUCT_LIST_INDEX, EQUIP_PRODUCT_LIST_INDEX,
                               BUILD_PRODUCT_LIST_INDEX, MACHINE_PRODUCT_LIST_INDEX}) {
    lists_[base] = &grids.own(std::make_unique<Slots>(base, kProductListSize, Access::Picture));
  }
  for (const GridIndex base : {MINICRAFT_START_INDEX, CRAFT_START_INDEX}) {
    if (machine.options().desktop) {
      grids.own(std::make_unique<Bench>(base, grids, machine.get<RecipeDefs>()));
    } else {
      // Only the phone fills previews_; on the desktop these bases are live benches, and preview
      // returns at once.
      previews_[base] = &grids.own(std::make_unique<Slots>(base, ResultSlot(base) + 1, Access::Picture));
    }
  }
}

void Crafting::listProducts(GridIndex base) {
  if (!lists_.contains(base)) return;
  const ItemCounts held = machine().get<GridSpace>().holdings();
  std::vector<Stack> products;
  for (const Recipe& recipe : machine().get<RecipeDefs>().recipes()) {
    // The pocket's list goes by size alone, whichever list the recipe names for itself.
    const bool listed = base == PRODUCT_LIST_TWO_INDEX ? FitsSide(recipe, SideOf(MINICRAFT_START_INDEX))
                                                       : recipe.list == base;
    if (!listed) continue;
    Stack& product = products.emplace_back(Product(recipe));
    product.userdata = recipe.ID;
    product.enough = Affords(held, recipe);
  }
  // Stable, so that recipes keep their order within both halves. The resize then pads with empty
  // stacks, which wipe what an earlier listing left.
  std::stable_partition(products.begin(), products.end(),
                        [](const Stack& product) { return product.enough; });
  products.resize(kProductListSize);
  for (int slot = 0; slot < kProductListSize; ++slot) lists_[base]->at(slot) = products[slot];
}

void Crafting::preview(int recipeId, GridIndex base, bool enough) {
  if (!previews_.contains(base)) return;
  Slots& picture = *previews_[base];
  const Recipe* recipe = machine().get<RecipeDefs>().recipe(recipeId);
  // Cleared before the checks, so that an unknown or too large recipe leaves a blank picture and
  // not the previous one.
  for (int slot = 0; slot < picture.size(); ++slot) picture.at(slot) = {};
  if (!recipe || !FitsSide(*recipe, SideOf(base))) return;

  ItemCounts left = machine().get<GridSpace>().holdings();
  for (int slot = 0; slot < ResultSlot(base); ++slot) {
    Stack& material = picture.at(slot) = MaterialAt(*recipe, slot, SideOf(base));
    // The copied holdings are spent cell by cell: with 3 planks and four cells of one each, 2, 1,
    // 0 and -1 are left, so only the fourth cell is marked as short.
    material.enough = (left[material.item] -= material.count) >= 0;
  }
  Stack& result = picture.at(ResultSlot(base)) = Product(*recipe);
  result.enough = enough;
}

bool Crafting::craft(int recipeId) {
  const Recipe* recipe = machine().get<RecipeDefs>().recipe(recipeId);
  if (!recipe || !machine().get<GridSpace>().exchange(Materials(*recipe), Product(*recipe))) return false;
  machine().get<Interaction>().report(Deed::Crafted, recipe->ResultID);
  return true;
}

}  // namespace vorn::standin
