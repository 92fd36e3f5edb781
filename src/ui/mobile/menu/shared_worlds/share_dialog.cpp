/*
 * Collects what is needed to share a world and sends the request. OpenShareDialog leaves the row
 * and the mode in the frame's user data, and on showing, the row is turned into a world id, which
 * stays right when the list is reordered. The choices then live in several places: the name in its
 * edit, the description in the state, the privacy in the check marks and the label in the common
 * labels. The share button checks the network, asks first on mobile data, and ends in ShareMap,
 * which gathers them all and closes the dialog.
 */
#include "ui/mobile/menu/shared_worlds/share_dialog.h"

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kUpdateCaption{173};
constexpr StringId kNameIsEmpty{181};
constexpr StringId kShareCaption{3042};

// The dialog's user data.
constexpr int kRowSlot = 0;
constexpr int kModeSlot = 1;

constexpr std::string_view kForEverybody = "ShareArchiveInfoFrameAllVisibleBtn";
constexpr std::string_view kForOwnerOnly = "ShareArchiveInfoFrameMyVisibleBtn";

struct State {
  WorldId world = 0;  // the one in the row when the dialog opened; the list can change beneath it
  std::string ShareArchiveDescTex{};
} state;

Frame* Dialog() { return Ui("ShareArchiveInfoFrame"); }

Frame* NameEdit() { return Ui("ShareArchiveInfoFrameMapNameEdit"); }

// Relies on OpenShareDialog having filled the slot. Hiding the dialog clears the row's slot but
// not this one.
ShareMode Mode() { return ShareMode{Dialog()->GetClientUserData(kModeSlot)}; }

void PaintTypeButton() {
  SetRoomTag(Ui("ShareArchiveInfoFrameTypeBtnIcon"), Ui("ShareArchiveInfoFrameTypeBtnText"),
             labels.ShareArchiveType);
}

// The guide text stands in for the description only while that is empty.
void PaintDescription() {
  Ui("ShareArchiveInfoFrameMapDesc")->SetText(state.ShareArchiveDescTex, kWhite);
  Ui("ShareArchiveInfoFrameMapDescGuide")->SetShown(state.ShareArchiveDescTex.empty());
}

// The check marks are the only record of the choice: ShareMap reads the owner-only mark back. Both
// buttons are set at each call, so that one of them is always marked.
void SetShareArchivePrivacy(std::string_view btnName) {
  for (const std::string_view button : {kForEverybody, kForOwnerOnly}) {
    Ui(button, "Checked")->SetShown(button == btnName);
    Ui(button, "Name")->SetTextColor(button == btnName ? kYellow : kWhite);
  }
}

// Sends the same request for both modes; the type only picks the name of the event that is
// counted. The dialog closes even when the row has no world or the request is refused, but the row
// is remembered only for an accepted one.
void ShareMap(int clientId, ShareMode type) {
  const WorldDesc* world = WorldOfRow(clientId);
  const Sharing open = Ui(kForOwnerOnly, "Checked")->IsShown() ? Sharing::OwnerOnly : Sharing::Everybody;
  if (world && AccountManager->requestOpenOWorld(world->worldid, open, labels.ShareArchiveType,
                                                 NameEdit()->GetText(), state.ShareArchiveDescTex)) {
    archives.IsNeedReset = false;
    archives.ShareingMapIndex = clientId;
    ClientMgr->statisticsGameEvent(type == ShareMode::Update ? "UpdateShareWorld" : "ShareWorld");
  }
  Dialog()->Hide();
}

// Hiding the dialog sets the state's world to 0, so an answer that comes after that, or after the
// dialog opened for another world, does nothing. The row is looked up again because the list may
// have moved.
void ShareAsAsked(const BoxData& data) {
  if (data.world == state.world) ShareMap(RowOfWorld(data.world), Mode());
}

void ShareArchiveInfoFrame_OnShow(Frame* self) {
  // Paired with the call in the OnHide handler, which turns it back on.
  SetArchiveDealMsg(false);
  const WorldDesc* world = WorldOfRow(self->GetClientUserData(kRowSlot));
  if (!world) return self->Hide();
  // Replacing the whole state also drops the description typed for the world before.
  state = {.world = world->worldid};
  NameEdit()->SetText(world->worldname);
  // A label that follows from the world's type replaces the last choice. Without one, the label
  // chosen last time stays.
  const GameLabel label = DisplayLabel(GameLabel::None, world->worldtype);
  if (label != GameLabel::None) labels.ShareArchiveType = label;
  PaintTypeButton();
  SetShareArchivePrivacy(kForEverybody);
  PaintDescription();
  Ui(self, "ShareBtnText")->SetText(Str(Mode() == ShareMode::Update ? kUpdateCaption : kShareCaption));
}

