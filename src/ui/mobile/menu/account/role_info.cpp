// The lobby's page about the account: its figures, and a carousel of the worlds that it shares.
#include <fmt/core.h>

#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/menu/carousel.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Shows the account's figures next to a carousel of the worlds it shares with everybody. Each
// showing copies those worlds into `state`, and the arrows, the remark box and the save button
// then work on the copies through a position that counts from 1. With no shared world, a single
// long button takes the carousel's place and leads to sharing or creating one. The remark being
// edited is kept in `state` as well, apart from the copy, until it is saved.
constexpr StringId kCreateHint{85};
constexpr double kHintBubbleY = 65;

// The parts that come and go as one. The arrows aren't among them, because they also depend on the
// position.
constexpr std::string_view kCarousel[] = {"MapBkg",  "RemarkBkg",  "GameModel",     "HeadIcon",
                                          "Time",    "PraiseFont", "MapPraiseIcon", "MapPraiseNum",
                                          "MapName", "Remark",     "Edit",          "ModificationBtn"};

struct State {
  std::vector<WorldDesc> t_shareMapInfo;  // as they were when the page was shown
  int CurShowShareMapIndex = -1;          // from 1
  std::string LobbyFrameRoleInfoEditText;
  Bounce bounce;
} state;

Frame* Part(std::string_view suffix) { return Ui("LobbyFrameRoleInfo", suffix); }

bool HasAnyWorld() { return AccountManager->getMyWorldList()->getNumWorld() > 0; }

// The pointer leads into the table and is good only until that is rebuilt. Callers have to expect
// null, as for the starting position of -1.
WorldDesc* Entry(int index) { return NthOf(state.t_shareMapInfo, index); }

void UpdateShareMapInfoTable() {
  state.t_shareMapInfo.clear();
  WorldList* worlds = AccountManager->getMyWorldList();
  for (int position = 0; position < worlds->getNumWorld(); ++position) {
    // A position without a description is skipped. Because the world is copied, a change made
    // elsewhere appears only when the page is next shown.
    const WorldDesc* world = worlds->getWorldDesc(position);
    if (world && world->open == Sharing::Everybody) state.t_shareMapInfo.push_back(*world);
  }
}

void SetSharpMapShowState(bool carousel) {
  for (const std::string_view suffix : kCarousel) Part(suffix)->SetShown(carousel);
  Part("LongBtn")->SetShown(!carousel);
  if (carousel) return;
  // The arrows are hidden here because `UpdateShareMap`, which otherwise sets them, isn't called
  // for an empty table.
  Part("LeftArrowBtn")->Hide();
  Part("RightArrowBtn")->Hide();
  Part("LongBtnName")->SetText(HasAnyWorld() ? "快快分享你的地图吧" : "快快创建你的地图吧");
}

// A type that is neither survival nor creative gets an empty name, and the carousel then shows
// just the colon and the date.
std::string_view TypeName(WorldType type) {
  if (type == WorldType::Survival) return "世界探索";
  return IsCreativeType(type) ? "创造世界" : "";
}

// The raw text is kept for editing and saving, and only the label gets the `LiteralText` form. The
// prompt in the box appears only while there is no remark.
void SetRemark(std::string_view text) {
  state.LobbyFrameRoleInfoEditText = text;
  Part("Remark")->SetText(LiteralText(text), kWhite);
  Part("Edit")->SetDefaultText(text.empty() ? "输入地图备注" : "");
}

void UpdateShareMap(int index) {
  state.CurShowShareMapIndex = index;
  ShowCarouselArrows(Ui("LobbyFrameRoleInfo"), index, static_cast<int>(state.t_shareMapInfo.size()));
  const WorldDesc* world = Entry(index);
  Part("GameModel")->SetShown(world != nullptr);
  Part("HeadIcon")->SetShown(world != nullptr);
  Part("MapPraiseNum")->SetText(world ? world->credit : 0);
  // Without a world, the name and time are emptied and the remark is left alone.
  if (!world) {
    Part("Time")->Clear();
    return Part("MapName")->Clear();
  }
  SetWorldTypeIcon(Part("GameModel"), world->worldtype);
  Part("MapName")->SetText(LiteralText(world->worldname), kCarouselNameColor);
  Part("HeadIcon")->SetTextureHuires(AccountManager->getRoleIcon(world->createdata.rolemodel));
  Part("Time")->SetText(
      fmt::format("{}：{}", TypeName(world->worldtype), DateOrTimeText(world->logintime, Platform->now())));
  // Replaces the edited text with this world's remark, so typing that wasn't saved is lost on a
  // change of world.
  SetRemark(world->memo);
}

void UpdateRoleInfo() {
  // One share feeds both the percentage and the bar, so the two agree.
  const double done = Share(AccountManager->getAchievementFinishNum(), DefMgr->getAchievementDefNum());
  Part("AchiProgressBarAchiPoint")->SetText(AccountManager->getAchievementPoints());
  Part("AchiPercent")->SetText(PercentText(done));
  Part("AchiProgressBar")->SetValue(done);
  Part("ExtremityPoint")->SetText(AccountManager->getAccountData()->getOWHighestScore());
  Part("FlowerFont")->SetText(AccountManager->getFlower());
  Part("PraiseNum")->SetText(AccountManager->getCredit());
}

