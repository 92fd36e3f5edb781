// The settings of a room that the player is about to host, and the button that opens it.
#include <string>

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/mobile/rooms/create_room.h"
#include "ui/mobile/rooms/extra_data.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// The descriptions that are proposed.
constexpr StringId t_SurviveDescText[] = {StringId{106}, StringId{107}, StringId{108}, StringId{109},
                                          StringId{110}};
constexpr StringId t_CreateDescText[] = {StringId{111}, StringId{112}, StringId{113}, StringId{114},
                                         StringId{115}};

// By the client id of their buttons, from 1.
constexpr int kCapacities[] = {2, 4, 6};
// Must be one of kCapacities, or SetCapacity would leave every button unchecked.
constexpr int kDefaultCapacity = 6;

struct State {
  // What the player has chosen so far. The capacity and description go back to a proposal each
  // time the screen is shown, and the start button reads all three.
  int CreateRoomNum = kDefaultCapacity;
  std::string RoomDescTex;
  GameLabel CreateType = GameLabel::All;
} state;

// Checks the one button whose capacity equals `players` and unchecks the rest, so the buttons act
// as a single choice.
void SetCapacity(int players) {
  state.CreateRoomNum = players;
  for (int i = 0; i < std::ssize(kCapacities); ++i) {
    Ui(Ui("CreateRoomFrameSetNumType", i + 1), "Checked")->SetShown(kCapacities[i] == players);
  }
}

void SetDescription(std::string text) {
  // The raw text is kept, as it is what createRoom gets and what the edit shows again; LiteralText
  // is applied to the displayed copy only.
  state.RoomDescTex = std::move(text);
  Ui("CreateRoomFrameSetDescRich")->SetText(LiteralText(state.RoomDescTex), kWhite);
}

void PaintTypeButton() {
  SetRoomTag(Ui("CreateRoomFrameSetTypeBtnIcon"), Ui("CreateRoomFrameSetTypeBtnText"), state.CreateType);
}

// Starts the form afresh for the world that is to be hosted. Without such a world the description
// is emptied, and the label and its button stay as they were.
void CreateRoomInit() {
  SetCapacity(kDefaultCapacity);
  Ui("CreateRoomFrameSetPasswordEdit")->Clear();
  Ui("CreateRoomFrameSetAutoTagEdit")->Clear();
  const WorldDesc* world = WorldToHost();
  if (!world) return SetDescription("");
  state.CreateType = DisplayLabel(world->gameLabel, world->worldtype);
  // One of the five proposals for the world's kind is drawn at random; the player may replace it.
  SetDescription(Str(RandomElement(IsCreativeType(world->worldtype) ? t_CreateDescText : t_SurviveDescText)));
  PaintTypeButton();
}

void CreateRoomFrameSet_OnShow() {
  // This default is also the room's name if the player types none, since the start button reads
  // the edit with TextOrDefault. The nickname abc gives abc的房间.
  Ui("CreateRoomFrameSetRoomNameEdit")->SetDefaultText(AccountManager->getNickName() + "的房间");
  Ui("CreateRoomFrameSetAutoTagEdit")->SetDefaultText("可输入标签");
  CreateRoomInit();
}

void CreateRoomFremeSet_OnHide() { ClearWorldToHost(); }

void CreateRoomFrameSetNumType_OnClick(Frame* self) {
  // Button ids start at 1 and the table at 0: button 2 picks kCapacities[1], which is 4 players.
  // An id outside 1 to 3 changes nothing.
  if (const std::optional<int> choice = LayoutId(self, 1, std::ssize(kCapacities)))
    SetCapacity(kCapacities[*choice - 1]);
}

void CreateRoomFrameSetTypeBtn_OnClick() { Show("ArchiveTypeFrame"); }

// The description is edited on one line, and shown as a block in the same place.
void CreateRoomFrameSetDescEdit_OnFocusGained(Frame* self) {
  // The stored text moves into the edit and the block is emptied, so that the two don't overlap
  // while the player types.
  self->SetText(state.RoomDescTex);
  Ui("CreateRoomFrameSetDescRich")->Clear();
}

void CreateRoomFrameSetDescEdit_OnFocusLost(Frame* self) {
  // Taken as a copy, since the next line empties the edit.
  std::string text = self->GetText();
  self->Clear();
  if (!CheckFilterString(text)) SetDescription(std::move(text));
}

void CreateRoomFrameSetRoomNameEdit_OnFocusLost(Frame* self) { ClearBannedName(self); }

void CreateRoomFrameSetAutoTagEdit_OnFocusLost(Frame* self) { ClearBannedName(self); }

void CreateRoomFrameSetStartGameBtn_OnClick() {
  const WorldDesc* world = WorldToHost();
  if (!world) return;
  // Id and type are copied out first, so that nothing after the requests reads through `world`.
  // The type is still needed after the screen is hidden, and hiding it lets go of the world to
  // host.
  const WorldId id = world->worldid;
  const WorldType type = world->worldtype;
  // Losing focus empties this edit, so it holds text only while the player is still in it. That
  // text then takes precedence over the stored description.
  const std::string& typed = Ui("CreateRoomFrameSetDescEdit")->GetText();
  AccountManager->createRoom(type, TextOrDefault(Ui("CreateRoomFrameSetRoomNameEdit")), state.CreateRoomNum,
                             Ui("CreateRoomFrameSetPasswordEdit")->GetPassWord(),
                             typed.empty() ? state.RoomDescTex : typed, MakeExtraData(state.CreateType),
                             state.CreateType);
  // The room's settings are handed over before the world is entered as its owner. If entering is
  // refused, the screen stays open and the entry isn't counted.
  if (!AccountManager->requestEnterWorld(id, /*asRoomOwner=*/true)) return ShowGameTips(kNetworkTrouble);
  Hide("CreateRoomFrame");
  Show("LoadingFrame");
  CountWorldEntry(type);
  ClientMgr->statisticsGameEvent("CreateRoomNum");
}

}  // namespace

void RegisterRoomSettings(Registry& registry) {
  state = {};
  VORN_BIND(registry, CreateRoomFrameSet_OnShow);
  VORN_BIND(registry, CreateRoomFremeSet_OnHide);
  VORN_BIND(registry, CreateRoomFrameSetNumType_OnClick);
  VORN_BIND(registry, CreateRoomFrameSetTypeBtn_OnClick);
  VORN_BIND(registry, CreateRoomFrameSetDescEdit_OnFocusGained);
  VORN_BIND(registry, CreateRoomFrameSetDescEdit_OnFocusLost);
  VORN_BIND(registry, CreateRoomFrameSetRoomNameEdit_OnFocusLost);
  VORN_BIND(registry, CreateRoomFrameSetAutoTagEdit_OnFocusLost);
  VORN_BIND(registry, CreateRoomFrameSetStartGameBtn_OnClick);
  // The label picker opened by the type button writes through this pointer and then calls the
  // repaint. `state` is static and reset by assignment, so the address stays good.
  OnPickLabel(LabelUse::NewRoom,
              {.screen = "CreateRoomFrame", .label = &state.CreateType, .repaint = PaintTypeButton});
}

}  // namespace vorn::mobile
