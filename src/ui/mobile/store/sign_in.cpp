/*
 * Shows a week of sign-in rewards, claims today's, and keeps the red tag on the activity button up
 * to date. ReadProgress takes a snapshot of the account and the clock, from which KindOf,
 * StateOfDay and DayToShow work out the kind of week, each day's state and the day to bring into
 * view, without touching any frame. UpdateLoginRewardList paints from one such snapshot, on show
 * and on GE_SIGNIN_CHANGE. A claim takes a new snapshot after the server's answer.
 */
#include "ui/mobile/store/sign_in.h"

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/mobile/store/reward_popup.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kClaimed{3029};
constexpr StringId kToCome{3153};
constexpr StringId kClaim{3154};
constexpr StringId kMissed{3158};
constexpr StringId kSignInHint{3159};

constexpr int LoginRewardListMaxNum = kDaysPerWeek;
constexpr int kCellPitch = 178;
constexpr int kCellsScrolledAway = 3;

// User data of a cell's buttons. The claim button's client string is the reward's note.
constexpr int kItemSlot = 0;
constexpr int kCountSlot = 1;

// The labels of the other days follow that of the first.
struct WeekTexts {
  StringId title, firstDay;
};

constexpr WeekTexts kFirstWeekTexts{StringId{3139}, StringId{3146}};
constexpr WeekTexts kWeeklyTexts{StringId{3140}, StringId{3166}};

constexpr const WeekTexts& TextsOf(SignInKind kind) {
  return kind == SignInKind::FirstWeek ? kFirstWeekTexts : kWeeklyTexts;
}

// The labels of a week must have consecutive ids: day 3 of a weekly round is 3166 + 3 - 1 = 3168.
constexpr StringId DayLabel(SignInKind kind, int day) {
  return StringId{static_cast<int>(TextsOf(kind).firstDay) + day - 1};
}

constexpr StringId ButtonLabel(DayState state) {
  switch (state) {
    case DayState::Claimable:
      return kClaim;
    case DayState::Claimed:
      return kClaimed;
    case DayState::Missed:
      return kMissed;
    default:
      return kToCome;
  }
}

SignInProgress ReadProgress() {
  AccountData* account = AccountManager->getAccountData();
  const EpochSeconds now = Platform->now();
  // One time of last claim serves both checks, the one for today and the one for this week.
  const EpochSeconds last = account->getFirstSeventDayTimeGift();
  return {.firstWeekDays = account->getFirstSeventDayGift(),
          .claimedToday = AccountManager->isSameDay(last, now),
          .weeklyFlags = AccountManager->isSameWeek(last, now) ? account->getSevenDayGiftFlag() : 0,
          .weekday = Platform->localTime(now).weekdayFromMonday()};
}

void PaintDay(const Frame* cell, const SignInDef& reward, DayState state) {
  Ui(cell, "Name")->SetText(RewardName(reward.RewardID, reward.RewardNum));
  Frame* icon = Ui(cell, "IconBtn");
  SetItemIcon(Ui(icon, "Icon"), reward.RewardID);
  // The long-press handler gets only the button, so the item is stored on it.
  icon->SetClientUserData(kItemSlot, reward.RewardID);
  // A claimed or missed day shows neither of these two backgrounds.
  Ui(icon, "IconBkg1")->SetShown(state == DayState::ToCome);
  Ui(icon, "IconBkg2")->SetShown(state == DayState::Claimable);

  Frame* claim = Ui(cell, "GetBtn");
  claim->SetClientUserData(kItemSlot, reward.RewardID);
  claim->SetClientUserData(kCountSlot, reward.RewardNum);
  claim->SetClientString(reward.RewardTips);
  SetUsable(claim, state == DayState::Claimable);
  Ui(claim, "Name")->SetText(Str(ButtonLabel(state)));
}

void ScrollTo(int day) {
  Frame* box = Ui("LoginRewardBox");
  box->resetOffsetPos();
  // Days 1 to 3 are reached without scrolling. From day 4 on, the plane moves left by three cells,
  // 3 * 178 = 534.
  if (day <= kCellsScrolledAway) return;
  PlaceAt(Ui("LoginRewardBoxPlane"), box, -kCellsScrolledAway * kCellPitch, 0);
  // The box keeps its own offset, which has to agree with where the plane was just placed.
  box->setCurOffsetX(-kCellsScrolledAway * kCellPitch);
}

void UpdateLoginRewardList() {
  const SignInProgress progress = ReadProgress();
  const SignInKind kind = KindOf(progress);
  // The event can arrive while another page is open, and the title is then left alone. The cells
  // and the red tag are updated all the same.
  if (IsShown("ActivityFrameLoginReward"))
    Ui("ActivityFrameTitleTitleFont")->SetText(Str(TextsOf(kind).title));
  bool claimable = false;
  for (int day = 1; day <= LoginRewardListMaxNum; ++day) {
    const SignInDef* reward = DefMgr->getSignInDef(kind, day);
    Frame* cell = Ui("LoginReward", day);
    cell->SetShown(reward != nullptr);
    // A day without a reward is hidden and cannot light the red tag.
    if (!reward) continue;
    const DayState state = StateOfDay(progress, day);
    Ui(cell, "Day")->SetText(Str(DayLabel(kind, day)));
    PaintDay(cell, *reward, state);
    claimable = claimable || state == DayState::Claimable;
  }
  Ui("GongNengFrameActivityGNBtnRedTag")->SetShown(claimable);
  ScrollTo(DayToShow(progress));
}

