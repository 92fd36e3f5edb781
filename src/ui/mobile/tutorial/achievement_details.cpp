// The achievement screen's details: the chosen achievement, the claim of its reward, and its tracking.
#include <fmt/core.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/item_tip.h"
#include "ui/mobile/play/task_tracker.h"
#include "ui/mobile/tutorial/achievement_rules.h"
#include "ui/mobile/tutorial/achievement_screen.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNoPrerequisite{58};

constexpr Color kMetColor{255, 234, 0};
constexpr Color kUnmetColor{98, 97, 97};

constexpr Picture kClaimCaption{"ui/mobile/achievement.png", {0, 20, 96, 32}};
constexpr Picture kClaimedCaption{"ui/mobile/achievement.png", {0, 52, 96, 32}};

constexpr int kRewardSlots = 2;
constexpr int kRewardSlot = 0;  // of a reward's button: the item, or a currency's mark

struct Currency {
  AchievementReward type;
  // Shares a button's data slot with item ids. Those are above 0, so currencies use values below
  // 0, and 0 is left for an empty slot.
  int mark;
  StringId name;
  Picture picture;
};

constexpr Currency kCurrencies[] = {
    {AchievementReward::Stars, -1, StringId{73}, {"ui/mobile/ui.png", {681, 69, 40, 40}}},
    {AchievementReward::Coins, -2, StringId{74}, {"ui/mobile/ui.png", {433, 212, 40, 40}}},
};

AchievementId Chosen() { return achievementChoice.CurChooseAchievementId; }

bool IsActive(AchievementId id) {
  return AchievementMgr->getAchievementState(id) == AchievementState::Active;
}

bool CanClaim(const AchievementDef& def) {
  return MayChange(def) && AchievementMgr->getAchievementRewardState(def.ID) == RewardState::Claimable;
}

// Painting.

void UpdateAchievementDesc(const AchievementDef& def) {
  Ui("AchievementDecsText")->SetText(def.Desc);
  // An achievement that has got to 3 of 10 has (3/10) after its name.
  Ui("AchievementDecsName")
      ->SetText(fmt::format("{}#cff0000({}/{})", def.Name, AchievementMgr->getAchievementArryNum(def.ID),
                            def.GoalNum),
                kWhite);
}

void UpdateAchievementFrontCondition(const AchievementDef& def) {
  for (int number = 1; const AchievementId id : def.FrontID) {
    const AchievementDef* front = Prerequisite(id);
    // Reaching the goal isn't enough: a prerequisite counts as met once its own reward has been
    // claimed.
    const bool met = front && AchievementMgr->getAchievementState(id) == AchievementState::Claimed;
    const std::string text = front ? front->Name : number == 1 ? Str(kNoPrerequisite) : "";
    Ui("AchievementDecsCondition", number++)->SetText(text, met ? kMetColor : kUnmetColor);
  }
}

void PaintReward(const AchievementDef& def, int slot) {
  Frame* icon = Ui("AchievementDecsReward", slot + 1);
  // The id decides whether a slot is filled, even when the reward is a currency and the id isn't
  // otherwise used for the picture.
  const bool shown = def.RewardID[slot] > 0;
  int mark = 0;
  if (!shown) {
    icon->SetTextureHuires(ClientMgr->getNullItemIcon());
  } else if (const Currency* currency = FindRow(kCurrencies, &Currency::type, def.RewardType[slot])) {
    SetPicture(icon, currency->picture);
    icon->SetColor(kWhite);
    mark = currency->mark;
  } else {
    SetItemIcon(icon, def.RewardID[slot]);
    mark = def.RewardID[slot];
  }
  Ui("AchievementDecsRewardNum", slot + 1)->SetText(shown ? fmt::format("×{}", def.RewardNum[slot]) : "");
  // The mark stays on the button, so a tap can name the reward without looking at the achievement
  // again.
  Ui("AchievementDecsRewardItemBtn", slot + 1)->SetClientUserData(kRewardSlot, mark);
}

void UpdateAchievementReward(const AchievementDef& def) {
  for (int slot = 0; slot < kRewardSlots; ++slot) PaintReward(def, slot);
  const bool claimed = AchievementMgr->getAchievementRewardState(def.ID) == RewardState::Claimed;
  const bool claimable = CanClaim(def);
  SetUsable(Ui("AchievementDecsRewardBtn"), claimable);
  // A reward that can't be claimed yet has the same caption as one that can; the button's state
  // and the glow tell them apart.
  SetPicture(Ui("AchievementDecsRewardBtnName"), claimed ? kClaimedCaption : kClaimCaption);
  Frame* glow = Ui("AchievementDecsRewardBtnAward4");
  claimable ? PlayLooping(glow) : glow->Hide();
}

Frame* TrackTag() { return Ui("AchievementDecsTrackBtnTrackTag"); }

// The tag is also what AchievementDecsTrackBtn_OnClick reads to decide between switching on and
// off, so it has to be refreshed after each change of the tracked id or the choice.
void UpdateAchievementTrackTag() {
  TrackTag()->SetShown(InWorldView() && AchievementMgr->getCurTrackID() == Chosen());
}

void UpdateAchievementDescShow(AchievementId id) {
  if (const AchievementDef* def = AchievementMgr->getAchievementDef(id)) {
    UpdateAchievementDesc(*def);
    UpdateAchievementFrontCondition(*def);
    UpdateAchievementReward(*def);
  }
  // Runs even for an id without a definition. It compares against Chosen(), not `id`, so the
  // choice must be stored before this is called.
  UpdateAchievementTrackTag();
}

