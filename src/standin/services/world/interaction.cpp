/*
 * Turns input, from callers or from the exposed functions, into deeds in the world. A tap looks
 * for a mob, then for props on the ground, then for a block, and a block is operated before the
 * held item is used on it. Along the way, callbacks and the claims of other services may take the
 * tap, which ends it. Finds go through collect() into the bags or back to the ground, and finished
 * deeds reach the observers through report(). Apart from the exposed functions, nothing here asks
 * acceptsInput(), so callers must do so first.
 */
#include "standin/services/world/interaction.h"

#include <algorithm>

#include "host/client_cur_game.h"
#include "standin/choices.h"
#include "standin/services/items/block_containers.h"
#include "standin/services/items/item_defs.h"
#include "standin/services/items/player_items.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/callbacks.h"
#include "standin/services/world/player_body.h"
#include "standin/services/world/player_vitals.h"

namespace vorn::standin {
namespace {

// The order matters to turn(), which moves through it by index. operate() uses it just as the four
// horizontal sides.
constexpr Direction kClockwise[] = {DIR_NEG_Z, DIR_POS_X, DIR_POS_Z, DIR_NEG_X};
constexpr double kStaminaPerStep = 0.02;
constexpr double kStaminaPerBlow = 0.05;
constexpr double kBareDamage = 4;
constexpr double kSwordDamagePerMaterial = 2;  // for each step of a sword's material class

// A sword of material class 3 deals 4 + 2 * 3 = 10; anything else, even another tool, deals the
// bare 4.
double DamageOf(ItemId held) {
  const ToolDef* tool = DefMgr->getToolDef(held);
  const bool sword = tool && tool->Type == ToolKind::Sword;
  return kBareDamage + (sword ? kSwordDamagePerMaterial * DefMgr->getItemDef(held)->StuffType : 0);
}

std::string_view ScriptOf(Machine& machine, ItemId item) {
  const ItemRecord* record = machine.get<ItemDefs>().find(item);
  return record ? record->script : std::string_view();
}

}  // namespace

BlockWorld& Interaction::world() const { return machine().get<BlockWorld>(); }
Actors& Interaction::actors() const { return machine().get<Actors>(); }
PlayerBody& Interaction::body() const { return machine().get<PlayerBody>(); }

void Interaction::start() {
  // Wraps an action so that it does nothing while input isn't accepted. The actions are passed as
  // std::function because the argument types can't be deduced from a bare lambda.
  const auto expose = [this]<class... Args>(const char* name, std::function<void(Args...)> action) {
    machine().registry().expose(name, [this, action](Args... arguments) {
      if (acceptsInput()) action(arguments...);
    });
  };
  // The search runs at the time of the call, from where the player then stands, and a block that
  // isn't found is only logged.
  const auto atNearest = [this](auto action) {
    return std::function([this, action](BlockId block) {
      const std::optional<BlockPos> cell = world().nearestVisible(block, body().cell());
      cell ? action(*cell) : machine().log().error(fmt::format("no block {} can be seen", block));
    });
  };
  expose("Standin_TapBlock", atNearest([this](BlockPos cell) { tapBlock(cell, DIR_POS_Y); }));
  expose("Standin_DigBlock", atNearest([this](BlockPos cell) { dig(cell); }));
  expose("Standin_TapCell", std::function([this](int x, int z) { tap(x, z); }));
  expose("Standin_Use", std::function([this] { use(); }));
  expose("Standin_Turn", std::function([this] { turn(true); }));
  // The kind is checked before the state of the game, so the check runs even while input isn't
  // accepted.
  const auto offerMob = [this](MobId kind) {
    Offer(machine().get<WorldDefs>().mob(kind), fmt::format("there is no mob {}", kind));
    return acceptsInput();
  };
  machine().registry().expose("Standin_TapMob", [this, offerMob](MobId kind) {
    if (!offerMob(kind)) return;
    if (WorldMob* mob = summon(kind)) tapMob(*mob);
  });
  // Unlike Standin_TapMob, this asks for a new mob even if one of the kind already exists.
  machine().registry().expose("Standin_SpawnMob",
                              [this, offerMob](MobId kind, Within<int, kCells> x, Within<int, kCells> z) {
                                if (offerMob(kind)) actors().spawn(kind, world().standingCell(x, z));
                              });
  machine().registry().expose(
      "Standin_Dispense", [this](int x, int y, int z, Member<DIR_NEG_X, DIR_POS_Y> facing, ItemId item) {
        Offer(machine().get<ItemDefs>().find(item), fmt::format("there is no item {}", item));
        if (acceptsInput()) dispense({x, y, z}, facing, item);
      });
}

bool Interaction::acceptsInput() const {
  // CurWorld comes first, so that outside a world the other two aren't asked.
  return CurWorld && !ClientCurGame->isOperateUI() && !machine().get<PlayerVitals>().dead();
}

void Interaction::report(Deed deed, int subject) {
  for (const DeedObserver& observer : observers_) observer(deed, subject);
}

WorldMob* Interaction::summon(MobId kind) {
  WorldMob* mob = actors().mobOfKind(kind);
  return mob ? mob : actors().spawn(kind, body().cellAhead());
}

void Interaction::walk(Direction direction) {
  // The player turns even if the step is then blocked; stamina, props and the report need a real
  // step.
  body().face(direction);
  if (!body().step(direction)) return;
  MainPlayerAttrib->staminaUsed(kStaminaPerStep);
  collectProps(body().cell().x, body().cell().z);
  report(Deed::Moved);
}

void Interaction::turn(bool clockwise) {
  const auto facings = std::ssize(kClockwise);
  const auto now = std::ranges::find(kClockwise, body().facing()) - kClockwise;
  // Adding facings - 1 steps back without a negative index: from DIR_NEG_Z at 0, (0 + 3) % 4 gives
  // 3, DIR_NEG_X.
  body().face(kClockwise[(now + (clockwise ? 1 : facings - 1)) % facings]);
  report(Deed::Turned);
}

void Interaction::tap(int x, int z) {
  if (WorldMob* mob = actors().mobAt(x, z)) return tapMob(*mob);
  // Props lie over the block, so they shield it: the tap that gathers them doesn't reach the
  // block.
  if (!collectProps(x, z)) tapBlock(world().topCell(x, z), DIR_POS_Y);
}

// A block at the height of the player's feet is touched on its near side.
void Interaction::use() {
  const BlockPos ahead = body().cellAhead();
  if (WorldMob* mob = actors().mobAt(ahead.x, ahead.z)) return tapMob(*mob);
  // Held food goes before any block, so a player with food in hand can't operate what is ahead by
  // this way.
  if (eat()) return;
  world().isBlockSolid(ahead) ? tapBlock(ahead, body().getCurPlaceDir()) : tap(ahead.x, ahead.z);
}

void Interaction::tapBlock(BlockPos cell, Direction face) {
  if (operate(cell)) return;
  const BlockPos across = NeighborBlock(cell, face);
  // Comparing the cell before and after catches a block put there by an item's callback as well as
  // one placed by hand.
  const BlockId before = world().getBlockID(across);
  useHeldItemOn(cell, face);
  if (const BlockId now = world().getBlockID(across); now != before) report(Deed::Placed, now);
}

bool Interaction::operate(BlockPos cell) {
  // Read before the callback, which may change the cell, so the window opens for the block that
  // was tapped.
  const BlockId block = world().getBlockID(cell);
  const BlockTraits& traits = world().traitsAt(cell);
  const Registry& registry = machine().registry();
  const auto consumed =
      registry.call(CallbackName(traits.script, "OnClick"), cell.x, cell.y, cell.z, body().getCurToolID());
  if (ResultOr(consumed, false)) {
    if (traits.window) registry.call("OpenWindowOnBlock", block);
    return true;
  }
  if (const BlockClaim* claim = FindIn(blockClaims_, block); claim && (*claim)(cell)) return true;

  auto& containers = machine().get<BlockContainers>();
  // A block with no known container leaves the tap to the held item.
  if (!containers.knows(traits.container)) return false;
  for (const Direction side : kClockwise) {  // the other half of a pair may never have been opened
    const BlockPos beside = NeighborBlock(cell, side);
    if (world().getBlockID(beside) == block) containers.at(traits.container, {beside.x, beside.y, beside.z});
  }
  containers.open(traits.container, {cell.x, cell.y, cell.z});
  return true;
}

void Interaction::useHeldItemOn(BlockPos cell, Direction face) {
  const std::string name = CallbackName(ScriptOf(machine(), body().getCurToolID()), "OnUse");
  const auto handled = machine().registry().call(name, CurMainPlayer, CurWorld, cell.x, cell.y, cell.z, face);
  // No callback, or an answer that isn't a bool, counts as not handled.
  if (!ResultOr(handled, false)) placeHeldBlock(cell, face);
}

void Interaction::placeHeldBlock(BlockPos cell, Direction face) {
  WorldDefs& defs = machine().get<WorldDefs>();
  const ItemId held = body().getCurToolID();
  const BlockPos target = NeighborBlock(cell, face);
  // A block can't be placed into the cell where the player stands, and one that its script places
  // is left to that script.
  if (!defs.isBlock(held) || defs.block(held).placedByScript || target == body().cell()) return;
  if (world().isBlockSolid(cell) || world().isBlockLiquid(cell)) body().placeBlock(held, target, 0);
}

void Interaction::dig(BlockPos cell) {
  const BlockId block = world().getBlockID(cell);
  if (block == BLOCK_AIR || !world().traitsAt(cell).breakable) return;
  // The contents go first, while the block still stands. If they can't be taken out, the dig ends
  // here and costs neither stamina nor tool wear.
  if (!machine().get<BlockContainers>().remove({cell.x, cell.y, cell.z})) {
    return machine().post(GIE_INFO_TIPS, {.infotips = {"背包装不下里面的东西"}});
  }
  const auto [item, count] = world().remove(cell);
  // In creative mode the block yields nothing, yet the tool and stamina are still used.
  if (!world().isCreativeMode()) collect(item, count, cell);
  body().addCurToolDuration(-1);
  MainPlayerAttrib->staminaUsed(kStaminaPerBlow);
  // `block` was read before the removal, since the cell no longer holds it.
  if (block == body().tracedBlock()) body().endTrace();
  report(Deed::Dug, block);
}

void Interaction::tapMob(WorldMob& mob) {
  if (mob.interact(body())) return;
  if (const MobClaim* claim = FindIn(mobClaims_, mob.id()); claim && (*claim)(mob)) return;
  // Keeps a tap on the player's own mount from mounting it again or, if it is untamed, from
  // hitting it.
  if (&mob == body().getRidingHorse()) return;
  if (!mob.getTamed()) return attack(mob);
  if (mob.traits().rideType > 0) body().mount(mob);
}

// Mobs start no fights here, but they hit back.
void Interaction::attack(WorldMob& mob) {
  auto& vitals = machine().get<PlayerVitals>();
  mob.hurt(DamageOf(body().getCurToolID()));
  body().addCurToolDuration(-1);
  vitals.staminaUsed(kStaminaPerBlow);
  const MobTraits& traits = mob.traits();
  // Asked after the blow, so a mob that dies of it doesn't strike back. One without an attack
  // never does.
  if (mob.dead()) {
    collect(traits.loot, 1, mob.state().cell);
    vitals.addExp(traits.exp);
    report(Deed::Killed, mob.id());
  } else if (traits.attack > 0) {
    mob.edit().angry = true;
    mob.strike(vitals);
  }
}

bool Interaction::eat() {
  const ItemId held = body().getCurToolID();
  const FoodDef* food = DefMgr->getFoodDef(held);
  if (!food) return false;
  auto& vitals = machine().get<PlayerVitals>();
  // Uses up the held item, so everything below goes by `held`, read beforehand.
  body().shortcutItemUsed();
  vitals.addHP(food->HealAmount);
  const FoodTraits traits = machine().get<WorldDefs>().food(held);
  vitals.feed(traits.food, traits.saturation);
  if (traits.buff != 0) vitals.addBuff(traits.buff, 1);
  // What the food leaves behind goes to the bags like any find, or to the ground if they are full.
  if (!world().isCreativeMode()) collect(traits.leaves, 1, body().cell());
  report(Deed::Ate, held);
  return true;
}

// An item that finds no use falls out, and so does the one that a callback answers with.
void Interaction::dispense(BlockPos cell, Direction facing, ItemId item) {
  const Registry& registry = machine().registry();
  std::string name = CallbackName(ScriptOf(machine(), item), "AutoUse");
  // Items without an AutoUse callback of their own share this one.
  if (!registry.findCallback(name)) name = "Item_AutoUse";
  const auto result = registry.call(name, CurWorld, cell.x, cell.y, cell.z, facing, item);
  // The callback may answer in two ways: true means that the item was dealt with and nothing
  // drops, while a number above 0 is the item to drop in its place. Any other answer drops the
  // item itself.
  const auto exchanged = static_cast<ItemId>(ResultOr<std::int64_t>(result, 0));
  if (!ResultOr(result, false)) actors().drop(exchanged > 0 ? exchanged : item, 1, cell);
}

bool Interaction::collectProps(int x, int z) {
  const std::vector<Prop> props = actors().takePropsAt(x, z);
  for (const Prop& prop : props) collect(prop.stack(), {.x = x, .z = z});
  // True even if nothing fitted into the bags and the props went back to the ground.
  return !props.empty();
}

void Interaction::collect(ItemId item, int count, BlockPos from) { collect(Stack::Of(item, count), from); }

// What finds no room in the bags stays on the ground.
void Interaction::collect(const Stack& found, BlockPos from) {
  // Callers pass loot, leaves and yields unchecked; an id without a definition is dropped silently
  // here.
  if (!DefMgr->getItemDef(found.item)) return;
  // pickUp() answers with the number taken: of 10 found with room for 7, 3 go to the ground.
  actors().drop(found.counted(found.count - machine().get<PlayerItems>().pickUp(found)), from);
}

}  // namespace vorn::standin
