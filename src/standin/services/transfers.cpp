/*
 * Carries worlds through upload and download by counting percentages on a timer; no data is moved
 * here. The state lies in the archive's own records: the requests set a record's transfer type,
 * and tick() advances the first upload and the first download it finds. Changes to archived
 * records go through change(), which marks the machine as changed and posts the event that names
 * the world.
 */
#include "standin/services/transfers.h"

#include <algorithm>

#include "standin/machine.h"
#include "standin/services/archives.h"
#include "standin/services/network.h"
#include "standin/services/shared_worlds.h"

namespace vorn::standin {
namespace {

constexpr int kTicksPerStep = 5;
constexpr int kPercentPerStep = 5;
constexpr int kComplete = 100;

}  // namespace

WorldDesc* TransferService::find(WorldId world) const { return machine().get<ArchiveService>().find(world); }

WorldDesc* TransferService::firstIn(Transfer transfer) const {
  auto& worlds = machine().get<ArchiveService>().worlds();
  const auto found = std::ranges::find(worlds, transfer, &WorldDesc::openpushtype);
  return found == worlds.end() ? nullptr : &*found;
}

bool TransferService::online() const { return machine().get<NetworkService>().online(); }

void TransferService::tick(double /*seconds*/) {
  // A step comes on every fifth tick, at 5 percent each, so a transfer takes 20 steps or 100
  // ticks. The count runs on while offline, but progress stands still.
  if (++ticks_ < kTicksPerStep) return;
  ticks_ = 0;
  if (!online()) return;
  if (WorldDesc* upload = firstIn(Transfer::Uploading)) advance(*upload);
  // A download that completes in this step leaves its place empty until the next one, when the
  // first waiting world in the archive's order takes it.
  if (WorldDesc* download = firstIn(Transfer::Downloading)) {
    advance(*download);
  } else if (WorldDesc* next = firstIn(Transfer::Waiting)) {
    change(*next, Transfer::Downloading);
  }
}

void TransferService::advance(WorldDesc& world) {
  world.openpushprocess += kPercentPerStep;
  const bool done = world.openpushprocess >= kComplete;
  // Has to come before change(), which overwrites the type that is tested here.
  if (done && world.openpushtype == Transfer::Uploading) ++world.shareVersion;
  // An unfinished world gets its present type again, because the call is still needed to announce
  // the new percentage.
  change(world, done ? Transfer::Idle : world.openpushtype);
  if (done) machine().get<ArchiveService>().announce();
}

void TransferService::change(WorldDesc& world, Transfer transfer) {
  world.openpushtype = transfer;
  // Only Idle clears the progress. A transfer paused at 40 percent keeps the 40 and goes on from
  // there.
  if (transfer == Transfer::Idle) world.openpushprocess = 0;
  machine().changed();
  EventBody body;
  body.worldchange.owid = world.worldid;
  machine().post(GE_WORLD_CHANGE, body);
}

void TransferService::queueDownload(WorldDesc& world) {
  change(world, firstIn(Transfer::Downloading) ? Transfer::Waiting : Transfer::Downloading);
}

WorldDesc* TransferService::copyOfShared(WorldId sharedWorld) {
  const WorldDesc* shared = machine().get<SharedWorldService>().findShared(sharedWorld);
  if (!shared) return nullptr;
  WorldDesc copy = *shared;
  // The copy remembers its source, isn't shared itself, and starts in the one state that
  // requestDownWorld() accepts.
  copy.fromowid = sharedWorld;
  copy.open = Sharing::None;
  copy.openpushtype = Transfer::NoLocalData;
  return &machine().get<ArchiveService>().add(std::move(copy));
}

bool TransferService::requestDownWorld(WorldId world, DownloadKind kind) {
  VORN_CALL(world, kind);
  if (!online()) return false;
  WorldDesc* record = kind == DownloadKind::OwnWorld ? find(world) : copyOfShared(world);
  if (!record || record->openpushtype != Transfer::NoLocalData) return false;
  queueDownload(*record);
  return true;
}

void TransferService::continueDownloadWorld(WorldId world) {
  VORN_VOID_CALL(world);
  WorldDesc* record = find(world);
  if (record && record->openpushtype == Transfer::DownloadPaused) queueDownload(*record);
}

void TransferService::pauseDownloadWorld(WorldId world) {
  VORN_VOID_CALL(world);
  WorldDesc* record = find(world);
  if (record && IsDownload(record->openpushtype)) change(*record, Transfer::DownloadPaused);
}

int TransferService::checkLoadWorld(WorldId world) {
  VORN_CALL(world);
  const WorldDesc* record = find(world);
  // An unknown world and one without local data both give 0. A state that isn't a download gives
  // 100, whatever the progress field says.
  if (!record || record->openpushtype == Transfer::NoLocalData) return 0;
  return IsDownload(record->openpushtype) ? record->openpushprocess : kComplete;
}

bool TransferService::requestOpenOWorld(WorldId world, Sharing sharing) {
  VORN_CALL(world, sharing);
  WorldDesc* record = find(world);
  if (!online() || !record || IsOthersWorld(*record) || record->openpushtype != Transfer::Idle) return false;
  const bool withdrawn = sharing == Sharing::None;
  // Sharing has to wait for a running upload, but withdrawing a world doesn't, as it takes no
  // upload.
  if (!withdrawn && uploading()) return false;
  record->open = sharing;
  // Version 0 means that no upload was completed, which requestAbortOpenWorld() relies on. The
  // first completed one makes it 1.
  if (withdrawn) record->shareVersion = 0;
  change(*record, withdrawn ? Transfer::Idle : Transfer::Uploading);
  return true;
}

bool TransferService::requestContinueOpenWorld(WorldId world) {
  VORN_CALL(world);
  WorldDesc* record = find(world);
  if (!online() || uploading() || !record || record->openpushtype != Transfer::UploadPaused) return false;
  change(*record, Transfer::Uploading);
  return true;
}

bool TransferService::requestPauseOpenWorld(WorldId world) {
  VORN_CALL(world);
  WorldDesc* record = find(world);
  if (!record || record->openpushtype != Transfer::Uploading) return false;
  change(*record, Transfer::UploadPaused);
  return true;
}

// A version that was uploaded earlier stays shared.
bool TransferService::requestAbortOpenWorld(WorldId world) {
  VORN_CALL(world);
  WorldDesc* record = find(world);
  if (!record) return false;
  if (record->openpushtype != Transfer::Uploading && record->openpushtype != Transfer::UploadPaused) {
    return false;
  }
  // At version 0 there is nothing to keep shared, so the sharing set by requestOpenOWorld() is
  // taken back.
  if (record->shareVersion == 0) record->open = Sharing::None;
  change(*record, Transfer::Idle);
  return true;
}

}  // namespace vorn::standin
