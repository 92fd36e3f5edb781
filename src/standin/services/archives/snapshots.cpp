#include "standin/services/archives/snapshots.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "standin/machine.h"
#include "standin/services/archives/shared_worlds.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr std::size_t kColorLength = std::string_view("#rrggbb").size();

Icon NoPicture() { return {.glyph = "🏞️", .tile = Color{122, 178, 214}}; }

std::string CellsToText(const std::vector<Color>& cells) {
  std::string text;
  for (const Color cell : cells) text += fmt::format("#{:02x}{:02x}{:02x}", cell.r, cell.g, cell.b);
  return text;
}

std::vector<Color> CellsFromText(std::string_view text) {
  std::vector<Color> cells;
  for (std::size_t at = 0; at < text.size(); at += kColorLength) {
    cells.push_back(ParseColor(text.substr(at, kColorLength)));
  }
  return cells;
}

}  // namespace

void SnapshotService::loadAccount(const Json& saved) {
  thumbnails_.clear();
  for (const Json& entry : SavedList(saved, "thumbnails")) {
    const Json& cells = entry.at("cells");
    thumbnails_[entry.at("world")] = {
        .glyph = entry.value("glyph", ""),
        .columns = entry.at("columns"),
        .cells = ReadingValue(cells, [&cells] { return CellsFromText(cells.get<std::string>()); })};
  }
}

void SnapshotService::saveAccount(Json& saved) {
  Json& list = saved["thumbnails"] = Json::array();
  for (const auto& [world, icon] : thumbnails_) {
    list.push_back({{"world", world},
                    {"glyph", icon.glyph},
                    {"columns", icon.columns},
                    {"cells", CellsToText(icon.cells)}});
  }
}

void SnapshotService::requestSnapshot() {
  VORN_VOID_CALL();
  takeCapture();
}

void SnapshotService::takeCapture() {
  if (!camera_ || !machine().world()) return;
  capture_ = camera_();
  publish(kLastCapture);
}

void SnapshotService::saveCurSnapshot(WorldId capture) {
  VORN_VOID_CALL(capture);
  const OpenWorld* world = machine().world();
  if (!capture_) takeCapture();
  if (!capture_ || !world || !world->saved) return;
  thumbnails_[world->id] = *capture_;
  publish(world->id);
  machine().changed();
}

void SnapshotService::loadMyWorldThumb(WorldId world) {
  VORN_VOID_CALL(world);
  publish(world);
}

IconHandle SnapshotService::getSnapshotTexture(WorldId worldOrCapture) {
  VORN_CALL(worldOrCapture);
  if (worldOrCapture == kLastCapture && !capture_) takeCapture();
  return publish(worldOrCapture);
}

IconHandle SnapshotService::publish(WorldId worldOrCapture) {
  const Icon* picture = FindIn(thumbnails_, worldOrCapture);
  if (!picture) picture = FindIn(fetched_, worldOrCapture);
  if (!picture) picture = machine().get<SharedWorldService>().pictureOf(worldOrCapture);
  if (worldOrCapture == kLastCapture && capture_) picture = &*capture_;
  return machine().toolkit().putIcon(fmt::format("snapshot/{}", worldOrCapture),
                                     picture ? *picture : NoPicture());
}

}  // namespace vorn::standin