void ShareArchiveInfoFrame_OnHide(Frame* self) {
  SetArchiveDealMsg(true);
  // Together with the state's world, this leaves the closed dialog with no world that a late event
  // could act on.
  self->SetClientUserData(kRowSlot, 0);
  state.world = 0;
  Ui(self, "MapDesc")->Clear();
}

void ShareArchiveInfoFrameMapNameEdit_OnFocusLost(Frame* self) {
  if (self->GetText().empty()) return ShowGameTips(kNameIsEmpty);
  // True means that the filter refuses the text. The name then falls back to the world's present
  // one, or to nothing if the world is gone.
  if (!CheckFilterString(self->GetText())) return;
  const WorldDesc* world = AccountManager->findWorldDesc(state.world);
  self->SetText(world ? world->worldname : "");
}

// The description is typed in an edit but shown by a separate text. The edit takes the text over
// here and gives it back when the focus is lost.
void ShareArchiveInfoFrameMapDescEdit_OnFocusGained(Frame* self) {
  self->SetText(state.ShareArchiveDescTex);
  Ui("ShareArchiveInfoFrameMapDesc")->Clear();
  Hide("ShareArchiveInfoFrameMapDescGuide");
}

void ShareArchiveInfoFrameMapDescEdit_OnFocusLost(Frame* self) {
  // A refused text is dropped, and the description that was there before the editing is painted
  // again.
  if (!CheckFilterString(self->GetText())) state.ShareArchiveDescTex = self->GetText();
  self->Clear();
  PaintDescription();
}

void ShareArchiveInfoFrameAllVisibleBtn_OnClick() { SetShareArchivePrivacy(kForEverybody); }

void ShareArchiveInfoFrameMyVisibleBtn_OnClick() { SetShareArchivePrivacy(kForOwnerOnly); }

void ShareArchiveInfoFrameTypeBtn_OnClick() { Show("ArchiveTypeFrame"); }

void ShareArchiveInfoFrameShareBtn_OnClick() {
  // Row 0 means that the world is no longer in the list, or that the dialog has none.
  const int row = RowOfWorld(state.world);
  if (!CanUseNet() || row == 0) return;
  const NetworkState network = ClientMgr->getNetworkState();
  if (network == NetworkState::None) return ShowGameTips(kNoNetworkForUpload);
  if (network == NetworkState::MobileData) {
    // The upload then waits for the answer, which reaches ShareAsAsked with this id. On any other
    // network it starts at once.
    return MessageBox(BoxType::ContinueSharing, kMobileDataWarning, confirm::kShareOnMobileData,
                      {.world = state.world});
  }
  archives.IsNeedReset = false;
  ShareMap(row, Mode());
}

void ShareArchiveInfoFrameCloseBtn_OnClick() { Dialog()->Hide(); }

}  // namespace

// Both slots must be filled before the dialog is shown, because its OnShow handler reads them.
void OpenShareDialog(int row, ShareMode mode) {
  Dialog()->SetClientUserData(kRowSlot, row);
  Dialog()->SetClientUserData(kModeSlot, static_cast<int>(mode));
  Dialog()->Show();
}

void RegisterShareDialog(Registry& registry) {
  state = {};
  VORN_BIND(registry, ShareArchiveInfoFrame_OnShow);
  VORN_BIND(registry, ShareArchiveInfoFrame_OnHide);
  VORN_BIND(registry, ShareArchiveInfoFrameMapNameEdit_OnFocusLost);
  VORN_BIND(registry, ShareArchiveInfoFrameMapDescEdit_OnFocusGained);
  VORN_BIND(registry, ShareArchiveInfoFrameMapDescEdit_OnFocusLost);
  VORN_BIND(registry, ShareArchiveInfoFrameAllVisibleBtn_OnClick);
  VORN_BIND(registry, ShareArchiveInfoFrameMyVisibleBtn_OnClick);
  VORN_BIND(registry, ShareArchiveInfoFrameTypeBtn_OnClick);
  VORN_BIND(registry, ShareArchiveInfoFrameShareBtn_OnClick);
  VORN_BIND(registry, ShareArchiveInfoFrameCloseBtn_OnClick);
  OnConfirm(confirm::kShareOnMobileData, {.left = ShareAsAsked});
  // Picking a label only repaints the button, as the label isn't sent before the player shares.
  OnPickLabel(
      LabelUse::Share,
      {.screen = "ShareArchiveInfoFrame", .label = &labels.ShareArchiveType, .repaint = PaintTypeButton});
}

}  // namespace vorn::mobile
