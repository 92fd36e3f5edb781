// The home garden: a plant and its fruits. The host serves only the plant's actor, so its level, state,
// fruits and helpers, and the count of beans, are fixed.
#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/home_chest_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

constexpr StringId kPlantThrives{200};
constexpr std::string_view kWateringList =
    "清晨，露水滋润了果树\n上午，蜜蜂来采过蜜\n中午，晒足了太阳\n傍晚，下了一场小雨";

constexpr int kPlantBodyLevel = 1;
// Binding, attaching, scaling, animating and detaching must all name this same slot, or they would
// address different actors.
constexpr int kPlantSlot = 1;
constexpr int kPlantAnchor = 4;
constexpr int kSwayAnimation = 100200;
constexpr int kTouchedAnimation = 100202;

constexpr double kExperience = 50, kExperienceOfLevel = 100;
constexpr double kLevelBarWidth = 193, kLevelBarHeight = 37;

constexpr int kMostFruits = 5;
// Decides both how many fruits show and which row of `t_FruitPositon` applies. It must stay
// between 2 and 5, because the table has no row for other counts.
constexpr int kRipeFruits = 2;
constexpr double kCardCornerWidth = 38;

// How far from the middle of the row its first fruit lies.
struct FruitOffset {
  int fruits;
  double x;
};

constexpr FruitOffset t_FruitPositon[] = {{2, -100}, {3, -194}, {4, -285}, {5, -375}};

// A bubble's tail points at the plant, which leaves its icon a little off the centre.
struct Marker {
  double angle;
  double iconX, iconY;
};

constexpr Marker kMarkers[] = {{144, 2, 3}, {-106, -4, 1}, {-26, -2, -4}, {16, 1, -4}};

Frame* Part(std::string_view suffix) { return Ui("HomeChestFrame", suffix); }

Frame* Fruit(int number) { return Ui("HomeChestFrameFruit", number); }

// Without a plant from the host the view stays as it is. Otherwise the slot is bound to its
// anchor, the actor is attached, and then scale and animation are set for that slot. This runs on
// every show, since hiding the screen detaches the plant.
void PlantInView() {
  ModelActor* plant = HomeChestMgr->getPlantBody(kPlantBodyLevel);
  if (!plant) return;
  Frame* view = Part("PlantView");
  view->bindActorToAnchor(kPlantAnchor, kPlantSlot);
  plant->attachUIModelView(view, kPlantSlot);
  view->setActorScale(kNaturalScale, kPlantSlot);
  view->playActorAnim(kSwayAnimation, kPlantSlot);
}

void InitHomeChestInfo() {
  // A fruit's card left open on an earlier visit is closed before the rest is filled in.
  Part("FruitInfo")->Hide();
  SetMyHeadIcon(Part("RoleInfoHeadBtnIcon"));
  Part("RoleInfoName")->SetText(ShownNickname());
  Part("RoleInfoUin")->SetText("翡洛号：" + GetMyUin());
  Part("VornBeanFont")->SetText("123456");
  Part("VornCoinFont")->SetText(AccountManager->getAccountData()->getVornCoin());
  Part("LevelFont")->SetText("Lv4");
  // With 50 of 100 points the bar is 193 * 50 / 100 = 96.5 wide.
  Part("LevelProcess")->SetSize(kLevelBarWidth * kExperience / kExperienceOfLevel, kLevelBarHeight);
  Part("PlantInfoContentStateIcon")->SetTexture("ui/garden/thriving.png");
  Part("PlantInfoContentStateRich")->SetText(Str(kPlantThrives), kWhite);
  Part("PlantInfoContentWateringRich")->SetText(kWateringList, kYellow);
  PlantInView();
}

void UpdateFruitPosition() {
  // Two fruits select the row {2, -100}, so the first fruit goes 100 to the left of the row's
  // middle. The result is used without a null check and relies on the table having that count.
  const FruitOffset* offset = FindRow(t_FruitPositon, &FruitOffset::fruits, kRipeFruits);
  Fruit(1)->SetPoint(Anchor::Top, Part("Fruit"), Anchor::Top, offset->x, 0);
}

void UpdateOneFruit(Frame* fruit) { Ui(fruit, "Bkg")->SetTexture("FruitBkgTemplate2"); }

// Shows fruits 1 and 2, hides 3 to 5, and gives a background to the shown ones alone.
void UpdateAllFruit() {
  for (int number = 1; number <= kMostFruits; ++number) {
    Fruit(number)->SetShown(number <= kRipeFruits);
    if (number <= kRipeFruits) UpdateOneFruit(Fruit(number));
  }
}

