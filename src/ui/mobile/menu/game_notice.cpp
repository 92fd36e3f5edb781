// The dialog that announces a new version of the client, or shows the servers' notice.
#include <algorithm>

#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/menu/login.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr StringId kUpdateNow{157};
constexpr StringId kUnderstood{226};
constexpr StringId kNoticeTitle{228};
constexpr StringId kNewVersionTitle{241};  // follows the version

constexpr double kContentWidth = 890;
constexpr ListExtent kLines{.least = 478, .rowsInView = 14, .pitch = 33};

struct State {
  bool IsNotSetUpdateContent = true;
} state;

void ShowDialog(std::string_view title, StringId action, bool closable) {
  Ui("GameUpdateFrameTitle")->SetText(title);
  Ui("GameUpdateFrameUpdateGameBtnText")->SetText(Str(action));
  Ui("GameUpdateFrameCloseBtn")->SetShown(closable);
  Show("GameUpdateFrame");
}

void ShowNotice() { ShowDialog(Str(kNoticeTitle), kUnderstood, /*closable=*/false); }

void ReopenGameNotice() {
  state.IsNotSetUpdateContent = true;
  ShowNotice();
}

void GameUpdateFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_GAME_NOTICE); }

// News of an unknown type looks like a notice, so that it too can be put away.
void GameUpdateFrame_OnEvent() {
  const auto& news = CurEventBody().gameNotice;
  const NoticeType type{news.type};
  if (type == NoticeType::NewVersion) {
    ShowDialog(ClientMgr->clientVersionToStr(news.code) + Str(kNewVersionTitle), kUpdateNow,
               /*closable=*/true);
    return;
  }
  if (type == NoticeType::Notice) ClientMgr->setNoticeCode(news.code);
  ShowNotice();
}

// The text may reach the host after the dialog has opened, so every tick asks until it is there.
void GameUpdateFrame_OnUpdate() {
  if (!state.IsNotSetUpdateContent) return;
  Ui("UpdateContentBox")->resetOffsetPos();
  Frame* content = Ui("UpdateContentBoxContent");
  content->clearHistory();
  content->SetText(ClientMgr->getGameNoticeContent(), kWhite);

  const int lines = content->GetTextLines();
  if (lines == 0) return;
  state.IsNotSetUpdateContent = false;
  Ui("UpdateContentBoxPlane")->SetSize(kContentWidth, kLines.of(lines));
  content->SetSize(kContentWidth, kLines.of(lines));
}

void GameUpdateFrameClose_OnClick() { Hide("GameUpdateFrame"); }

void GameUpdateFrameUpdateGameBtn_OnClick(Frame* self) {
  Hide("GameUpdateFrame");
  const std::string& caption = Ui(self, "Text")->GetText();
  if (Contains(caption, Str(kUpdateNow))) {
    ClientMgr->startUpdate();
  } else if (Contains(caption, Str(kUnderstood)) && ClientMgr->isMobile()) {
    EnterGameOnce();  // the desktop has a login of its own
  }
}

}  // namespace

void RegisterGameNotice(Registry& registry) {
  state = {};
  hooks.ReopenGameNotice.fill(ReopenGameNotice);
  VORN_BIND(registry, GameUpdateFrame_OnLoad);
  VORN_BIND(registry, GameUpdateFrame_OnEvent);
  VORN_BIND_NOTHING(registry, GameUpdateFrame_OnShow);
  VORN_BIND(registry, GameUpdateFrame_OnUpdate);
  VORN_BIND(registry, GameUpdateFrameClose_OnClick);
  VORN_BIND(registry, GameUpdateFrameUpdateGameBtn_OnClick);
}

}  // namespace vorn::mobile
