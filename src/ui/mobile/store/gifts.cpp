// The gift and VIP screens. Their contents are fixed, and no other screen leads to them.
#include <fmt/core.h>

#include <algorithm>

#include "host/registry.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr int VIP_GIFT_MAX_NUM = 30;
constexpr int LOGIN_GIFT_MAX_NUM = 31;
// Only the number of gifts is given. It decides how many boxes show and whether the tips do.
constexpr int kVipGifts = 6;
constexpr int kLoginsThisMonth = 1;

constexpr int kColumns = 5;
constexpr int kFewestRows = 2;
constexpr int kGridLeft = 55, kGridTop = 40;
constexpr int kColumnPitch = 145, kRowPitch = 160;
constexpr int kPlaneWidth = 815;

// A scroll box has the name with which those of its gift boxes begin.
struct Grid {
  std::string_view box;
  int boxCount;
};

constexpr Grid kLoginGrid{"LoginGiftBox", LOGIN_GIFT_MAX_NUM};
constexpr Grid kVipGrid{"VipGiftBox", VIP_GIFT_MAX_NUM};

// Boxes are numbered from 1 but placed from 0. Box 8 has i = 7, so it goes to row 1, column 2, at
// 55 + 2 * 145 = 345 across and 40 + 160 = 200 down.
void PlaceBoxes(const Grid& grid) {
  for (int i = 0; i < grid.boxCount; ++i) {
    const int row = i / kColumns;
    PlaceAt(Ui(grid.box, i + 1), Ui(grid.box, "Plane"), kGridLeft + i % kColumns * kColumnPitch,
            kGridTop + row * kRowPitch);
  }
}

// Empty boxes fill up the first rows, unless there is no gift at all.
void ShowGifts(const Grid& grid, int gifts) {
  // Six gifts need two rows, which makes the plane 40 + 2 * 160 = 360 high. A single gift gets the
  // same height, because of the minimum.
  const int rows = std::max(RowsOf(gifts, kColumns), kFewestRows);
  Ui(grid.box)->resetOffsetPos();
  Ui(grid.box, "Plane")->SetSize(kPlaneWidth, kGridTop + rows * kRowPitch);
  // With 6 gifts boxes 1 to 10 show and the rest hide; with none, all of them hide. Every box is
  // set each time, so nothing remains from an earlier call.
  for (int i = 1; i <= grid.boxCount; ++i)
    Ui(grid.box, i)->SetShown(gifts > 0 && i <= std::max(gifts, kFewestRows * kColumns));
}

// Both tabs are set, so the one chosen before loses its look.
void ChooseTab(std::string_view chosen) {
  for (const std::string_view tab : {"GiftFrameLoginRewardBtn", "GiftFrameVipRewardBtn"}) {
    ShowTabFace(Ui(tab), tab == chosen);
  }
}

// The pages' own show handlers mark the tab and fill the grid, so turning the page is all a caller
// has to do.
void TurnPage(std::string_view from, std::string_view to) {
  Hide(from);
  Show(to);
}

// The places never change, so they are set once here and ShowGifts only switches boxes on and off.
void GiftFrame_OnLoad() {
  PlaceBoxes(kVipGrid);
  PlaceBoxes(kLoginGrid);
}

void GiftFrame_OnShow() { TurnPage("GiftFrameLogin", "GiftFrameVip"); }

void GiftFrameCloseBtn_OnClick() { Hide("GiftFrame"); }

void GiftLoginRewardBtn_OnClick() {
  // A tap on the open tab does nothing, which also keeps the grid scrolled where it was.
  if (!IsShown("GiftFrameLogin")) TurnPage("GiftFrameVip", "GiftFrameLogin");
}

void GiftVipRewardBtn_OnClick() {
  if (!IsShown("GiftFrameVip")) TurnPage("GiftFrameLogin", "GiftFrameVip");
}

void GiftFrameLogin_OnShow() {
  ChooseTab("GiftFrameLoginRewardBtn");
  // The colour code before the braces applies to the number, and #n ends it.
  Ui("GiftFrameLoginDesc")->SetText(fmt::format("本月累积登录#cf0bc1f{}#n次", kLoginsThisMonth), kWhite);
  ShowGifts(kLoginGrid, LOGIN_GIFT_MAX_NUM);
}

void GiftFrameVip_OnShow() {
  ChooseTab("GiftFrameVipRewardBtn");
  // The tips take the place of the grid, which ShowGifts leaves without boxes when there are no
  // gifts.
  Ui("GiftFrameVipTips")->SetShown(kVipGifts <= 0);
  ShowGifts(kVipGrid, kVipGifts);
}

void VipFrameCloseBtn_OnClick() { Hide("VipFrame"); }

}  // namespace

void RegisterGifts(Registry& registry) {
  VORN_BIND(registry, GiftFrame_OnLoad);
  VORN_BIND(registry, GiftFrame_OnShow);
  VORN_BIND(registry, GiftFrameCloseBtn_OnClick);
  VORN_BIND(registry, GiftLoginRewardBtn_OnClick);
  VORN_BIND(registry, GiftVipRewardBtn_OnClick);
  VORN_BIND(registry, GiftFrameLogin_OnShow);
  VORN_BIND(registry, GiftFrameVip_OnShow);
  VORN_BIND_NOTHING(registry, LoginGift_OnClick);
  VORN_BIND_NOTHING(registry, VipGrid_OnClick);
  VORN_BIND_NOTHING(registry, VipFrame_OnLoad);
  VORN_BIND_NOTHING(registry, VipFrame_OnShow);
  VORN_BIND(registry, VipFrameCloseBtn_OnClick);
}

}  // namespace vorn::mobile