// Picks the arrow that joins the card to the fruit. If the fruit's centre is less than 38 from a
// side of the card, that side's corner arrow shows; otherwise the middle arrow slides under the
// fruit. For a card from 100 to 500, a centre at 120 takes the left arrow, 480 the right one, and
// 300 puts the middle arrow 200 from the card's left edge.
void UpdateFruitInfo(int number) {
  const Frame* card = Part("FruitInfoChenDi");
  const double center = (Fruit(number)->GetRealLeft() + Fruit(number)->GetRealRight()) / 2;
  const bool left = center - card->GetRealLeft() < kCardCornerWidth;
  const bool right = !left && card->GetRealRight() - center < kCardCornerWidth;
  Part("FruitInfoLeftArrow")->SetShown(left);
  Part("FruitInfoRightArrow")->SetShown(right);
  Frame* middle = Part("FruitInfoMidArrow");
  middle->SetShown(!left && !right);
  middle->SetPoint(Anchor::Top, card, Anchor::BottomLeft, center - card->GetRealLeft(), 0);
  Part("FruitInfoGet")->SetText("#cffff00角色道具、装备卡片、头像拼图、道具#n等", kWhite);
}

void HomeChestFrame_OnLoad() {
  AimRoleCamera(Part("PlantView"));
  int number = 0;
  for (const auto& [angle, x, y] : kMarkers) {
    // The frames are numbered from 1 in the order of `kMarkers`, and both icons of a marker share
    // one offset.
    const Frame* marker = Ui("HomeChestFrameInteractive", ++number);
    Ui(marker, "Bkg")->SetAngle(angle);
    for (const char* icon : {"Water", "Worm"})
      Ui(marker, icon)->SetPoint(Anchor::Center, marker, Anchor::Center, x, y);
  }
}

void HomeChestFrame_OnShow() {
  InitHomeChestInfo();
  UpdateFruitPosition();
  UpdateAllFruit();
}

void HomeChestFrame_OnHide() {
  // Asks the host for the plant again instead of keeping a pointer, and detaches it from the view
  // and slot that `PlantInView` used.
  ModelActor* plant = HomeChestMgr->getPlantBody(kPlantBodyLevel);
  if (plant) plant->detachUIModelView(Part("PlantView"), kPlantSlot);
}

void HomeChestFrame_OnMouseUp() {
  Frame* view = Part("PlantView");
  const int slot = view->getActorOnScreenPoint(UIFrameMgr->GetCursorPosX(), UIFrameMgr->GetCursorPosY());
  // A negative slot means that no actor was hit, so a touch beside the plant does nothing.
  if (slot >= 0) view->playActorAnim(kTouchedAnimation, slot);
}

void HomeChestFrameBackBtn_OnClick() {
  Hide("HomeChestFrame");
  Show("LobbyFrame");
}

void HomeChestFrameFriendBtn_OnClick() { Part("Friend")->Show(); }

void PlantInfoSwitchBtn_OnClick() {
  Frame* content = Part("PlantInfoContent");
  content->SetShown(!content->IsShown());
}

void FruitBtnTemplate_OnClick(Frame* self) {
  // The fruits share this handler, so the number comes from the clicked frame. One outside 1 to 5
  // is ignored.
  const std::optional<int> number = LayoutId(self, 1, kMostFruits);
  if (!number) return;
  // The card is shown before `UpdateFruitInfo` measures its edges.
  Part("FruitInfo")->Show();
  UpdateFruitInfo(*number);
}

// A click on the open card closes it.
void HomeChestFrameFruitInfo_OnClick(Frame* self) { self->Hide(); }

}  // namespace

// There is no state to reset: `HomeChestFrame_OnShow` fills the screen afresh each time.
void RegisterGarden(Registry& registry) {
  VORN_BIND(registry, HomeChestFrame_OnLoad);
  VORN_BIND(registry, HomeChestFrame_OnShow);
  VORN_BIND(registry, HomeChestFrame_OnHide);
  VORN_BIND(registry, HomeChestFrame_OnMouseUp);
  VORN_BIND(registry, HomeChestFrameBackBtn_OnClick);
  VORN_BIND_NOTHING(registry, HomeChestFrameVornBean_OnClick);
  VORN_BIND_NOTHING(registry, HomeChestFrameVornCoin_OnClick);
  VORN_BIND(registry, HomeChestFrameFriendBtn_OnClick);
  VORN_BIND(registry, PlantInfoSwitchBtn_OnClick);
  VORN_BIND(registry, FruitBtnTemplate_OnClick);
  VORN_BIND(registry, HomeChestFrameFruitInfo_OnClick);
  VORN_BIND_NOTHING(registry, HomeChestFrameFruitInfoOpenBtn_OnClick);
  VORN_BIND_NOTHING(registry, HomeChestFrameFruitInfoUnLockBtn);
}

}  // namespace vorn::mobile
