// The dialog that gives a guest account its password.
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/account/account_strings.h"
#include "ui/mobile/menu/lobby.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Asks for a password twice and sends it to the account manager once both entries agree. Leaving
// the first field reveals the second, and leaving either one compares them and switches the
// button. Success closes the dialog and renews the lobby button's name; any other result shows a
// message and leaves the dialog open with its entries. Showing and hiding come as a pair: one
// takes touches away from the lists beneath, and the other gives them back.
constexpr StringId kWhyBind{3078};

struct ResultText {
  BindResult result;
  StringId text;
};

// A result without a row here falls back to `kRequestFailed`.
constexpr ResultText kResultTexts[] = {
    {BindResult::NoNetwork, kNoNetwork},
    {BindResult::Bound, StringId{3103}},
    {BindResult::AlreadyBound, StringId{3107}},
    {BindResult::ServerBusy, kAccountServerBusy},
    {BindResult::AccountLocked, kAccountLocked},
    {BindResult::TooShort, StringId{3110}},
    {BindResult::TooLong, StringId{3111}},
    {BindResult::BadCharacter, StringId{3112}},
    {BindResult::ServerError, kAccountServerError},
};

Frame* PasswordEdit() { return Ui("ActivateAccountFramePasswordEdit"); }

Frame* RepeatEdit() { return Ui("ActivateAccountFrameRepeatPWEdit"); }

// The dialog opens over the lobby and over the store's coin page.
void LetListsTakeTouches(bool take) {
  Ui("VornCoinBox")->setDealMsg(take);
  SetArchiveDealMsg(take);
}

// The warning waits until something has been repeated: "abc" against "" only disables the button,
// while "abc" against "abd" also shows the tip.
void CheckActivatePassWord(std::string_view password1, std::string_view password2) {
  SetUsable(Ui("ActivateAccountFrameActivateBtn"), password1 == password2);
  Ui("ActivateAccountFrameTips2")->SetShown(password1 != password2 && !password2.empty());
}

void ActivateAccountFrame_OnShow(Frame* self) {
  Ui(self, "Tips")->SetText(Str(kWhyBind), kWhite);
  Ui(self, "Vorn")->SetText(GetMyUin());
  SetUsable(Ui(self, "ActivateBtn"), false);
  Hide("ActivateAccountFrameRepeatPWEdit", "ActivateAccountFrameTips2");
  LetListsTakeTouches(false);
}

// Clearing here covers each way of closing the dialog, so no password is left in the fields for
// the next opening.
void ActivateAccountFrame_OnHide() {
  PasswordEdit()->Clear();
  RepeatEdit()->Clear();
  LetListsTakeTouches(true);
}

void ActivateAccountFrameCloseBtn_OnClick() { Hide("ActivateAccountFrame"); }

void ActivateAccountFrameRepeatPWEdit_OnFocusLost() {
  CheckActivatePassWord(PasswordEdit()->GetPassWord(), RepeatEdit()->GetPassWord());
}

// Runs the comparison again, because a change to the first entry can break a match made earlier.
void ActivateAccountFramePasswordEdit_OnFocusLost() {
  RepeatEdit()->Show();
  ActivateAccountFrameRepeatPWEdit_OnFocusLost();
}

void ActivateAccountFrameActivateBtn_OnClick() {
  // Only the first entry is sent; the button's state stands for the match with the second.
  const BindResult result = AccountManager->bindAccount(PasswordEdit()->GetPassWord());
  const ResultText* known = FindRow(kResultTexts, &ResultText::result, result);
  ShowGameTips(known ? known->text : kRequestFailed);
  if (result != BindResult::Bound) return;
  Hide("ActivateAccountFrame");
  SetLobbyFrameAccountBtnName();
}

}  // namespace

void RegisterBindAccount(Registry& registry) {
  VORN_BIND_NOTHING(registry, ActivateAccountFrame_OnLoad);
  VORN_BIND_NOTHING(registry, ActivateAccountFrame_OnEvent);
  VORN_BIND(registry, ActivateAccountFrame_OnShow);
  VORN_BIND(registry, ActivateAccountFrame_OnHide);
  VORN_BIND(registry, ActivateAccountFrameCloseBtn_OnClick);
  VORN_BIND(registry, ActivateAccountFramePasswordEdit_OnFocusLost);
  VORN_BIND(registry, ActivateAccountFrameRepeatPWEdit_OnFocusLost);
  VORN_BIND(registry, ActivateAccountFrameActivateBtn_OnClick);
}

}  // namespace vorn::mobile
