/*
 * Fills and shows the pop-up for a received reward, and turns its halo on a timer until the button
 * closes it. SetGameRewardFrameInfo is the way in, while RewardName also serves pages that list
 * rewards.
 */
#include "ui/mobile/store/reward_popup.h"

#include <fmt/core.h>

#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

void GameRewardFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void GameRewardFrame_OnUpdate() { TurnHalo(Ui("GameRewardFrameEffect")); }

void GameRewardFrameGetBtn_OnClick() { Hide("GameRewardFrame"); }

}  // namespace

// An item without a definition still yields a text, only with an empty name, such as "×3".
std::string RewardName(ItemId item, int count) {
  const ItemDef* def = DefMgr->getItemDef(item);
  return fmt::format("{}×{}", def ? def->Name : "", count);
}

void SetGameRewardFrameInfo(std::string_view title, ItemId item, int count, std::string_view note) {
  Ui("GameRewardFrameTitleName")->SetText(title);
  SetItemIcon(Ui("GameRewardFrameIcon"), item);
  Ui("GameRewardFrameIconName")->SetText(RewardName(item, count));
  Ui("GameRewardFrameItemDesc")->SetText(note);
  Ui("GameRewardFrameGetBtnEffect1")->SetUVAnimation(kEffectIntervalMs, false);
  // Comes last, so that the pop-up appears with its new contents.
  Show("GameRewardFrame");
}

void RegisterRewardPopup(Registry& registry) {
  VORN_BIND(registry, GameRewardFrame_OnLoad);
  VORN_BIND_NOTHING(registry, GameRewardFrame_OnShow);
  VORN_BIND(registry, GameRewardFrame_OnUpdate);
  VORN_BIND(registry, GameRewardFrameGetBtn_OnClick);
}

}  // namespace vorn::mobile
