#include "standin/services/archives/transfers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/lookup.h"
#include "standin/machine.h"
#include "standin/profile.h"
#include "standin/services/archives/archives.h"
#include "standin/services/archives/shared_worlds.h"
#include "standin/services/client/network.h"

namespace vorn::standin {
namespace {

constexpr int kTicksPerStep = 5;
constexpr int kPercentPerStep = 5;
constexpr int kUploadBytes = 1'300'000;

}  // namespace

void TransferService::start() {
  // The next transfer to get halfway breaks off there, and can be resumed.
  machine().registry().expose("Standin_FailNextTransfer", [this] { failNext_ = true; });
}

WorldDesc* TransferService::find(WorldId world) const { return machine().get<ArchiveService>().find(world); }

WorldDesc* TransferService::firstIn(Transfer transfer) const {
  return FindRow(machine().get<ArchiveService>().worlds(), &WorldDesc::openpushtype, transfer);
}

void TransferService::tick(double /*seconds*/) {
  if (++ticks_ < kTicksPerStep) return;
  ticks_ = 0;
  if (!IsOnline(machine())) return;
  if (WorldDesc* upload = firstIn(Transfer::Uploading)) advance(*upload);
  if (WorldDesc* download = firstIn(Transfer::Downloading)) {
    advance(*download);
  } else if (WorldDesc* next = firstIn(Transfer::Waiting)) {
    change(*next, Transfer::Downloading);
  }
}

void TransferService::advance(WorldDesc& world) {
  world.openpushprocess += kPercentPerStep;
  if (world.openpushprocess >= kTransferDone / 2 && world.openpushprocess < kTransferDone &&
      std::exchange(failNext_, false)) {
    change(world, IsDownload(world.openpushtype) ? Transfer::DownloadPaused : Transfer::UploadPaused);
    return machine().post(GIE_NET_ANOMALY);
  }
  const bool done = world.openpushprocess >= kTransferDone;
  if (done && world.openpushtype == Transfer::Uploading) ++world.shareVersion;
  change(world, done ? Transfer::Idle : world.openpushtype);
  if (done) machine().get<ArchiveService>().announce();
}

void TransferService::change(WorldDesc& world, Transfer transfer) {
  world.openpushtype = transfer;
  if (transfer == Transfer::Idle) world.openpushprocess = 0;
  machine().changed();
  machine().post(GE_WORLD_CHANGE, {.worldchange = {.owid = world.worldid}});
}

void TransferService::queueDownload(WorldDesc& world) {
  change(world, firstIn(Transfer::Downloading) ? Transfer::Waiting : Transfer::Downloading);
}

WorldDesc* TransferService::copyOfShared(WorldId sharedWorld) {
  std::optional<WorldDesc> copy = machine().get<SharedWorldService>().findShared(sharedWorld);
  if (!copy) return nullptr;
  copy->fromowid = sharedWorld;
  copy->open = Sharing::None;
  copy->openpushtype = Transfer::NoLocalData;
  copy->openpushprocess = copy->flag = copy->credit = 0;
  copy->logintime = 0;
  WorldDesc& added = machine().get<ArchiveService>().add(std::move(*copy));
  if (find(sharedWorld)) {  // the account's own, whose blocks are in the profile
    Profile& profile = machine().profile();
    profile.world(added.owneruin, added.worldid) = Json(profile.world(added.owneruin, sharedWorld));
  }
  return &added;
}

bool TransferService::requestDownWorld(WorldId world, DownloadKind kind) {
  VORN_CALL(world, kind);
  if (!IsOnline(machine())) return false;
  // One of the account's own that this device lacks is fetched in place.
  WorldDesc* record = kind == DownloadKind::OwnWorld ? find(world) : nullptr;
  if (!record || record->openpushtype != Transfer::NoLocalData) record = copyOfShared(world);
  if (!record) return false;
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
  if (!record || record->openpushtype == Transfer::NoLocalData) return 0;
  return IsDownload(record->openpushtype) ? record->openpushprocess : kTransferDone;
}

bool TransferService::requestOpenOWorld(WorldId world, Sharing sharing, GameLabel label,
                                        std::string_view name, std::string_view description) {
  VORN_CALL(world, sharing, label, name, description);
  WorldDesc* record = find(world);
  if (!IsOnline(machine()) || !record || IsOthersWorld(*record) || record->openpushtype != Transfer::Idle)
    return false;
  const bool withdrawn = sharing == Sharing::None;
  if (!withdrawn && uploading()) return false;
  record->open = sharing;
  if (withdrawn) {
    record->shareVersion = 0;
  } else {
    if (!name.empty()) record->worldname = name;
    record->gameLabel = label;
    record->memo = description;
    record->fileSize = kUploadBytes;
    machine().get<ArchiveService>().announce();
  }
  change(*record, withdrawn ? Transfer::Idle : Transfer::Uploading);
  return true;
}

bool TransferService::requestContinueOpenWorld(WorldId world) {
  VORN_CALL(world);
  WorldDesc* record = find(world);
  if (!IsOnline(machine()) || uploading() || !record || record->openpushtype != Transfer::UploadPaused)
    return false;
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
  if (record->shareVersion == 0) record->open = Sharing::None;
  change(*record, Transfer::Idle);
  return true;
}

}  // namespace vorn::standin
