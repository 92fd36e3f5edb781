// The account's summary and its head icons, on two tabs. Nothing opens it, and the host serves neither an
// activity level nor a way to use or unlock a head.
#include <fmt/core.h>

#include <algorithm>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/achievement_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Places a fixed set of head buttons once at load, then fills the two tab pages as they are shown.
// `OpenTab` only switches pages; each page's own show handler fetches the figures or the heads, so
// they are refreshed whenever the page appears. A head button carries its number, from 1, as its
// client id, and 0 while it stands for no head. A tap reads that id to mark the button and fill
// the detail card.
constexpr int HEAD_MAX_NUM = 24;
constexpr int kColumns = 3;
// Centres are measured from the plane's top left corner. Head 5 has index 4, so column 1 and row
// 1, which puts it at x = 110 + 230 = 340 and y = 95 + 212 = 307.
constexpr double kFirstCenterX = 110, kFirstCenterY = 95;
constexpr double kColumnPitch = 230, kRowPitch = 212;
constexpr double kPlaneWidth = 690;
constexpr ListExtent kList{.least = 403, .rowsInView = 2, .pitch = kRowPitch};

struct NameColor {
  HeadRarity rarity;
  Color color;
};

// A rarity that has no row here is written in white.
constexpr NameColor t_Color[] = {{HeadRarity::Rare, {0, 168, 255}},
                                 {HeadRarity::Epic, {211, 57, 255}},
                                 {HeadRarity::Legendary, {255, 162, 0}}};

struct Tab {
  std::string_view button, page;
};

constexpr Tab kSummaryTab{"AccountInfoFrameSundryInfoBtn", "AccountInfoFrameSundry"};
constexpr Tab kHeadTab{"AccountInfoFrameHeadInfoBtn", "AccountInfoFrameHead"};

Frame* Card(std::string_view suffix) { return Ui("AccountInfoFrameHeadInfo", suffix); }

// Tabs are compared by address, so `chosen` has to be one of the two constants themselves. A copy
// would match neither, and both pages would be hidden.
void OpenTab(const Tab& chosen) {
  for (const Tab* tab : {&kSummaryTab, &kHeadTab}) {
    ShowTabFace(Ui(tab->button), tab == &chosen);
    Ui(tab->page)->SetShown(tab == &chosen);
  }
}

// There are only `HEAD_MAX_NUM` buttons, so heads past that number aren't listed. A number within
// the count whose definition is null hides its button and leaves a gap, since positions are set at
// load and don't close up.
void UpdateHeadBox() {
  const int count = std::min(DefMgr->getHeadIconNum(), HEAD_MAX_NUM);
  Ui("HeadBoxPlane")->SetSize(kPlaneWidth, kList.of(RowsOf(count, kColumns)));
  for (int number = 1; number <= HEAD_MAX_NUM; ++number) {
    const HeadIconDef* head = number <= count ? DefMgr->getHeadIconDef(number) : nullptr;
    Frame* button = Ui("Head", number);
    button->SetShown(head != nullptr);
    button->SetClientID(head ? number : 0);
    if (head) SetHeadIcon(Ui(button, "Icon"), head->IconID);
  }
}

// The marked button isn't remembered anywhere, so all of them are cleared.
void ClearHeadBtnChecked() {
  for (int number = 1; number <= HEAD_MAX_NUM; ++number) Ui("Head", number, "BottomHightlightBkg")->Hide();
}

// A number without a definition leaves the card as it was.
void UpdateHeadInfo(int number) {
  const HeadIconDef* head = DefMgr->getHeadIconDef(number);
  if (!head) return;
  const NameColor* color = FindRow(t_Color, &NameColor::rarity, head->Color);
  SetHeadIcon(Card("HeadIcon"), head->IconID);
  Card("HeadName")->SetText(head->Name, color ? color->color : kWhite);
  Card("DescRich")->SetText(head->Desc, kWhite);
  Card("SeriesRich")->SetText(head->SeriesName, kWhite);
}

