// The lobby's page of shared worlds: its list modes, their requests and the events that answer them.
#include "ui/mobile/menu/shared_worlds/browser.h"

#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/shared_worlds/filters.h"
#include "ui/mobile/menu/shared_worlds/share_lists.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

constexpr StringId kMainListFailed{23};
constexpr StringId kFollowedListFailed{24};
constexpr StringId kFirstVisitHint{86};
constexpr StringId kFollowedListRefused{162};
constexpr StringId kFollowedTitle{174};
constexpr StringId kNoAccountNumber{175};
constexpr StringId kMySharesTitle{176};
constexpr StringId kMySharesFailed{188};
constexpr StringId kSearchFailed{189};

constexpr double kHintBubbleY = 100;

constexpr std::string_view kMainListControls[] = {"LobbyFrameMoreGameRankBtn", "LobbyFrameMoreGameTypeBtn",
                                                  "LobbyFrameMoreGameAttentionBtn",
                                                  "LobbyFrameMoreGameMyShareBtn", "LobbyFrameMoreGameSearch"};

struct State {
  bool IsBackList = false;  // the main list's controls return with the next answer
} state;

Frame* Title() { return Ui("LobbyFrameMoreGameTitle"); }

// An empty title stands for the main list: it shows that list's controls and hides the back
// button, and any other title does the reverse. LobbyFrameMoreGame_OnShow reads the title back to
// learn the mode, so the text is state and not just decoration.
void SetMode(std::string_view title) {
  for (const std::string_view control : kMainListControls) Ui(control)->SetShown(title.empty());
  Ui("LobbyFrameMoreGameBackListBtn")->SetShown(!title.empty());
  Title()->SetText(title);
}

bool RequestMainList() {
  // RankFlag counts from 1 and WorldOrder from 0, so a RankFlag of 1 asks for order 0.
  if (!AccountManager->requestWatchOWList(WorldOrder{browser.RankFlag - 1}, labels.DownArchiveType))
    return false;
  // Noted only once the host has accepted. After a refusal the purpose still belongs to the
  // request that was under way before.
  browser.WatchUinType = WatchPurpose::MainList;
  return true;
}

// The old rows stay until the answer comes.
bool RequestWorldsOf(Uin author, WatchPurpose purpose) {
  if (!AccountManager->requestWatchOWList(WorldOrder::Default, GameLabel::None, author)) return false;
  const bool mine = purpose == WatchPurpose::MyShares;
  // Search results share the main list's rows; only the player's own shares have a list of their
  // own.
  RewindShareList(mine ? ShareList::Mine : ShareList::Main);
  browser.WatchUinType = purpose;
  SetMode(Str(mine ? kMySharesTitle : kSearchTitle));
  UpdateWatchOw();
  Show("LoadLoopFrame");
  return true;
}

void MoreGameSoloBtn_OnClick() {
  Hide("LobbyFrameMoreGame");
  Show("LobbyFrameArchiveFrame");
}

void LobbyFrameMoreGame_OnLoad(Frame* self) {
  RegisterEvents(self, GIE_OWWATCH_RESULT, GE_WATCHBUDDY_SUCCESS, GIE_ATTENTION_OWWATCH_RESULT,
                 GE_WORLDLIST_CHANGE);
}

void LobbyFrameMoreGame_OnShow() {
  ShowFunctionsBarWith("LobbyFrame");
  // Without a usable network the page gives way at once to the player's own worlds.
  if (!CanUseNet()) return MoreGameSoloBtn_OnClick();
  const bool onMainList = Title()->GetText().empty();
  state.IsBackList = !onMainList;  // or the main list would arrive under another list's title
  PaintFilterButtons();
  RebuildCurrentShareList();  // the rows may be another list's or another account's, and no answer may come
  if (RequestMainList()) Show("LoadLoopFrame");
  // The hint points at the main list's page, so it waits for a visit in that mode. Its flag is set
  // as soon as it is shown, and it doesn't come twice.
  if (!onMainList || HasGuideFlag(guide_flag::kMoreGame)) return;
  Show("LobbyNovice");
  ShowGuideBubble(kHintBubbleY, kFirstVisitHint);
  SetGuideFlag(guide_flag::kMoreGame);
}

void LobbyFrameMoreGame_OnHide() { Hide("GongNengFrame", "ArchiveInfoFrame"); }

constexpr StringId FailureOf(WatchPurpose purpose) {
  if (purpose == WatchPurpose::Search) return kSearchFailed;
  return purpose == WatchPurpose::MyShares ? kMySharesFailed : kMainListFailed;
}

