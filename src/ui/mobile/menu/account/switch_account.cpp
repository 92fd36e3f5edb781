// The account dialog: the way to binding a password, and switching to another account.
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/account/account_strings.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/mobile/menu/lobby.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

constexpr StringId kSwitchQuestion{218};
constexpr StringId kBindCaption{3071};
constexpr StringId kNoAccountNumber{3104};
constexpr StringId kNoPassword{3105};
constexpr StringId kBoundCaption{3165};

struct ResultText {
  SwitchResult result;
  StringId text;
};

// Results without a row here get the general failure text from TextOf, so a new one needs a row
// only if it has a text of its own.
constexpr ResultText kResultTexts[] = {
    {SwitchResult::Switched, StringId{3114}},         {SwitchResult::NoSuchAccount, StringId{3115}},
    {SwitchResult::ServerBusy, kAccountServerBusy},   {SwitchResult::AccountLocked, kAccountLocked},
    {SwitchResult::ServerError, kAccountServerError}, {SwitchResult::WrongPassword, StringId{3116}},
};

std::string TextOf(SwitchResult result) {
  // The range is tested before the table, so NoNetwork and any lower value read as a network error
  // without a row of their own.
  if (result <= SwitchResult::NoNetwork) return "网络错误";
  const ResultText* known = FindRow(kResultTexts, &ResultText::result, result);
  return Str(known ? known->text : kRequestFailed);
}

Frame* NumberEdit() { return Ui("AccountLoginFrameLoginContentVornEdit"); }

Frame* PasswordEdit() { return Ui("AccountLoginFrameLoginContentPasswordEdit"); }

// Runs once the player has confirmed the switch. The box carries no data, so both fields are read
// again here and the number is parsed a second time, which ends the attempt quietly if it no
// longer holds. The answer comes later as an event.
void LoginAccount() {
  const std::optional<Uin> account = ParseUin(NumberEdit()->GetText());
  if (!account) return;
  AccountManager->setAccountPasswd(*account, PasswordEdit()->GetPassWord());
  // Stays up until AccountLoginFrame_OnEvent hides it, whatever the result.
  Show("LoadLoopFrame");
}

// The dialog can be closed while the answer is under way, so anything may be open by now.
void CloseWhatShowsTheOldAccount() {
  Hide("AccountLoginFrame", "ActivateAccountFrame", "MessageBoxFrame", "ShareArchiveInfoFrame",
       "ArchiveInfoFrame");
  if (IsShown("LobbyFrameRoleInfo") || IsShown("LobbyFrameMoreGame")) ShowArchivePage();
}

// Rebuilds the lobby for the account that is now signed in. The list state has to go first,
// because the old selection and row numbers would point into the new account's worlds.
void FollowNewAccount() {
  // Assigning a whole new state also drops the info pop-up's world. The flag makes UpdateArchive
  // shut rows that were left swiped open.
  archives = {.IsNeedReset = true};
  CloseWhatShowsTheOldAccount();
  UpdateArchive();
  SetDefaultArchiveBtn();
  SetLobbyFrameHeadInfo();
  SetLobbyFrameAccountBtnName();
  if (IsShown("LobbyFrame")) SetLobbyFrameModelView();
  // A number that isn't above kUnassignedUin names no account, so the client isn't told of it.
  if (const Uin account = AccountManager->getUin(); account > kUnassignedUin) ClientMgr->setAccount(account);
}

void AccountLoginFrame_OnLoad(Frame* self) { self->RegisterEvent(GIE_SETACCOUNT_RESULT); }

// A bound account sees its button disabled under another caption. The login part starts folded and
// opens with a click on its title.
void AccountLoginFrame_OnShow(Frame* self) {
  const bool bound = AccountManager->isBindAccount();
  Ui(self, "Vorn")->SetText(GetMyUin());
  SetUsable(Ui(self, "ActivateBtn"), !bound);
  Ui(self, "ActivateBtnName")->SetText(Str(bound ? kBoundCaption : kBindCaption));
  Hide("AccountLoginFrameLoginContent");
  // Switched off for as long as the dialog is up; the OnHide handler switches it on again, so the
  // two must stay paired.
  SetArchiveDealMsg(false);
}

// Empties both fields, so that neither the number nor the password is still there at the next
// opening.
void AccountLoginFrame_OnHide() {
  NumberEdit()->Clear();
  PasswordEdit()->Clear();
  Hide("AccountLoginFrameLoginContent");
  SetArchiveDealMsg(true);
}

// Doesn't look at which event came, since OnLoad registers just one. Another registration would
// need a check here before the body is read as setAccount.
void AccountLoginFrame_OnEvent() {
  const SwitchResult result{CurEventBody().setAccount.result};
  if (result == SwitchResult::Switched) FollowNewAccount();
  ShowGameTips(TextOf(result));
  Hide("LoadLoopFrame");
}

void AccountLoginFrameCloseBtn_OnClick() { Hide("AccountLoginFrame"); }

void AccountLoginFrameActivateBtn_OnClick() {
  Hide("AccountLoginFrame");
  Show("ActivateAccountFrame");
}

void AccountLoginFrameLoginTitleBtn_OnClick() { Show("AccountLoginFrameLoginContent"); }

// Checks the number, then the password, and shows one tip for the first that fails. Nothing is
// sent from here: the request waits for the confirmation, which leads to LoginAccount.
void AccountLoginFrameLoginBtn_OnClick() {
  if (!ParseUin(NumberEdit()->GetText())) return ShowGameTips(kNoAccountNumber);
  if (PasswordEdit()->GetPassWord().empty()) return ShowGameTips(kNoPassword);
  MessageBox(BoxType::Continue, kSwitchQuestion, confirm::kSwitchAccount);
}

}  // namespace

void RegisterSwitchAccount(Registry& registry) {
  VORN_BIND(registry, AccountLoginFrame_OnLoad);
  VORN_BIND(registry, AccountLoginFrame_OnShow);
  VORN_BIND(registry, AccountLoginFrame_OnHide);
  VORN_BIND(registry, AccountLoginFrame_OnEvent);
  VORN_BIND(registry, AccountLoginFrameCloseBtn_OnClick);
  VORN_BIND(registry, AccountLoginFrameActivateBtn_OnClick);
  VORN_BIND(registry, AccountLoginFrameLoginTitleBtn_OnClick);
  VORN_BIND(registry, AccountLoginFrameLoginBtn_OnClick);
  OnConfirm(confirm::kSwitchAccount, {.left = LoginAccount});
}

}  // namespace vorn::mobile
