/*
 * Lets the player choose the order and the label of the browser's main list. The order is picked
 * in a frame of this page and kept in browser.RankFlag; the label is picked in the common type
 * picker and kept in labels.DownArchiveType. A change of either repaints the page's two buttons
 * and then calls MoreGameWatchOWLis, so the buttons show the new choice before the list answers
 * it.
 */
#include "ui/mobile/menu/shared_worlds/filters.h"

#include <array>

#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/shared_worlds/browser.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// In the order of `WorldOrder`.
constexpr std::array t_RankFilterBtnName = {StringId{190}, StringId{191}, StringId{192}, StringId{193},
                                            StringId{194}};

// The three-way type frame, which nothing opens, always marks its first choice.
constexpr int kTypeChoices = 3;
constexpr int TypeFlag = 1;

// Ranks count from 1 and the table from 0: rank 1 gives string 190, rank 5 gives 194. Nothing
// checks the range here, so a caller must pass 1 to 5.
std::string RankName(int rank) { return Str(t_RankFilterBtnName[rank - 1]); }

void MoreGameRankBtn_OnClick() { Show("MoreGameRankFrame"); }

// The mark is worked out anew at each opening, by comparing each button's client id with the rank
// in force.
void MoreGameRankFrame_OnShow() {
  for (int rank = 1; rank <= std::ssize(t_RankFilterBtnName); ++rank) {
    const Frame* button = Ui("MoreGameRankFrameFilter", rank);
    Ui(button, "Name")->SetText(RankName(rank));
    Ui(button, "Checked")->SetShown(button->GetClientID() == browser.RankFlag);
  }
}

void MoreGameRankFilterBtn_OnClick(Frame* self) {
  if (!CanUseNet()) return;
  const std::optional<int> rank = LayoutId(self, 1, std::ssize(t_RankFilterBtnName));
  // A button without a valid id, or the rank already in force, only closes the frame and asks for
  // no new list.
  if (rank && *rank != browser.RankFlag) {
    browser.RankFlag = *rank;
    PaintFilterButtons();
    MoreGameWatchOWLis();
  }
  Hide("MoreGameRankFrame");
}

void MoreGameRankFrameCloseBtn_OnClick() { Hide("MoreGameRankFrame"); }

void MoreGameTypeBtn_OnClick() { Show("ArchiveTypeFrame"); }

void MoreGameTypeFrame_OnShow() {
  for (int choice = 1; choice <= kTypeChoices; ++choice) {
    const Frame* button = Ui("MoreGameTypeFrameFilterBtn", choice);
    Ui(button, "Tick")->SetShown(button->GetClientID() == TypeFlag);
  }
}

void MoreGameTypeFrame_OnClick() {
  Hide("MoreGameTypeFrame");
  Ui("LobbyFrameMoreGameTypeBtn")->DisChecked();
}

}  // namespace

void PaintFilterButtons() {
  SetRoomTag(Ui("LobbyFrameMoreGameTypeBtnIcon"), Ui("LobbyFrameMoreGameTypeBtnText"),
             labels.DownArchiveType);
  Ui("LobbyFrameMoreGameRankBtnName")->SetText(RankName(browser.RankFlag));
}

void RegisterBrowserFilters(Registry& registry) {
  VORN_BIND(registry, MoreGameRankBtn_OnClick);
  VORN_BIND(registry, MoreGameRankFrame_OnShow);
  VORN_BIND(registry, MoreGameRankFilterBtn_OnClick);
  VORN_BIND(registry, MoreGameRankFrameCloseBtn_OnClick);
  VORN_BIND(registry, MoreGameTypeBtn_OnClick);
  VORN_BIND(registry, MoreGameTypeFrame_OnShow);
  VORN_BIND(registry, MoreGameTypeFrame_OnClick);
  // The picker gets the label's address, so PaintFilterButtons reads the same variable that the
  // picker was given.
  OnPickLabel(LabelUse::SharedWorldFilter, {.screen = "LobbyFrameMoreGame",
                                            .label = &labels.DownArchiveType,
                                            .repaint = PaintFilterButtons,
                                            .picked = MoreGameWatchOWLis});
}

}  // namespace vorn::mobile
