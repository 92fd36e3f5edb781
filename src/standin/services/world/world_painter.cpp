/*
 * Draws the world from above as a grid of square cells around the player, and can also boil it
 * down to a small mosaic of colours. A painter reads the centre cell, cell size and sky light
 * once, when it is built, so it goes stale as soon as the player moves and is meant to be
 * short-lived. Two mappings, from cell to rectangle and from point to cell, undo each other and
 * must change together. A paint goes in layers: first the ground of the visible columns, then
 * blocks, props, mobs, the player and last the markers, each over what came before. Colours start
 * from a block's look and are multiplied by the light of its column.
 */
#include "standin/services/world/world_painter.h"

#include <cmath>

#include "standin/services/client/stages.h"
#include "standin/services/items/item_defs.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/player_body.h"
#include "standin/services/world/tutorial.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr double kCellSize = 64;
constexpr double kMapCellSize = 32;
constexpr Color kNightTint{84, 96, 156};
constexpr Color kInstanceTint{255, 150, 130};
constexpr Color kUnknownGround{120, 110, 100};
// A mob's colour number is added to this to find the wool whose tile gives the dye: colour 3 reads
// item 603.
constexpr BlockId kFirstWool = 600;
// Both are odd, so that the player's column has as many cells on either side: 8 to left and right,
// 5 above and below.
constexpr int kThumbnailColumns = 17, kThumbnailRows = 11;

// Places and sizes, in shares of a cell.
constexpr Rect kShadowPlace{0.14, 0.74, 0.72, 0.24}, kMarkPlace{0.62, 0, 0.38, 0.38};
constexpr double kFurnitureScale = 1.2, kPlantScale = 0.68, kBlockShadowScale = 1.15;
constexpr double kSeedlingScale = 0.4, kCropGrowth = 0.5;
constexpr double kGroundMarkScale = 0.55, kPropScale = 0.6, kSparkleScale = 1.5;
constexpr double kMobScale = 0.9, kYoungMobScale = 0.64;
constexpr double kRiderScale = 0.66, kRiderLift = 0.34, kFlightLift = 0.25;
constexpr double kFacingScale = 0.3, kFacingReach = 0.68;
constexpr double kPointerScale = 0.7, kPointerLift = 0.9;
// The last place starts at 4 * 0.15 = 0.6 of the cell and the tuft is 0.32 wide, so it ends at
// 0.92 and stays inside its cell.
constexpr double kTuftScale = 0.32, kTuftStep = 0.15;
constexpr int kTuftSteps = 5;  // places across and down a cell

// Ground darkens with each cell that it lies below the surface, and a little from column to column.
constexpr Color kDeepGround{10, 30, 30};
// The deepest shade is reached in the seventh cell down, as 6 * 0.09 is 0.54 and 7 * 0.09 is 0.63.
constexpr double kShadePerCell = 0.09, kDeepestShade = 0.6, kShadeNoise = 0.022;
constexpr int kShadeNoiseSteps = 3;

// In pixels.
constexpr double kBarInset = 4, kBarLift = 6, kBarHeight = 10;
constexpr double kOutlineMargin = 4;
constexpr double kCaptionHeight = 20, kCaptionFontSize = 14;

// Twilight lasts for just the two hours 6 and 18. Hours 7 to 17 have full light, and the rest,
// such as 5 or 19, have moonlight.
int SkyLightAt(int hour) {
  constexpr int kDawn = 6, kDusk = 18;
  constexpr int kTwilight = 9, kMoonlight = 2;
  if (hour > kDawn && hour < kDusk) return kFullLight;
  return hour == kDawn || hour == kDusk ? kTwilight : kMoonlight;
}

// A share of 0 gives `from` and 1 gives `to`. The share must stay within that range, since the
// result is cut to 8 bits: 84 and 255 at 0.5 make 169.5, stored as 169.
Color Mix(Color from, Color to, double share) {
  const auto mix = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// White leaves the other colour as it is, which is why it serves as "no tint". The product is
// taken as an int, so 255 * 255 doesn't overflow before the division.
Color Multiply(Color a, Color b) {
  const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)};
}

// The same for a column every time, so that the ground has marks by which a step can be seen.
unsigned Noise(BlockPos cell) {
  // Unsigned arithmetic wraps, so negative coordinates are fine. The height is left out, so the
  // top cell and the ground below it give the same number, from 0 to 65535.
  unsigned bits = static_cast<unsigned>(cell.x) * 0x9e3779b1U ^ static_cast<unsigned>(cell.z) * 0x85ebca6bU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  return bits >> 16;
}

// Moves the cell up by a share of its own height and keeps its size.
Rect Lifted(const Rect& cell, double share) { return cell.part({0, -share, 1, 1}); }

