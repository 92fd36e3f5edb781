// The rename window: free the first time, and for a fee after that.
#include <fmt/core.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

constexpr int Free_Modify_Num = 1;

constexpr StringId kRenamed{126};
constexpr StringId kRenameRefused{127};

int RenameCost() {
  AccountData* data = AccountManager->getAccountData();
  // Counts the renames already made: at 0 the price is 0, and from 1 on it is the account's
  // current fee.
  return data->getNickModify() < Free_Modify_Num ? 0 : data->getNickModifyCost();
}

void NickModifyFrame_OnShow() {
  Ui("NickModifyFrameContentNameEdit")->Clear();
  Ui("NickModifyFrameContentNeedCost")->SetText(RenameCost());
}

void NickModifyFrameModifyBtn_OnClick() {
  // Worked out once, so that the coin check and the amount reported to the server agree even if
  // the rename count changes in between.
  const int cost = RenameCost();
  // Holding exactly the fee is enough. With fewer coins the recharge offer replaces the rename,
  // and the typed name isn't looked at yet.
  if (CoinsHeld() < cost) return OfferRecharge(cost);

  const std::string name = Ui("NickModifyFrameContentNameEdit")->GetText();
  if (!AcceptNickname(name)) return;
  if (!AccountManager->requestModifyRole(name, AccountManager->getRoleModel(),
                                         AccountManager->getRoleSkinModel(), false)) {
    return ShowGameTips(kRenameRefused);
  }
  // Reported only after the rename request was accepted, so a refused name uses up neither the
  // free rename nor the fee. The free one is reported as well, with a cost of 0.
  if (AccountManager->getAccountData()->notifyServerAddNickModify(cost) != kServerOk)
    return ShowGameTips(kServerRefused);

  ShowGameTips(fmt::format("{}为{}", Str(kRenamed), LiteralText(name)));
  Hide("NickModifyFrame");
  // Each front end's lobby has its own label.
  for (const char* label : {"LobbyFrameHeadInfoRoleName", "TitleBarRoleNickName", "GameSetFrameBaseName"}) {
    // A label that the running front end doesn't have comes back null and is passed over.
    if (Frame* frame = getglobal(label)) frame->SetText(ShownNickname());
  }
}

void NickModifyFrameCancelBtn_OnClick() { Hide("NickModifyFrame"); }

}  // namespace

void RegisterRename(Registry& registry) {
  VORN_BIND(registry, NickModifyFrame_OnShow);
  VORN_BIND(registry, NickModifyFrameModifyBtn_OnClick);
  VORN_BIND(registry, NickModifyFrameCancelBtn_OnClick);
  VORN_BIND_NOTHING(registry, NickModifyNameEdit_OnFocusLost);
}

}  // namespace vorn::mobile
