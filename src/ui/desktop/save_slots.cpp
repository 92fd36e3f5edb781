// The two panels that show the player's first three worlds: the single-player slots and my games.
#include <fmt/core.h>

#include <array>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/desktop/permissions.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Shows the player's first three survival worlds in two panels that share one array of ids and one
// selected slot number. FillSlots rereads the world list, refills the ids and leaves the texts to
// a paint function for each panel. A click selects a slot by the layout id of its record, and
// entering, inviting and deleting then act on the id in that slot. Creative worlds are painted
// into my games alone and never enter the shared ids.
constexpr int kSlotCount = 3;

struct State {
  std::array<WorldId, kSlotCount> SingleRecordWorldID{};  // 0: an empty slot
  int CurSelectSingleRecord = 0;                          // from 1; 0 none
} state;

// Gives 0 both when nothing is selected and when the selected slot is empty, so callers need just
// one test.
WorldId SelectedWorld() {
  return state.CurSelectSingleRecord > 0 ? state.SingleRecordWorldID[state.CurSelectSingleRecord - 1] : 0;
}

// Null where there are too few.
std::array<const WorldDesc*, kSlotCount> FirstWorlds(WorldType type) {
  std::array<const WorldDesc*, kSlotCount> first{};
  WorldList* list = AccountManager->getMyWorldList();
  // Keeps the list's order and stops at the third match. Survival, creative, survival gives the
  // first and third worlds, then a null, so nulls stand only at the end.
  for (int position = 0, found = 0; position < list->getNumWorld() && found < kSlotCount; ++position) {
    const WorldDesc* world = list->getWorldDesc(position);
    if (world->worldtype == type) first[found++] = world;
  }
  return first;
}

std::string UnixTime2Str(EpochSeconds time) {
  // Zero stands for a world that was never entered; it would otherwise come out as a date.
  if (time == 0) return "还没进入过";
  const CalendarTime at = Platform->localTime(time);
  // Month to second are padded to two digits, as in 2024-03-05 07:08:09.
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute,
                     at.second);
}

// Checks one record at most. Slots count from 1, so Select(0) unchecks them all. The marks are
// those of the single-player panel, even when my games makes the selection.
void Select(int selected) {
  state.CurSelectSingleRecord = selected;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    Ui("SingleGameFrameRec", slot, "Record")->SetChecked(slot == selected);
}

// The selection follows its world into another slot, and ends when that has left them.
void FillSlots(std::string_view records, void (*paint)(Frame* record, const WorldDesc* world)) {
  // Must be read before the next line and the loop, which overwrite the slot number and the ids
  // that it is worked out from.
  const WorldId selected = SelectedWorld();
  Select(0);
  int slot = 0;
  for (const WorldDesc* world : FirstWorlds(WorldType::Survival)) {
    // The id goes in at the old value of slot, from 0; after the increment slot is the record's
    // number, from 1, as Select and the frame names need it.
    state.SingleRecordWorldID[slot++] = world ? world->worldid : 0;
    // If the selected world was in slot 2 and the one before it is gone, it turns up in slot 1 and
    // that is selected. If it turns up nowhere, the Select(0) above stands.
    if (world && world->worldid == selected) Select(slot);
    Frame* record = Ui(records, slot);
    Ui(record, "ShotPic")->SetTexture(world ? kWorldPicture : "ui/question.png");
    paint(record, world);
  }
}

void UpdateSingleSurviveRec() {
  // FillSlots takes a plain function pointer, so this lambda can't capture anything and works from
  // its two arguments.
  FillSlots("SingleGameFrameRec", [](Frame* record, const WorldDesc* world) {
    Ui(record, "RecordName")->SetText(world ? LiteralText(world->worldname) : "");
    Ui(record, "RecordTime")->SetText(world ? "上次时间: " + UnixTime2Str(world->logintime) : "");
    Ui(record, "RecordInvite")->SetShown(world != nullptr);
  });
}

void UpdateMyGameSurviveRec() {
  FillSlots("MyGamesFrameSurviveRec", [](Frame* record, const WorldDesc* world) {
    Ui(record, "Time")->SetText(world ? UnixTime2Str(world->logintime) : "");
  });
}