void PaintShadow(Canvas& canvas, const Rect& cell) {
  canvas.draw(Picture{.rect = cell.part(kShadowPlace), .texture = "world.shadow"});
}

// The first match wins, so the order is a ranking: a burning mob that is also owned shows the fire
// and not the heart.
std::string_view MarkOf(const WorldMob& mob) {
  if (mob.burning()) return "glyph:🔥";
  if (mob.state().sheared) return "glyph:✂️";
  if (mob.state().sitting) return "glyph:💤";
  if (mob.state().owner != 0) return "glyph:❤️";
  return mob.state().angry ? "glyph:💢" : "none";
}

}  // namespace

void PaintCellBar(Canvas& canvas, const Rect& cell, std::string_view style, double filled) {
  const Rect track{cell.x + kBarInset, cell.y - kBarLift, cell.w - 2 * kBarInset, kBarHeight};
  canvas.draw(Picture{.rect = track, .texture = "track"});
  canvas.draw(Picture{.rect = {track.x, track.y, track.w * filled, track.h}, .texture = style});
}

// The game must exist by now, because its hour is read here. With the minimap on, cells are half
// as wide, so twice as many columns fit each way.
WorldPainter::WorldPainter(Machine& machine)
    : machine_(machine),
      world_(machine.get<BlockWorld>()),
      screen_(machine.toolkit().screen()),
      centre_(machine.get<PlayerBody>().cell()),
      cellSize_(machine.get<StageService>().minimapEnabled() ? kMapCellSize : kCellSize),
      skyLight_(SkyLightAt(ClientCurGame->getGameTimeHour())) {}

// Half a cell is taken off so that the middle of the centre cell, not its corner, lies in the
// middle of the screen. With cells of 64, the next cell in x starts 32 right of the middle. The
// height of the cell plays no part.
Rect WorldPainter::rectOf(BlockPos cell) const {
  return {screen_.w / 2 + (cell.x - centre_.x - 0.5) * cellSize_,
          screen_.h / 2 + (cell.z - centre_.z - 0.5) * cellSize_, cellSize_, cellSize_};
}

BlockPos WorldPainter::topCellAt(Point point) const {
  // Rounds down and not towards zero, or cells left of and above the centre would come out one
  // off: an offset of -40 with cells of 64 gives -0.125, which must become -1.
  const auto cells = [this](double offset) { return static_cast<int>(std::floor(offset / cellSize_ + 0.5)); };
  return world_.topCell(centre_.x + cells(point.x - screen_.w / 2),
                        centre_.z + cells(point.y - screen_.h / 2));
}

std::pair<BlockPos, BlockPos> WorldPainter::visibleCorners() const {
  const Rect window = machine_.toolkit().window();
  return {topCellAt({window.x, window.y}), topCellAt({window.right(), window.bottom()})};
}

// Both corners are included. Rows go by growing z, so a picture that is larger than its cell
// overlaps the row above it on the screen.
template <class Visit>
void WorldPainter::forEachVisibleColumn(Visit visit) const {
  const auto [first, last] = visibleCorners();
  for (int z = first.z; z <= last.z; ++z) {
    for (int x = first.x; x <= last.x; ++x) visit(world_.topCell(x, z));
  }
}

// An unknown item gives an empty icon, without glyph or tile, so callers that need a colour bring
// their own fallback.
Icon WorldPainter::itemLook(ItemId item) const {
  const ItemRecord* record = machine_.get<ItemDefs>().find(item);
  return record ? record->icon : Icon{};
}

// A look in the block's traits goes before the icon of the item with the same number.
Icon WorldPainter::blockLook(BlockPos cell) const {
  const std::optional<Icon>& look = world_.traitsAt(cell).look;
  return look ? *look : itemLook(world_.getBlockID(cell));
}

// The block that colours the whole square. Whatever is higher stands on it as a picture.
BlockPos WorldPainter::groundUnder(BlockPos top) const {
  const auto isGround = [this](BlockPos cell) {
    // A liquid counts at any height, but a full cube only up to the ground level, so a cube built
    // higher is painted as a block. The search stops at height 0 even if nothing there qualifies.
    return world_.isBlockLiquid(cell) || (cell.y <= kGroundY && world_.isBlockNormalCube(cell));
  };
  while (top.y > 0 && !isGround(top)) --top.y;
  return top;
}

