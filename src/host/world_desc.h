// The record that the host keeps for each world archive.
#pragma once

#include <string>

#include "host/types.h"

namespace vorn {

// The tutorial world.
inline constexpr WorldId NewbieWorldId = 9999999;

// CreateRun is a creative world that is being played by survival rules.
enum class WorldType { Survival, Creative, Extreme, CreateRun };
enum class Terrain { Flat, Huge, Limited };
enum class Sharing { None, Everybody, OwnerOnly };
enum class Transfer { Idle, Uploading, UploadPaused, NoLocalData, Downloading, Waiting, DownloadPaused };

// What a room or a shared world is about. As a filter, All lets every label through.
enum class GameLabel { None, All, Survival, Creative, Battle, Circuits, Puzzle, Parkour, Other };

// A rating's grades run from 1 to this.
inline constexpr int kBestGrade = 5;

// `WorldDesc::openpushprocess` of a transfer that is done.
inline constexpr int kTransferDone = 100;  // percent

// `WorldDesc::flag` of an extreme world whose player has died.
inline constexpr int kWorldFailedFlag = 32;

struct WorldDesc {
  WorldId worldid = 0;
  std::string worldname{};
  WorldType worldtype = WorldType::Survival;
  Sharing open = Sharing::None;
  Transfer openpushtype = Transfer::Idle;
  int openpushprocess = 0;  // percent
  Uin owneruin = 0;
  Uin realowneruin = 0;        // the author; 0 when none is recorded
  EpochSeconds logintime = 0;  // 0 never played
  int flag = 0;
  struct {
    int rolemodel = 0;
    Terrain terrtype = Terrain::Huge;
    std::string seedstr{};
  } createdata{};
  std::string ownerCltVer{};  // the lowest client version that can play it
  std::string memo{};
  int credit = 0;        // likes received
  WorldId fromowid = 0;  // the shared world that this one is a copy of
  int shareVersion = 0;
  EpochSeconds createtime = 0;  // a copy keeps that of its source
  std::string ownernick{};
  bool isopen = false;  // to visitors, from the desktop
  // What close buddies, normal buddies and everybody else may do there, as bits.
  int closepermits = 0, normalpermits = 0, otherpermits = 0;

  // What the servers add to a shared world.
  std::string realNickName{};  // the author's
  int realModel = 0;
  int fileSize = 0;  // bytes
  int downloadNum = 0;
  double creditfloat = 0;  // the average rating, up to `kBestGrade`
  GameLabel gameLabel = GameLabel::None;
};

constexpr bool IsCreativeType(WorldType type) {
  return type == WorldType::Creative || type == WorldType::CreateRun;
}

// The stored label, or else the one that goes with the world's type. An extreme world has none.
constexpr GameLabel DisplayLabel(GameLabel stored, WorldType type) {
  if (stored != GameLabel::None) return stored;
  if (type == WorldType::Survival) return GameLabel::Survival;
  return IsCreativeType(type) ? GameLabel::Creative : GameLabel::None;
}

// Running, waiting or paused.
constexpr bool IsDownload(Transfer transfer) { return transfer >= Transfer::Downloading; }

inline bool IsOthersWorld(const WorldDesc& world) {
  return world.realowneruin != 0 && world.realowneruin != world.owneruin;
}

// The player's worlds in the order they were added, the newest last. A record is valid until the
// running handler returns or asks for a change of the list.
class WorldList {
 public:
  virtual ~WorldList() = default;

  virtual int getNumWorld() = 0;
  virtual const WorldDesc* getWorldDesc(int position) = 0;  // from 0; null outside the list
  virtual int getMyCreateWorldNum() = 0;
  virtual int getDownWorldNum() = 0;

  virtual const WorldDesc* findWorldDesc(WorldId world) {
    for (int position = 0; position < getNumWorld(); ++position) {
      const WorldDesc* desc = getWorldDesc(position);
      if (desc && desc->worldid == world) return desc;
    }
    return nullptr;
  }
};

}  // namespace vorn