// Search, own shares and the main list are all answered by the same event, and only the purpose
// noted with the request tells them apart. It is taken before the result is looked at, so a
// failure resets it too. A result that is neither failed nor arrived just ends the waiting.
void OnWatchedList(int result) {
  Hide("LoadLoopFrame", "ArchiveInfoFrame");
  const WatchPurpose purpose = std::exchange(browser.WatchUinType, WatchPurpose::MainList);
  if (result == kListFailed) {
    ShowGameTips(FailureOf(purpose));
    UpdateWatchOw();
  } else if (result == kListArrived) {
    if (purpose == WatchPurpose::MyShares) return UpdateMyShareOWorld();
    // The purpose is tested first, so that the answer to a search doesn't use up IsBackList. Only
    // the main list's own answer brings its controls back.
    if (purpose == WatchPurpose::MainList && std::exchange(state.IsBackList, false)) ShowMainListControls();
    UpdateWatchOw();
  }
}

void OnFollowedList(int result) {
  Hide("LoadLoopFrame");
  if (result == kListFailed) {
    ShowGameTips(kFollowedListFailed);
  } else if (result == kListArrived) {
    // The title changes with the answer and not with the request, so after a failure the list in
    // view keeps its own title.
    SetMode(Str(kFollowedTitle));
    UpdateAttentionWatchOw();
  }
}

void LobbyFrameMoreGame_OnEvent(Frame* self, EventId event) {
  if (event == GIE_OWWATCH_RESULT) OnWatchedList(CurEventBody().owresult.result);
  if (event == GIE_ATTENTION_OWWATCH_RESULT) OnFollowedList(CurEventBody().attentionresult.result);
  // A hidden page can skip this, because showing it rebuilds the list anyway.
  if (event == GE_WORLDLIST_CHANGE && self->IsShown()) RebuildCurrentShareList();
}

void MoreGameSearchEdit_OnFocusLost(Frame* self) {
  if (!self->IsShown()) return;  // the page was closed while the player typed
  const std::optional<Uin> author = ParseUin(self->GetText());
  if (!author) return ShowGameTips(kNoAccountNumber);
  // After a refusal the number stays in the box, so the player needn't type it again.
  if (!CanUseNet() || !RequestWorldsOf(*author, WatchPurpose::Search)) return;
  self->Clear();
  Hide("ArchiveInfoFrame");
}

void MoreGameMyShareBtn_OnClick() {
  if (!CanUseNet()) return;
  Hide("ArchiveInfoFrame");
  // The same request as a search, with the player's own account as the author. The purpose makes
  // the difference: it selects the title, the list and the message for a failure.
  RequestWorldsOf(AccountManager->getUin(), WatchPurpose::MyShares);
}

void MoreGameAttentionBtn_OnClick() {
  if (!CanUseNet()) return;
  AccountManager->clearAttentionOW();
  if (!AccountManager->requestWatchAttention()) return ShowGameTips(kFollowedListRefused);
  // Rewound only after the host has accepted, so a refusal doesn't move the player to another
  // list.
  RewindShareList(ShareList::Followed);
  Show("LoadLoopFrame");
  Hide("ArchiveInfoFrame");
}

void MoreGameBackListBtn_OnClick() {
  if (!RequestMainList()) return;
  RewindShareList(ShareList::Main);
  // The controls don't return yet: OnWatchedList shows them when the main list arrives. Until then
  // the old title and the back button stay.
  state.IsBackList = true;
  Show("LoadLoopFrame");
}

// The button at the end of a long list.
void MoreGameSearchBtn_OnClick() {
  // The loading sign doubles as a lock: while it is shown, another press sends nothing.
  if (IsShown("LoadLoopFrame")) return;
  if (CurrentShareList() != ShareList::Followed) {
    RequestMainList();
  } else if (AccountManager->requestWatchAttention()) {
    Show("LoadLoopFrame");
  } else {
    ShowGameTips(kFollowedListFailed);
  }
}

}  // namespace

void ShowMainListControls() { SetMode(""); }

void MoreGameWatchOWLis() {
  // A new order or label makes the old scroll position meaningless, so the list starts from its
  // top even if the request is then refused.
  RewindShareList(ShareList::Main);
  if (RequestMainList()) Show("LoadLoopFrame");
}

void RegisterBrowser(Registry& registry) {
  state = {};
  // The order goes back to RankFlag 1 and the purpose to the main list, along with this file's own
  // state.
  browser = {};
  VORN_BIND(registry, LobbyFrameMoreGame_OnLoad);
  VORN_BIND(registry, LobbyFrameMoreGame_OnShow);
  VORN_BIND(registry, LobbyFrameMoreGame_OnHide);
  VORN_BIND(registry, LobbyFrameMoreGame_OnEvent);
  VORN_BIND(registry, MoreGameSoloBtn_OnClick);
  VORN_BIND(registry, MoreGameSearchEdit_OnFocusLost);
  VORN_BIND(registry, MoreGameMyShareBtn_OnClick);
  VORN_BIND(registry, MoreGameAttentionBtn_OnClick);
  VORN_BIND(registry, MoreGameBackListBtn_OnClick);
  VORN_BIND(registry, MoreGameSearchBtn_OnClick);
}

}  // namespace vorn::mobile
