#include <fmt/core.h>

#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "support/game_test.h"

namespace vorn::mobile {
namespace {

constexpr std::string_view kOpen = "start lobby\nkey Escape\ntap SetMenuFrameGameSetBtn";

using Settings = GameTest;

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
  play("tap GameSetFrameBasePeaceSwitch\nexpect-call setGameData peacemodel 0");
  restart();
}

TEST_F(Settings, TheHiddenInterfaceIsNotKeptAfterARestart) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start world\nkey Escape\ntap SetMenuFrameGameSetBtn\ntap GameSetFrameBaseHideUISwitch");
  play("expect UIHideFrame shown\nexpect-call setGameData hideui 1");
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
    Ui("GameOptionFrame")->Show();
    ClientCurGame->setOperateUI(true);
    play(way);
    play("expect-call setOperateUI false\nexpect GameOptionFrame hidden");
    play(outcome);
  }
}

}  // namespace
}  // namespace vorn::mobile