void ShowTracking() {
  UpdateAchievementTrackTag();
  UpdateAchievementEye();
  UpdateTaskTrackFrame();
}

// Handlers.

void AchievementDecsRewardItemBtn_Onclick(Frame* self) {
  // An empty slot has mark 0, which is neither a currency's nor an item's, so tapping it shows no
  // tip.
  const int mark = self->GetClientUserData(kRewardSlot);
  if (const Currency* currency = FindRow(kCurrencies, &Currency::mark, mark)) {
    UpdateTipsFrame(Str(currency->name));
  } else if (const ItemDef* item = mark > 0 ? DefMgr->getItemDef(mark) : nullptr) {
    UpdateTipsFrame(item->Name);
  }
}

// Uses the player and its attributes without checking them; the caller does that before the first
// slot is paid. An item id of 0 or less is an empty slot and gives nothing. Stars are paid out as
// experience, EXP_STAR_RATIO for each.
void Grant(AchievementReward type, ItemId item, int count) {
  switch (type) {
    case AchievementReward::Item:
      if (item > 0) CurMainPlayer->gainItems(item, count);
      return;
    case AchievementReward::Stars:
      return MainPlayerAttrib->addExp(count * EXP_STAR_RATIO);
    case AchievementReward::Coins:
      return AccountManager->getAccountData()->addVornCoin(count);
  }
}

// The details may be left over from another world, so the button's being enabled proves nothing.
void AchievementDecsRewardBtn_OnClick() {
  const AchievementDef* def = AchievementMgr->getAchievementDef(Chosen());
  // Everything is checked before the first grant, so a claim isn't broken off between its two
  // slots for want of a player.
  if (!def || !CanClaim(*def) || !CurMainPlayer || !MainPlayerAttrib) return;
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    Grant(def->RewardType[slot], def->RewardID[slot], def->RewardNum[slot]);
  }
  // Both states are set before the repaints below, which read them. From here on the reward is no
  // longer Claimable, so CanClaim refuses a second tap.
  AchievementMgr->setAchievementState(def->ID, AchievementState::Claimed);
  AchievementMgr->setAchievementRewardState(def->ID, RewardState::Claimed);

  CountClaim();
  UpdateAchievementInfo();
  UpdateAchievementDescShow(def->ID);
  // The achievement just claimed may be the tracked one, and tracking then has to move on.
  UpdateTrackInfo();
  UpdateAchievementPoint();
  if (PlayClaimBurst(def->ID)) PlayOnce(Ui("AchievementDecsRewardBtnAward3"));
  PlayUiSound("sounds/ui/info/achievement_complete.ogg");
}

void AchievementDecsTrackBtn_OnClick() {
  if (!InWorldView() || !IsActive(Chosen())) return;
  const bool switchOff = TrackTag()->IsShown();
  // While IsOpenTrack is set, UpdateTrackInfo moves on to the main task when a tracked achievement
  // is done. Switching off by hand clears it, and switching on doesn't set it again here.
  if (switchOff) playState.IsOpenTrack = false;
  // An id of 0 tracks nothing.
  AchievementMgr->setCurTrackID(switchOff ? 0 : Chosen());
  ShowTracking();
}

}  // namespace

void ChooseAchievement(AchievementId id) {
  // Stored first, because the track tag is painted from the stored choice.
  achievementChoice.CurChooseAchievementId = id;
  UpdateAchievementDescShow(id);
  UpdateAchievementBtnHalo(id);
}

// Without an active one the choice stays. Its halo is drawn again, as the buttons now stand for another
// group.
void SetDefaultAchievementShow() {
  for (const AchievementDef* def : AchievementsOf(achievementChoice.CurAchievementGroup)) {
    // The first active achievement in the group's order wins, and choosing it draws the halo as
    // well.
    if (IsActive(def->ID)) return ChooseAchievement(def->ID);
  }
  UpdateAchievementBtnHalo(Chosen());
}

// A claimed achievement is done too: it may have been tracked again after it reached its goal.
void UpdateTrackInfo() {
  if (!InWorldView()) return;
  const AchievementId tracked = AchievementMgr->getCurTrackID();
  // Relies on the order of the enum's values: Active and whatever comes after it pass, Claimed
  // among them.
  if (AchievementMgr->getAchievementState(tracked) >= AchievementState::Active) {
    const AchievementDef* def = AchievementMgr->getAchievementDef(tracked);
    if (!def) {
      AchievementMgr->setCurTrackID(0);
    } else if (AchievementMgr->getAchievementArryNum(tracked) >= def->GoalNum) {
      // At 10 of 10 tracking goes to the main task, or to nothing if IsOpenTrack is off. At 9 of
      // 10 the tracked id stays.
      AchievementMgr->setCurTrackID(playState.IsOpenTrack ? GetCurMainTaskId() : 0);
    }
  }
  // Also needed when the id hasn't changed, since the chosen achievement or the progress may have.
  ShowTracking();
}

// Resets nothing, as the choice and the tracking are kept in state that these functions share with
// other code.
void RegisterAchievementDetails(Registry& registry) {
  VORN_BIND(registry, AchievementDecsRewardItemBtn_Onclick);
  VORN_BIND(registry, AchievementDecsRewardBtn_OnClick);
  VORN_BIND(registry, AchievementDecsTrackBtn_OnClick);
}

}  // namespace vorn::mobile