void LobbyFrameRoleInfo_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

// The table comes first, since it decides between carousel and long button. `UpdateShareMap` has
// to follow `SetSharpMapShowState`, which shows every carousel part, because it then adjusts some
// of them to the world.
void LobbyFrameRoleInfo_OnShow() {
  ShowFunctionsBarWith("LobbyFrame");
  UpdateShareMapInfoTable();
  SetSharpMapShowState(!state.t_shareMapInfo.empty());
  if (!state.t_shareMapInfo.empty()) UpdateShareMap(1);
  UpdateRoleInfo();
  // The host serves no activity level: the yellow value stays empty.
  Part("ActiveLevel")->SetText("活跃等级:#cffff00#n", kWhite);

  // The arrow, the blink and the bubble return at each showing until the guide flag for creating a
  // world is set.
  const bool hint = !HasGuideFlag(guide_flag::kCreateWorld);
  Part("Arrow")->SetShown(hint);
  Part("LongBtnBlink")->SetShown(hint);
  if (!hint) return;
  Show("LobbyNovice");
  ShowGuideBubble(kHintBubbleY, kCreateHint);
}

void LobbyFrameRoleInfo_OnHide(Frame* self) {
  Hide("GongNengFrame");
  ShowReplacedPage(self);
}

void LobbyFrameRoleInfo_OnUpdate(Frame* self) { BounceCarouselArrows(self, state.bounce); }

// The label is emptied while the box shows the same text, so that it doesn't appear twice.
void LobbyFrameRoleInfoEdit_OnFocusGained(Frame* self) {
  self->SetText(state.LobbyFrameRoleInfoEditText);
  Part("Remark")->Clear();
}

// The text has to be read before the box is cleared; from then on the label shows it.
void LobbyFrameRoleInfoEdit_OnFocusLost(Frame* self) {
  SetRemark(self->GetText());
  self->Clear();
}

// If the request is refused, the copy keeps its old remark. If it is accepted, the copy has to
// change too, because paging away and back reads the remark from there.
void LobbyFrameRoleInfoModificationBtn_OnClick() {
  WorldDesc* world = Entry(state.CurShowShareMapIndex);
  if (!world || !AccountManager->requestMemoOWorld(world->worldid, state.LobbyFrameRoleInfoEditText)) return;
  world->memo = state.LobbyFrameRoleInfoEditText;
  AccountManager->updateWorld();
}

// The position isn't checked here; a position without an entry is handled in `UpdateShareMap`.
void LobbyFrameRoleInfoLeftArrowBtn_OnClick() { UpdateShareMap(state.CurShowShareMapIndex - 1); }

void LobbyFrameRoleInfoRightArrowBtn_OnClick() { UpdateShareMap(state.CurShowShareMapIndex + 1); }

void RoleInfoCloseBtn_OnClick() { Hide("LobbyFrameRoleInfo"); }

// An account with worlds goes to their list to share one. Without any, this page closes before the
// creation of a world begins.
void RoleInfoLongBtn_OnClick() {
  if (HasAnyWorld()) return ShowArchivePage();
  Hide("LobbyFrameRoleInfo");
  LobbyFrameCreateNewWorldBtn_OnClick();
}

// Opens the panel in place of whichever of the two pages is showing, and notes that page's name on
// the panel before it shows. If neither is showing, as when the panel itself has replaced one, the
// button closes the panel.
void LobbyFrameHeadBtn_OnClick() {
  Frame* panel = Ui("LobbyFrameRoleInfo");
  for (const std::string_view page : {"LobbyFrameArchiveFrame", "LobbyFrameMoreGame"}) {
    if (!IsShown(page)) continue;
    Hide(page, "LoadLoopFrame");
    panel->SetClientString(page);
    return panel->Show();
  }
  panel->Hide();
}

void LobbyFrameBackBtn_OnClick() { ShowArchivePage(); }

}  // namespace

void RegisterRoleInfo(Registry& registry) {
  // Drops the copied worlds and the edited remark of an earlier registration.
  state = {};
  VORN_BIND(registry, LobbyFrameRoleInfo_OnLoad);
  VORN_BIND(registry, LobbyFrameRoleInfo_OnShow);
  VORN_BIND(registry, LobbyFrameRoleInfo_OnHide);
  VORN_BIND(registry, LobbyFrameRoleInfo_OnUpdate);
  VORN_BIND(registry, LobbyFrameRoleInfoEdit_OnFocusGained);
  VORN_BIND(registry, LobbyFrameRoleInfoEdit_OnFocusLost);
  VORN_BIND(registry, LobbyFrameRoleInfoModificationBtn_OnClick);
  VORN_BIND(registry, LobbyFrameRoleInfoLeftArrowBtn_OnClick);
  VORN_BIND(registry, LobbyFrameRoleInfoRightArrowBtn_OnClick);
  VORN_BIND_NOTHING(registry, LobbyFrameRoleInfoAchievementBtn_OnClick);
  VORN_BIND(registry, RoleInfoCloseBtn_OnClick);
  VORN_BIND(registry, RoleInfoLongBtn_OnClick);
  VORN_BIND(registry, LobbyFrameHeadBtn_OnClick);
  VORN_BIND(registry, LobbyFrameBackBtn_OnClick);
}

}  // namespace vorn::mobile