Color WorldPainter::groundColor(BlockPos ground) const {
  // The lower of the cell above the ground and the column's standing cell counts. Ground at
  // kGroundY with the standing cell right above it has depth 0; if both are three lower, the depth
  // is 3 and the shade 0.27.
  const int depth = kGroundY + 1 - std::min(ground.y + 1, world_.standingCell(ground.x, ground.z).y);
  // The clamp also catches a negative depth, from a liquid above ground level. With the noise of
  // at most 0.044 the share stays below 1, as Mix needs.
  const double shade =
      std::clamp(depth * kShadePerCell, 0.0, kDeepestShade) + Noise(ground) % kShadeNoiseSteps * kShadeNoise;
  return Mix(blockLook(ground).tile.value_or(kUnknownGround), kDeepGround, shade);
}

// The light is read above the column's top whatever cell is passed, so the ground and the block
// standing on it are lit alike.
Color WorldPainter::lightOn(BlockPos cell) const {
  const BlockPos above = Above(world_.topCell(cell.x, cell.z));
  const Color light = Mix(kNightTint, kWhite, 1.0 * world_.lightAt(above, skyLight_) / kFullLight);
  return world_.getCurMapID() > 0 ? Multiply(light, kInstanceTint) : light;
}

void WorldPainter::paint(Canvas& canvas) const {
  // All the ground goes first. In a single pass, the ground of the next column would cut off
  // shadows and furniture that spill out of their cells.
  forEachVisibleColumn([&](BlockPos top) { paintGround(canvas, top); });
  forEachVisibleColumn([&](BlockPos top) { paintBlock(canvas, top); });

  Actors& actors = machine_.get<Actors>();
  const auto [first, last] = visibleCorners();
  for (const Prop& prop : actors.props()) {
    if (prop.x < first.x || prop.x > last.x || prop.z < first.z || prop.z > last.z) continue;
    const Icon look = itemLook(prop.item);
    canvas.draw(
        Picture{.rect = rectOf({.x = prop.x, .z = prop.z}).scaled(kPropScale), .icon = &look, .glow = true});
  }
  // With the row below, whose health bars reach up into sight.
  for (const WorldMob* mob : actors.mobsBetween(first, NeighborBlock(last, DIR_POS_Z)))
    paintMob(canvas, *mob);
  paintPlayer(canvas);

  if (const auto marked = machine_.get<TutorialService>().markedCell()) {
    canvas.draw(
        Picture{.rect = rectOf(*marked).scaled(kSparkleScale).part(kMarkPlace), .texture = "sparkle"});
  }
  if (const auto traced = world_.nearestVisible(machine_.get<PlayerBody>().tracedBlock(), centre_)) {
    const Rect cell = rectOf(*traced);
    canvas.draw(Picture{.rect = cell.inset(-kOutlineMargin), .texture = "outline.selected"});
    // The pointer is lifted first and then shrunk about its new centre. On a cell of 64 it spans
    // from 48 to 3.2 above the top edge, so it points at the block without hiding it.
    canvas.draw(Picture{.rect = Lifted(cell, kPointerLift).scaled(kPointerScale), .texture = "glyph:👇"});
  }
}

void WorldPainter::paintGround(Canvas& canvas, BlockPos top) const {
  // About one grass column in five gets a tuft. The noise is divided by 3 first because its
  // remainder by 3 already sets the shade; otherwise tufts and shades would go together.
  constexpr unsigned kColumnsPerTuft = 5;
  const BlockPos ground = groundUnder(top);
  const Rect cell = rectOf(top);
  const Color light = lightOn(top);
  canvas.draw(Picture{.rect = cell, .texture = "world.ground", .tint = Multiply(groundColor(ground), light)});

  // Takes over the glyph alone. With the tile as well, a smaller square would be painted inside
  // the ground's own.
  const Icon mark{.glyph = blockLook(ground).glyph};
  if (!mark.glyph.empty()) {
    canvas.draw(Picture{.rect = cell.scaled(kGroundMarkScale), .icon = &mark, .tint = light, .alpha = 0.6});
  } else if (world_.getBlockID(top) == BLOCK_GRASS && Noise(top) / 3 % kColumnsPerTuft == 0) {
    // Other digits of the same noise place the tuft.
    const double across = Noise(top) / 16 % kTuftSteps * kTuftStep,
                 down = Noise(top) / 128 % kTuftSteps * kTuftStep;
    const Rect tuft{cell.x + cell.w * across, cell.y + cell.h * down, cell.w * kTuftScale,
                    cell.h * kTuftScale};
    canvas.draw(Picture{.rect = tuft, .texture = "glyph:🌱", .tint = light, .alpha = 0.55});
  }
}