void AccountInfoFrame_OnLoad() {
  for (int i = 0; i < HEAD_MAX_NUM; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    Ui("Head", i + 1)
        ->SetPoint(Anchor::Center, Ui("HeadBoxPlane"), Anchor::TopLeft, kFirstCenterX + column * kColumnPitch,
                   kFirstCenterY + row * kRowPitch);
  }
}

void AccountInfoFrame_OnShow() { OpenTab(kSummaryTab); }

void AccountInfoFrame_OnHide(Frame* self) { ShowReplacedPage(self); }

void AccountInfoFrameCloseBtn_OnClick() { Hide("AccountInfoFrame"); }

void AccountInfoFrameSundryInfoBtn_OnClick() {
  // A tap on the tab that is already open does nothing, so its page isn't switched again.
  if (!IsShown(kSummaryTab.page)) OpenTab(kSummaryTab);
}

void AccountInfoFrameHeadInfoBtn_OnClick() {
  if (!IsShown(kHeadTab.page)) OpenTab(kHeadTab);
}

void AccountInfoFrameSundry_OnShow(Frame* self) {
  // `done` is the finished part of all achievements, counted by two different managers.
  const double done = Share(AccountManager->getAchievementFinishNum(), AchievementMgr->getAchievementSize());
  Ui(self, "ActiveBtnLV")->SetText("LV9");
  Ui(self, "AchievementBtnPoint")->SetText(AccountManager->getAchievementPoints());
  Ui(self, "AchievementBtnPercent")->SetText(PercentText(done));
  Ui(self, "ExtremityBtnPoint")
      ->SetText(fmt::format("{}分", AccountManager->getAccountData()->getOWHighestScore()));
  Ui(self, "LikeBtnNum")->SetText(AccountManager->getCredit());
  Ui(self, "FlowerBtnNum")->SetText(AccountManager->getFlower());
}

void AccountInfoFrameHead_OnShow() { UpdateHeadBox(); }

void HeadBtnTemplate_OnClick(Frame* self) {
  if (self->GetClientID() <= 0) return;
  ClearHeadBtnChecked();
  Ui(self, "BottomHightlightBkg")->Show();
  // The card has to be open before it is filled, because its show handler writes stand-by texts
  // that would overwrite the head's own. A card that is already open skips that step.
  if (!IsShown("AccountInfoFrameHeadInfo")) Show("AccountInfoFrameHeadInfo");
  UpdateHeadInfo(self->GetClientID());
}

// `UpdateHeadInfo` replaces both texts right after a tap, unless it finds no definition for the
// head.
void AccountInfoFrameHeadInfo_OnShow() {
  Card("DescRich")->SetText("这个头像还没有介绍。", kWhite);
  Card("SeriesRich")->SetText("2017年春节特定（5/6）", kWhite);
}

}  // namespace

void RegisterAccountInfo(Registry& registry) {
  VORN_BIND(registry, AccountInfoFrame_OnLoad);
  VORN_BIND(registry, AccountInfoFrame_OnShow);
  VORN_BIND(registry, AccountInfoFrame_OnHide);
  VORN_BIND(registry, AccountInfoFrameCloseBtn_OnClick);
  VORN_BIND(registry, AccountInfoFrameSundryInfoBtn_OnClick);
  VORN_BIND(registry, AccountInfoFrameHeadInfoBtn_OnClick);
  VORN_BIND(registry, AccountInfoFrameSundry_OnShow);
  VORN_BIND(registry, AccountInfoFrameHead_OnShow);
  VORN_BIND(registry, HeadBtnTemplate_OnClick);
  VORN_BIND(registry, AccountInfoFrameHeadInfo_OnShow);
  VORN_BIND_NOTHING(registry, AccountInfoFrameHeadInfoUseBtn_OnClick);
  VORN_BIND_NOTHING(registry, AccountInfoFrameHeadInfoUnLockBtn_OnClick);
}

}  // namespace vorn::mobile
