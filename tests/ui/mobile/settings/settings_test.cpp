/*
 * Plays short scripts of taps against the settings and options windows, then checks the frames on
 * screen and the values stored through ClientMgr. Tests that need only the settings start from
 * kOpen, while those about the world start one themselves. The tests across a restart hand the
 * same temporary profile folder to both runs and end with a plain restart(), so the last run no
 * longer uses the folder when TempFolder leaves scope.
 */
#include <fmt/core.h>

#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/ui_frame_mgr.h"
#include "support/game_test.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr std::string_view kOpen = "start lobby\nkey Escape\ntap SetMenuFrameGameSetBtn";

using Settings = GameTest;

// The notice opened from the settings covers the window's close button, and keeps clear of the screen's
// edges.
template <class Base>
class NoticeOverSettings : public Base {
 protected:
  void expectNoticeOverSettings() {
    // this-> is needed because play belongs to a base that depends on the template parameter.
    this->play(fmt::format("{}\ncall Standin_SetNoticeText 今天有新内容\ntap GameSetFrameNoticeBtn", kOpen));
    const Frame* notice = Ui("GameUpdateFrame");
    ASSERT_TRUE(notice->IsShown());
    EXPECT_TRUE(Within(Ui("GameSetFrameCloseBtn"), notice));
    constexpr double kMargin = 16;
    for (const Frame* part : {notice, static_cast<const Frame*>(Ui("GameUpdateFrameTitle"))}) {
      EXPECT_GE(part->GetRealTop(), kMargin) << part->GetName();
      EXPECT_LE(part->GetRealBottom(), UIFrameMgr->GetScreenHeight() - kMargin) << part->GetName();
    }
  }
};

using PhoneNotice = NoticeOverSettings<GameTest>;
using DesktopNotice = NoticeOverSettings<DesktopTest>;

TEST_F(PhoneNotice, CoversTheSettingsThatOpenedIt) { expectNoticeOverSettings(); }
TEST_F(DesktopNotice, CoversTheSettingsThatOpenedIt) { expectNoticeOverSettings(); }

// The stops lie at 0, 50 and 100, and a release exactly halfway falls to the lower one: 25 goes to
// 0 and 75 to 50, while 26 goes up to 50 and 76 to 100. The stored numbers don't follow the bar's
// order, for 50 stores 3 and 100 stores 2.
TEST_F(Settings, SteppedBarSnapsToTheNearestStop) {
  play(kOpen);
  const Frame* bar = Ui("GameSetFrameBaseViewBar");
  for (const auto [released, rests, stored] :
       {std::array{76, 100, 2}, {75, 50, 3}, {26, 50, 3}, {25, 0, 1}}) {
    play(fmt::format("tap {} {}", bar->GetRealLeft() + bar->GetWidth() * released / 100, bar->GetRealTop()));
    EXPECT_EQ(bar->GetValue(), rests) << released;
    EXPECT_EQ(ClientMgr->getGameData("view"), stored) << released;
  }
}

TEST_F(Settings, StoredValuesOutOfRangeShowAtTheEnds) {
  // Written before the window opens, so that opening it has to cope with them.
  ClientMgr->setGameData("configure", -4);
  ClientMgr->setGameData("volume", 900);
  play(kOpen);
  play("expect GameSetFrameBaseConfigureTitle text 画质：高");
  EXPECT_EQ(Ui("GameSetFrameBaseVolumeBkg1")->GetWidth(), Ui("GameSetFrameBaseVolumeBar")->GetWidth());
}

TEST_F(Settings, AreKeptAfterARestart) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play(kOpen);
  play("tap GameSetFrameBasePeaceSwitch\ntap GameSetFrameBaseVolumeBar");
  restart({.profileFolder = profile.path()});
  play(kOpen);
  EXPECT_EQ(Ui("GameSetFrameBaseVolumeBar")->GetValue(), 50);
  // Writing 0 shows that the switch came back turned on.
  play("tap GameSetFrameBasePeaceSwitch\nexpect-call setGameData peacemodel 0");
  restart();
}

TEST_F(Settings, TheHiddenInterfaceIsNotKeptAfterARestart) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start world\nkey Escape\ntap SetMenuFrameGameSetBtn\ntap GameSetFrameBaseHideUISwitch");
  play("expect UIHideFrame shown\nexpect-call setGameData hideui 1");
  // A value that is kept, so that hideui reading 0 can't come from a profile that wasn't loaded at
  // all.
  ClientMgr->setGameData("sight", 1);
  restart({.profileFolder = profile.path()});
  EXPECT_EQ(ClientMgr->getGameData("hideui"), 0);
  EXPECT_EQ(ClientMgr->getGameData("sight"), 1);
  restart();
}

TEST_F(Settings, EveryWayOutOfTheOptionsWindowGivesTheWorldItsInputBack) {
  play("start world");
  const std::pair<const char*, const char*> ways[] = {
      {"tap GameOptionFrameContinueBtn", "expect PlayMainFrame shown"},
      {"tap GameOptionFrameHideUIBtn", "expect PlayMainFrame hidden\ntap UIHideFrame"},
      {"tap GameOptionFrameMainMenuBtn", "expect-no-call saveCurSnapshot\nwait 1\nexpect LobbyFrame shown"}};
  for (const auto& [way, outcome] : ways) {
    // The way before has closed the window, so each pass opens it again by hand. The main menu
    // comes last, as it leaves the world.
    Ui("GameOptionFrame")->Show();
    ClientCurGame->setOperateUI(true);
    play(way);
    play("expect-call setOperateUI false\nexpect GameOptionFrame hidden");
    play(outcome);
  }
}

}  // namespace
}  // namespace vorn::mobile