void UpdateMyGameCreateRec() {
  // Counts empty records too, so that all three are repainted and a world that is gone leaves no
  // text behind.
  int number = 0;
  for (const WorldDesc* world : FirstWorlds(WorldType::Creative)) {
    Frame* record = Ui("MyGamesFrameCreateRec", ++number);
    Ui(record, "Index")->SetText(world ? std::to_string(number) : "");
    Ui(record, "Name")->SetText(world ? LiteralText(world->worldname) : "");
    Ui(record, "Type")->SetText(world ? "创造" : "");
    Ui(record, "Players")->SetText(world ? "1/32" : "");
    Ui(record, "State")->SetText(world ? "分享" : "");
  }
}

void BeginEnterSingleWorld() {
  if (SelectedWorld() > 0) ClientCurGame->requestEnterWorld(SelectedWorld());
}

// Only asks: the request goes out from BeginDeleteSingleWorld once the player confirms.
void SingleGameFrameDeleteBtn_OnClick() {
  const WorldDesc* world = AccountManager->getMyWorldList()->findWorldDesc(SelectedWorld());
  if (!world) return;
  Ui("DeleteWorldFrameName")->SetText(LiteralText(world->worldname));
  Show("DeleteWorldFrame");
}

void DeleteWorldFrameKeepBtn_OnClick() { Hide("DeleteWorldFrame"); }

void BeginDeleteSingleWorld() {
  Hide("DeleteWorldFrame");
  // The selection is read at this moment, not when the question was put. If the list changed in
  // between, it has followed its world, or become 0, and then nothing is sent.
  if (SelectedWorld() > 0) ClientCurGame->requestDeleteWorld(SelectedWorld());
}

void SingleGameFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_WORLDLIST_CHANGE); }

// Both panels stand on the same three ids, so neither may go on showing other worlds.
void SingleGameFrame_OnEvent() {
  // Changes to the open worlds don't touch these slots.
  if (!CurEventBody().worldlist.myworld) return;
  UpdateSingleSurviveRec();
  UpdateMyGameSurviveRec();
}

void SingleGameFrame_OnShow() {
  // Without this, FillSlots would carry over the selection from the last time the panel was up.
  Select(0);
  UpdateSingleSurviveRec();
}

// Selects the slot of a record frame; false when its layout gives it no slot's id.
bool SelectRecord(const Frame* record) {
  const std::optional<int> slot = LayoutId(record, 1, kSlotCount);
  if (slot) Select(*slot);
  return slot.has_value();
}

void SingleRecordBtn_OnClick(Frame* self) { SelectRecord(self->GetParentFrame()); }

void SingleRecordInviteBtn_OnClick(Frame* self) {
  // The button lies two levels below its record, one deeper than the one in
  // SingleRecordBtn_OnClick. Selecting comes first because SelectedWorld reads the new slot.
  if (SelectRecord(self->GetParentFrame()->GetParentFrame())) EditPermissions(SelectedWorld());
}

void MyGamesFrame_OnShow() {
  UpdateMyGameSurviveRec();
  UpdateMyGameCreateRec();
}

void MyGameSingleRec_OnClick(Frame* self) {
  // One click both selects and enters; on an empty slot the selected id is 0 and no request is
  // sent.
  if (SelectRecord(self)) BeginEnterSingleWorld();
}

}  // namespace

void RegisterSaveSlots(Registry& registry) {
  state = {};
  VORN_BIND(registry, BeginEnterSingleWorld);
  VORN_BIND(registry, SingleGameFrameDeleteBtn_OnClick);
  VORN_BIND(registry, DeleteWorldFrameKeepBtn_OnClick);
  VORN_BIND(registry, BeginDeleteSingleWorld);
  VORN_BIND(registry, SingleGameFrame_OnLoad);
  VORN_BIND(registry, SingleGameFrame_OnEvent);
  VORN_BIND(registry, SingleGameFrame_OnShow);
  VORN_BIND(registry, SingleRecordBtn_OnClick);
  VORN_BIND(registry, SingleRecordInviteBtn_OnClick);
  VORN_BIND(registry, MyGamesFrame_OnShow);
  VORN_BIND(registry, MyGameSingleRec_OnClick);
  VORN_BIND_NOTHING(registry, MyCreateRecEnter_OnClick);
}

}  // namespace vorn::desktop
