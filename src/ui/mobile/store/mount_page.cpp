// The store's page of mounts. It is a preview of the first one: none can be chosen, bought or upgraded.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/buddy_manager.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/store/showcase.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

// Heads, actor and name all use this one level, so they always agree.
constexpr int kShownLevel = 1;
constexpr Vec3 kMountScale{0.7, 0.7, 0.7};

struct State {
  std::vector<MobId> t_RideHorseID;
  // It stays 1, because the handlers of the arrows and of the side heads are bound to nothing.
  int CurSelectRideIndex = 1;  // from 1
} state;

// There is a record for each level of a mount.
void LoadRideHorseID() {
  auto& mounts = state.t_RideHorseID;
  mounts.clear();
  for (int i = 0, count = DefMgr->getStoreHorseNum(); i < count; ++i) {
    const StoreHorseDef* record = DefMgr->getStoreHorseByIndex(i);
    // Only the first record of a mount adds its id. Records for mount 7 at levels 1 and 2 and for
    // mount 9 at level 1 give the list 7, 9.
    if (record && std::ranges::count(mounts, record->HorseID) == 0) mounts.push_back(record->HorseID);
  }
}

// Null for a position outside the list, or for a mount without a record at the shown level.
// UpdateStoreRide depends on this when it asks for the neighbours of the first and last mounts.
const StoreHorseDef* MountAt(int position) {
  const MobId mount = AtPosition(state.t_RideHorseID, position);
  return mount != 0 ? DefMgr->getStoreHorseByIDLevel(mount, kShownLevel) : nullptr;
}

// Works out the actor anew from the list and the index. Neither may change between showing and
// hiding the page, or the hide handler would take off another actor than the one put up.
ModelActor* ShownActor() {
  const MobId mount = AtPosition(state.t_RideHorseID, state.CurSelectRideIndex);
  return mount != 0 ? BuddyManager->getAccountHorse(mount, kShownLevel) : nullptr;
}

// Without a mount the whole head is hidden and its parts are left as they were.
void PaintHead(Frame* head, const StoreHorseDef* mount) {
  head->SetShown(mount != nullptr);
  if (!mount) return;
  Ui(head, "Head")->SetTexture(fmt::format("ui/rideicons/{}.png", mount->HeadID));
  for (const std::string_view mark : {"Lock", "Tick", "Tag", "TagName"}) Ui(head, mark)->Hide();
}

// A mount without a monster definition is titled with the level alone, "Lv1".
void PaintDetails(MobId mount) {
  const MonsterDef* mob = DefMgr->getMonsterDef(mount);
  Ui("StoreFrameRideName")->SetText(fmt::format("{}Lv{}", mob ? mob->Name : "", kShownLevel));
  // The name has to be set first, as the preview mark is placed after its text.
  PlaceAfterText(Ui("StoreFrameRidePreview"), Ui("StoreFrameRideName"));
  if (const HorseDef* stats = DefMgr->getHorseDef(mount)) {
    Ui("StoreFrameRideHp")->SetText(stats->MinHP);
    Ui("StoreFrameRideSpeed")->SetText(stats->MinLandSpeed);
    Ui("StoreFrameRideJump")->SetText(stats->MinJumpHeight);
  }
  Show("StoreFrameRidePreview", "StoreFrameRideGetBtn", "StoreFrameRideOpenUpLvBtn");
  Hide("StoreFrameRideUnLockBtn", "StoreFrameRideUpLvBtn");
}

// At position 1 the left head asks for position 0 and so hides. With an empty list all three heads
// and the details hide.
void UpdateStoreRide() {
  const int position = state.CurSelectRideIndex;
  const StoreHorseDef* mount = MountAt(position);
  PaintHead(Ui("StoreFrameRideLeft"), MountAt(position - 1));
  PaintHead(Ui("StoreFrameRideSelected"), mount);
  PaintHead(Ui("StoreFrameRideRight"), MountAt(position + 1));
  PutOnPedestal(ShownActor());
  StoreView()->setActorScale(kMountScale);
  Ui("StoreFrameRideDetails")->SetShown(mount != nullptr);
  if (mount) PaintDetails(mount->HorseID);
}

// The list is read again on each visit, and before the arrows, which need its length.
void StoreFrameRide_OnShow(Frame* self) {
  LoadRideHorseID();
  state.CurSelectRideIndex = 1;
  ShowArrows(self->GetName(), state.CurSelectRideIndex, static_cast<int>(state.t_RideHorseID.size()));
  UpdateStoreRide();
}

// The index is still that of the mount shown, so this finds the actor that UpdateStoreRide put up.
void StoreFrameRide_OnHide() { TakeOffPedestal(ShownActor()); }

}  // namespace

void RegisterMountPage(Registry& registry) {
  state = {};
  VORN_BIND_NOTHING(registry, StoreFrameRide_OnLoad);
  VORN_BIND(registry, StoreFrameRide_OnShow);
  VORN_BIND_NOTHING(registry, StoreFrameRide_OnUpdate);
  VORN_BIND(registry, StoreFrameRide_OnHide);
  VORN_BIND_NOTHING(registry, StoreFrameRideLeftBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideRightBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideLeft_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideRight_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideSkill_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideGetBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideUnLockBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideUpLvBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameRideOpenUpLvBtn_OnClick);
}

}  // namespace vorn::mobile
