// The GM commands, which hand out sets of items. Who may use them is the host's decision.
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <vector>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/player_attrib.h"
#include "host/registry.h"

namespace vorn::gameplay {
namespace {

// Consecutive ids, or a single one.
struct Run {
  // Both ends belong to the run: {600, 615} stands for 16 ids.
  ItemId first;
  // Defaults to `first`, so {200} is a run of one.
  ItemId last = first;
};

// Wood, stone, earth and ores.
constexpr Run tNew[] = {{200}, {505}, {101}, {401}, {402}, {400}, {405}, {408}};
// Fireworks.
constexpr Run tYH[] = {{12831}, {12832}, {12833}, {12834}};
// Music blocks.
constexpr Run tYY[] = {{691}, {692}, {693}, {694}, {690}, {695}, {696}, {697}, {698}, {699}};
// Weapons.
constexpr Run tWuQi[] = {{12001}, {12002}, {12003}, {12004}, {12005}, {12050}};
// Ammunition.
constexpr Run tZiDan[] = {{12051}, {12052}, {12054}};
// Wool.
constexpr Run tYangMao[] = {{600, 615}};
// Axes, pickaxes, shovels and hoes.
constexpr Run tTools[] = {{11001, 11005}, {11011, 11015}, {11021, 11025}, {11031, 11035}};
// Armour.
constexpr Run tHuJia[] = {{12201, 12205}, {12211, 12215}, {12221, 12225}, {12231, 12235}, {12241, 12245}};
// Circuit parts.
constexpr Run tRedStone[] = {{701}, {703}, {705}, {707}, {709}, {710}, {711},
                             {712}, {715}, {716}, {717}, {718}, {720}, {724}};
// Rails.
constexpr Run tMachine[] = {{725}, {728}, {729}};
constexpr Run kWire[] = {{706}};
constexpr Run kTestMinecart[] = {{3800}};

// The catalogue that `GM_1` to `GM_22` hand out, a backpack at a time.
// clang-format off
constexpr Run tTest1[] = {
    {1}, {1, 9}, {100, 102}, {104, 109}, {112, 115}, {122, 123}, {126}, {200, 231}, {236, 243},
    {300, 313}, {400, 406}, {408, 417}, {500, 507}, {509, 511}, {513, 527}, {529, 531}, {534, 535},
    {540, 541}, {547, 549}, {600, 682}, {700, 712}, {715, 720}, {724, 726}, {728, 731}, {800, 817},
    {819, 820}, {822, 824}, {828, 830}, {832, 834}, {839}, {11000, 11005}, {11011, 11015},
    {11021, 11025}, {11031, 11035}, {11041, 11045}, {11050, 11052}, {11055, 11056}, {11200, 11205},
    {11207, 11209}, {11302, 11304}, {11306, 11308}, {11310}, {11314, 11316}, {11320, 11323}, {11326},
    {11400, 11403}, {11500, 11514}, {11800}, {11804, 11807}, {11809, 11822}, {11900, 11929},
    {11935, 11939}, {12001, 12005}, {12050, 12052}, {12054}, {12201, 12205}, {12211, 12215},
    {12221, 12225}, {12231, 12235}, {12241, 12245}, {12250, 12252}, {12500, 12502}, {12505, 12510},
    {12512, 12527}, {12530, 12531}, {12533}, {12700, 12784}, {12800, 12869}, {12900}, {13001, 13008},
    {13101, 13102}, {13105}, {13107, 13109}, {13117}, {13400, 13404}, {13407, 13408}, {13501, 13502},
    {13800}, {13802}, {13804}, {13807},
};
// clang-format on
constexpr std::size_t kBatchSize = 30;

struct Gift {
  // Only a view, so the runs must outlive the gift. The tables above do, being constants of the
  // namespace.
  std::span<const Run> items;
  int count = 0;  // of each
};

struct Command {
  std::string_view name;
  bool clearsFirst = false;
  // Room for two sets. One that is not filled in has no items and gives nothing, which is how
  // `GM_0` only clears the pack.
  std::array<Gift, 2> gifts{};
};

// The name of an entry is the whole callback name. A new set needs only a row here, as
// registration walks the table.
constexpr Command kCommands[] = {
    {.name = "GM_new", .gifts = {Gift{tNew, 128}}},
    {.name = "GM_yh", .gifts = {Gift{tYH, 64}}},
    {.name = "GM_yy", .gifts = {Gift{tYY, 64}}},
    {.name = "GM_wuqi", .gifts = {Gift{tWuQi, 1}, Gift{tZiDan, 64}}},
    {.name = "GM_0", .clearsFirst = true},
    {.name = "GM_ym", .clearsFirst = true, .gifts = {Gift{tYangMao, 128}}},
    {.name = "GM_gj", .clearsFirst = true, .gifts = {Gift{tTools, 1}}},
    {.name = "GM_hj", .clearsFirst = true, .gifts = {Gift{tHuJia, 1}}},
    {.name = "GM_hs", .clearsFirst = true, .gifts = {Gift{tRedStone, 64}, Gift{kWire, 640}}},
    {.name = "GM_jx", .clearsFirst = true, .gifts = {Gift{kTestMinecart, 3}, Gift{tMachine, 128}}},
};

constexpr BuffId kTestBuff = 1;
constexpr int kTestBuffLevel = 2;

// Order and repeated ids are kept, because the position of an id in the catalogue decides its
// batch.
std::vector<ItemId> IdsOf(std::span<const Run> runs) {
  std::vector<ItemId> ids;
  for (const Run& run : runs) {
    for (ItemId id = run.first; id <= run.last; ++id) ids.push_back(id);
  }
  return ids;
}

void ClearPack() {
  ClientBackpack->clearPack();
  ClientCurGame->sendChat("清除背包");
}

// An id without a definition is passed over, and the rest of the set is still given.
void Give(std::span<const ItemId> items, int count) {
  for (const ItemId item : items) {
    // The definition also supplies the name for the chat line, so it must be looked up before
    // anything is given.
    const ItemDef* def = DefMgr->getItemDef(item);
    if (!def) continue;
    ClientBackpack->addItem(item, count);
    ClientCurGame->sendChat("获得" + def->Name);
  }
}

void Perform(const Command& command) {
  // Clearing must come first, or it would take away the new items too.
  if (command.clearsFirst) ClearPack();
  // The temporary list lives until `Give` returns, so the view of it stays valid throughout the
  // call.
  for (const Gift& gift : command.gifts) Give(IdsOf(gift.items), gift.count);
}

// `start` must lie within the catalogue, since the size left is an unsigned difference. The
// registration loop hands out no other values.
void GiveBatch(std::size_t start) {
  // Built anew for each call from the same table that the registration counts, so the batches
  // agree with the names.
  const std::vector<ItemId> catalogue = IdsOf(tTest1);
  ClearPack();
  // The last batch may be shorter than 30. The first takes the 26 ids up to 126 and then 200 to
  // 203, so the second begins at 204.
  Give(std::span(catalogue).subspan(start, std::min(kBatchSize, catalogue.size() - start)), 1);
}

void GM_mybuff() {
  // Without a main player's attributes the command does nothing.
  if (MainPlayerAttrib) MainPlayerAttrib->addBuff(kTestBuff, kTestBuffLevel);
}

void GM_clearbuff() {
  // The buff is removed by its id alone, without the level.
  if (MainPlayerAttrib) MainPlayerAttrib->removeBuff(kTestBuff);
}

}  // namespace

void RegisterGmCommands(Registry& registry) {
  // The callback keeps a reference to the table row, which is valid because the table lasts as
  // long as the program.
  for (const Command& command : kCommands) registry.expose(command.name, [&command] { Perform(command); });
  const std::size_t catalogueSize = IdsOf(tTest1).size();
  for (std::size_t start = 0; start < catalogueSize; start += kBatchSize) {
    // A start of 0 gives `GM_1` and a start of 30 gives `GM_2`. It is captured by value, as the
    // loop goes on changing it.
    registry.expose(fmt::format("GM_{}", start / kBatchSize + 1), [start] { GiveBatch(start); });
  }
  VORN_EXPOSE(registry, GM_mybuff);
  VORN_EXPOSE(registry, GM_clearbuff);
}

}  // namespace vorn::gameplay