void WorldPainter::paintBlock(Canvas& canvas, BlockPos top) const {
  // When the top is itself the ground, paintGround has already shown it.
  if (top.y <= groundUnder(top).y) return;
  const BlockTraits& traits = world_.traitsAt(top);
  const Icon look = blockLook(top);
  const Rect cell = rectOf(top);
  // A solid block with a tile fills its cell exactly, a solid one without is enlarged, and
  // anything else is drawn small. A crop overrides this and grows from 0.4 to 0.9: data 2 with
  // ripeData 4 gives 0.65.
  double scale = traits.solid() ? (look.tile ? 1 : kFurnitureScale) : kPlantScale;
  if (traits.ripeData > 0)
    scale =
        kSeedlingScale + kCropGrowth * std::clamp(1.0 * world_.getBlockData(top) / traits.ripeData, 0.0, 1.0);

  if (traits.solid()) PaintShadow(canvas, cell.scaled(kBlockShadowScale));
  canvas.draw(Picture{.rect = cell.scaled(scale), .icon = &look, .tint = lightOn(top)});
  // Captions go to blocks that have a script or a container, and there may be no item definition
  // to name them.
  const ItemDef* item = DefMgr->getItemDef(world_.getBlockID(top));
  if (item && !(traits.script.empty() && traits.container.empty())) paintCaption(canvas, cell, item->Name);
}

void WorldPainter::paintCaption(Canvas& canvas, const Rect& cell, std::string_view text) const {
  // Leaves captions out at the minimap's cell size, where neighbouring names would have just 32
  // units each.
  if (cellSize_ < kCellSize) return;
  canvas.draw(Text{.rect = {cell.x, cell.y - kCaptionHeight, cell.w, kCaptionHeight},
                   .text = text,
                   .font = {.size = kCaptionFontSize, .lineHeight = kCaptionHeight, .outline = true},
                   .align = Align::Center});
}

void WorldPainter::paintMob(Canvas& canvas, const WorldMob& mob) const {
  if (mob.dead()) return;
  const Rect cell = rectOf(mob.state().cell);
  // Colour 0 means undyed. White then keeps the mob's own colours, as it does when the wool has no
  // tile.
  const Color dye =
      mob.state().color > 0 ? itemLook(kFirstWool + mob.state().color).tile.value_or(kWhite) : kWhite;
  PaintShadow(canvas, cell);
  canvas.draw(Picture{.rect = cell.scaled(mob.state().growingAge < 0 ? kYoungMobScale : kMobScale),
                      .icon = &mob.traits().look,
                      .tint = Multiply(dye, lightOn(mob.state().cell))});
  canvas.draw(Picture{.rect = cell.part(kMarkPlace), .texture = MarkOf(mob)});
  if (mob.healthShare() < 1) PaintCellBar(canvas, cell, "bar.red", mob.healthShare());
}

void WorldPainter::paintPlayer(Canvas& canvas) const {
  // Indexed by the number of the direction, so the order must follow that enum.
  constexpr double kArrowAngles[] = {270, 90, 0, 180};  // by facing
  PlayerBody& body = machine_.get<PlayerBody>();
  const Rect cell = rectOf(centre_), ahead = rectOf(body.cellAhead());
  // Lies 0.68 of the way from the player's cell to the one ahead, so the arrow turns and moves
  // with the facing.
  const Rect between{cell.x + (ahead.x - cell.x) * kFacingReach, cell.y + (ahead.y - cell.y) * kFacingReach,
                     cell.w, cell.h};
  canvas.draw(Picture{.rect = between.scaled(kFacingScale),
                      .texture = "world.facing",
                      .angle = kArrowAngles[body.facing() % std::size(kArrowAngles)]});

  // Riding and flying add up: a flying rider is lifted for both. The shadow is drawn at the cell
  // itself, and the gap between the two shows the height.
  Rect figure = cell;
  if (body.isMounting()) figure = Lifted(cell, kRiderLift).scaled(kRiderScale);
  if (body.getFlying()) figure.y -= cell.h * kFlightLift;
  PaintShadow(canvas, cell);
  canvas.draw(Picture{.rect = figure, .texture = "world.player"});
}

Icon WorldPainter::thumbnail() const {
  constexpr Color kFoliage{58, 125, 62};
  // The cells are filled row by row, 17 * 11 = 187 in all, and the column count tells where each
  // row ends.
  Icon picture{.columns = kThumbnailColumns};
  for (int row = 0; row < kThumbnailRows; ++row) {
    for (int column = 0; column < kThumbnailColumns; ++column) {
      const BlockPos top =
          world_.topCell(centre_.x + column - kThumbnailColumns / 2, centre_.z + row - kThumbnailRows / 2);
      const BlockPos ground = groundUnder(top);
      // Just a solid block above the ground hides it. Plants and other things one can pass through
      // leave the ground's colour showing.
      const bool covered = top != ground && world_.isBlockSolid(top);
      const Color color = covered ? blockLook(top).tile.value_or(kFoliage) : groundColor(ground);
      picture.cells.push_back(Multiply(color, lightOn(top)));
    }
  }
  return picture;
}

}  // namespace vorn::standin