void LoginReward_OnLoad(Frame* self) {
  // Lays the cells out in a row, day 1 at 0 and day 7 at 1068. They stay there, and scrolling
  // moves the plane beneath them.
  for (int day = 1; day <= LoginRewardListMaxNum; ++day)
    PlaceAt(Ui("LoginReward", day), Ui("LoginRewardBoxPlane"), (day - 1) * kCellPitch, 0);
  self->setUpdateTime(kSlowTickSeconds);
  self->RegisterEvent(GE_SIGNIN_CHANGE);
}

void LoginReward_OnEvent() { UpdateLoginRewardList(); }

void LoginReward_OnUpdate() {
  const Frame* box = Ui("LoginRewardBox");
  // Checked on a timer, so the arrows follow the player's own scrolling as well.
  Ui("ActivityFrameLoginRewardLeftArrow")->SetShown(box->getCanMoveLeftDistance() > 0);
  Ui("ActivityFrameLoginRewardRightArrow")->SetShown(box->getCanMoveRightDistance() > 0);
}

void LoginReward_OnShow() {
  Ui("ActivityFrameLoginRewardAdTips")->SetText(Str(kSignInHint), kWhite);
  UpdateLoginRewardList();
}

// The server grants the reward of the day that it counts the claim for, which need not be the one that the
// page showed: the page may have been open since before midnight. So the pop-up shows the day that the
// account now holds as claimed today.
void LoginRewardBtnGetBtn_OnClick() {
  if (AccountManager->getAccountData()->notifyServerSignReward() != kServerOk)
    return ShowGameTips(kServerRefused);
  const SignInProgress progress = ReadProgress();
  // Without a claim today DayToShow could name a day that is still unclaimed, and the pop-up would
  // announce a reward not received.
  if (!progress.claimedToday) return;
  const SignInDef* reward = DefMgr->getSignInDef(KindOf(progress), DayToShow(progress));
  if (reward && reward->RewardID > 0)
    SetGameRewardFrameInfo(Str(kSignInReward), reward->RewardID, reward->RewardNum, reward->RewardTips);
}

void LoginRewardBtnIconBtn_MouseDownUpdate(Frame* self, double seconds) {
  const ItemId item = self->GetClientUserData(kItemSlot);
  // Runs repeatedly while the finger is down; the card appears once the press is long enough and
  // the cell holds an item.
  if (seconds >= kLongPressSeconds && item > 0) ShowLongPressItemCard(self, item);
}

void LoginRewardBtnIconBtn_OnMouseUp() { HideLongPressCard(); }

}  // namespace

// The day of the seventh claim still shows the first week, complete.
SignInKind KindOf(const SignInProgress& progress) {
  // A weekly claim would have left a flag, so a claim today without flags is taken as the seventh
  // of the first week. On the next day claimedToday is false and the weekly round begins.
  const bool justCompleted = progress.claimedToday && progress.weeklyFlags == 0;
  return progress.firstWeekDays < kDaysPerWeek || justCompleted ? SignInKind::FirstWeek : SignInKind::Weekly;
}

// The first week counts claims, not calendar days, so nothing in it can be missed: after 3 claims
// day 4 is claimable, or still to come if the third was made today. The weekly round follows the
// calendar: on weekday 4 with days 1 and 2 flagged, day 3 is missed, day 4 claimable and day 5 to
// come.
DayState StateOfDay(const SignInProgress& progress, int day) {
  if (KindOf(progress) == SignInKind::FirstWeek) {
    if (day <= progress.firstWeekDays) return DayState::Claimed;
    return day == progress.firstWeekDays + 1 && !progress.claimedToday ? DayState::Claimable
                                                                       : DayState::ToCome;
  }
  if (day > progress.weekday) return DayState::ToCome;
  if (bitband(progress.weeklyFlags, day)) return DayState::Claimed;
  return day == progress.weekday ? DayState::Claimable : DayState::Missed;
}

int DayToShow(const SignInProgress& progress) {
  if (KindOf(progress) == SignInKind::Weekly) return progress.weekday;
  // After 3 claims this is day 4, or day 3 if the last was made today. Seven claims count as the
  // first week only on the day of the last one, so the result is then 7 and not 8.
  return progress.firstWeekDays + (progress.claimedToday ? 0 : 1);
}

void RegisterSignIn(Registry& registry) {
  VORN_BIND(registry, LoginReward_OnLoad);
  VORN_BIND(registry, LoginReward_OnEvent);
  VORN_BIND(registry, LoginReward_OnUpdate);
  VORN_BIND(registry, LoginReward_OnShow);
  VORN_BIND_NOTHING(registry, LoginReward_LeftArrow);
  VORN_BIND_NOTHING(registry, LoginReward_RightArrow);
  VORN_BIND_NOTHING(registry, ActivityFrameLoginRewardBtn_OnClick);
  VORN_BIND(registry, LoginRewardBtnGetBtn_OnClick);
  VORN_BIND(registry, LoginRewardBtnIconBtn_MouseDownUpdate);
  VORN_BIND(registry, LoginRewardBtnIconBtn_OnMouseUp);
}

}  // namespace vorn::mobile
