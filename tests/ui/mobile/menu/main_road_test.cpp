/*
 * Follows the player from the login screen through the main menu stage into a newly created world.
 * The login tests work the first screen and its notice, chat input and questions. The stage tests
 * set flags in the shared pendingWork and roomState, enter the stage, and check that each wish is
 * carried out and used up. The creation tests run one body over a table of taps and compare the
 * request, the statistics and the guide state that result. Recorded calls are matched as text, so
 * argument order and spacing count.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "standin/toolkit/canvas.h"
#include "standin/toolkit/toolkit.h"
#include "support/game_test.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/pending_work.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using LoginTest = GameTest;

TEST_F(LoginTest, EachFailureIsExplainedAndCanBeRetried) {
  // The loop itself is the proof of retrying: each round taps the same screen again and expects a
  // new request after the failure before it.
  const std::pair<int, std::string_view> failures[] = {
      {-3, "网络错误"}, {1, "密码错误"}, {4, "账号名重复"}, {5, "需要账号密码认证"}, {6, "登录失败"}};
  for (const auto& [result, text] : failures) {
    // The request is accepted and the failure arrives through the event. The long wait at the end
    // lets the toast go, so the next round does not read an old text.
    play(fmt::format(R"(
      answer requestEnterGame true
      tap LoginScreenFrame
      expect-call requestEnterGame
      event GE_ENTER_GAME entergame.result={}
      wait 0.2
      expect GameTipsFrame1Tips1Text text {}
      wait 5)",
                     result, text));
  }
}

TEST_F(LoginTest, ThePromptBreathesWithinATenthOfItsSize) {
  std::vector<double> widths;
  for (int tick = 0; tick < 40; ++tick) {
    machine().advance(kTickSeconds);
    widths.push_back(Ui("LoginScreenFrameEnterGame")->GetWidth());
  }
  const auto smallest = std::ranges::min_element(widths);
  // The prompt shrinks from 329 to 296.1 at the least. The tolerance allows for ticks that fall
  // beside the turning point.
  EXPECT_NEAR(*smallest, 329 * 0.9, 0.5);
  // Searching from the smallest width onwards proves that the prompt grows back; one that merely
  // shrank would fail here.
  EXPECT_NEAR(*std::max_element(smallest, widths.end()), 329, 0.5);
}

TEST_F(LoginTest, OneChannelHasALoginOfItsOwn) {
  // Channel and answer are set before the screen is shown, so that it is laid out with both in
  // place.
  play("call Standin_SetChannel 15\nanswer needConvertDBData true");
  Show("LoginScreenFrame");
  play(R"(
    expect LoginScreenFrameTips shown
    tap LoginScreenFrameSdkLoginBtn
    expect-call sdkLogin
    expect-no-call requestEnterGame)");
}

TEST_F(LoginTest, TheNoticeTextIsLoadedOnceItArrivesAndAgainOnRequest) {
  const auto setText = [this](int lines) {
    // Starts with one line and adds one for each further count, so 20 gives exactly 20 lines.
    std::string text = "一";
    while (--lines > 0) text += "\n行";
    // Passed through the registry and not in a script, because play would take the line breaks for
    // the ends of commands.
    registry().call("Standin_SetNoticeText", text);
    play("wait 0.2");
  };
  // The notice is announced while its text is still empty, so the box has to fill itself when the
  // text arrives.
  registry().call("Standin_SetNoticeText", "");
  play("call Standin_Announce 2 1\nwait 0.2");

  setText(20);
  EXPECT_EQ(Ui("UpdateContentBoxPlane")->GetHeight(), 676);
  // A second text does not replace the one already loaded: the box keeps its 20 lines until it is
  // reopened. The plane then shrinks from 676 to 478, which is 198 for six lines or 33 a line.
  setText(14);
  EXPECT_EQ(Ui("UpdateContentBoxContent")->GetTextLines(), 20);
  hooks.ReopenGameNotice();
  play("wait 0.2");
  EXPECT_EQ(Ui("UpdateContentBoxPlane")->GetHeight(), 478);
}

TEST_F(LoginTest, ATouchClosesTheChatInputOnlyOnAPhone) {
  play("start world");
  Show("ChatInputFrame");
  // The answer serves one call, so the first touch is made as on another device and leaves the
  // input open. The second finds a phone again, closes the input and is not passed on as a click.
  play(R"(
    answer mobileDevice false
    call AddClickPos 5 5
    expect ChatInputFrame shown
    call AddClickPos 5 5
    expect ChatInputFrame hidden
    expect-call setOperateUI false
    expect-no-call createClickPos)");
}

// Counts the pictures of a style that a paint of the screen draws.
class StyleCount final : public standin::Canvas {
 public:
  explicit StyleCount(std::string_view style) : style_(style) {}
  // Clipping is ignored, so a picture counts even if nothing of it would be visible.
  void setClip(const standin::Rect&) override {}
  void draw(const standin::Picture& picture) override { count += picture.texture == style_ ? 1 : 0; }
  void draw(const standin::Text&) override {}
  void draw(const standin::Line&) override {}
  int count = 0;

 private:
  // Refers to the caller's characters without copying them, so they must outlive the count.
  std::string_view style_;
};

// The question whether to take the tutorial greys the screen behind it once, as every other box does.
TEST_F(LoginTest, TheTutorialsQuestionDarkensTheScreenOnce) {
  // Goes through the making of a new role, since the question follows it. The box and the guide's
  // grey backdrop are then up together, and a count of 2 would mean that both darken the screen.
  play(R"(
    tap LoginScreenFrame
    wait 1
    tap InputRoleNameFrameOkBtn
    tap 950 375
    tap SelectRoleFrameNextBtn
    wait 0.5
    expect MessageBoxFrame shown
    expect GuideGrayBkgFrame shown)");
  StyleCount dims("dim");
  machine().toolkit().paint(dims);
  EXPECT_EQ(dims.count, 1);
}

class MainMenuStageTest : public GameTest {
 protected:
  MainMenuStageTest() { play("start lobby"); }

  void enterStage() { play("call MainMenuStage_Enter"); }
};

TEST_F(MainMenuStageTest, WithNothingPendingTheLobbyShows) {
  // Both frames are hidden first, so that the stage has to bring them back itself.
  Hide("LobbyFrame", "BackgroundFrame");
  roomState.IsCustomGameEnd = true;
  enterStage();
  play(R"(
    expect-call updateWorld
    expect-call playMusic sounds/music/theme1.ogg
    expect BackgroundFrame shown
    expect LobbyFrameArchiveFrame shown
    expect LoginScreenFrame hidden)");
  EXPECT_FALSE(roomState.IsCustomGameEnd);
}

TEST_F(MainMenuStageTest, OnlyTheTutorialWorldIsEverDeleted) {
  play("call Standin_AddWorld 家园");
  // The wish is spent on an entry that finds no tutorial world, and the ordinary world survives.
  // Adding the tutorial afterwards therefore changes nothing until the wish is made again.
  pendingWork.DelNoviceMap = true;
  enterStage();
  EXPECT_THAT(callsOf("requestDeleteWorld"), IsEmpty());

  play("call Standin_AddTutorialWorld");
  enterStage();
  EXPECT_THAT(callsOf("requestDeleteWorld"), IsEmpty()) << "the wish was used up";

  pendingWork.DelNoviceMap = true;
  enterStage();
  EXPECT_THAT(callsOf("requestDeleteWorld"), ElementsAre("9999999"));
  EXPECT_EQ(AccountManager->getMyWorldList()->getNumWorld(), 1);
}

TEST_F(MainMenuStageTest, PendingWorldsAreCreatedOneAnEntry) {
  Hide("LobbyFrame");
  AccountManager->setNoviceGuideState("createworld", false);
  // Two worlds are pending at once: the named new one goes first and the restart waits for the
  // next entry. A third entry finds nothing left and shows the lobby.
  pendingWork = {.GoToGame = true,
                 .GoToGameWorldName = "新家",
                 .t_RestarWorldInfo = {{WorldType::Extreme, "再来", Terrain::Limited, "42", 8}}};
  enterStage();
  EXPECT_THAT(callsOf("requestCreateWorld"), ElementsAre("0 新家 1  2"));
  EXPECT_TRUE(AccountManager->getNoviceGuideState("createworld"));
  play("expect LobbyFrame hidden\nexpect LoadingFrame shown\nwait 2");

  // Drops the first creation from the record, so that the lists below hold the second alone.
  machine().calls().clear();
  ClientMgr->gotoGame(kMainMenuStage);
  play("wait 2");
  EXPECT_THAT(callsOf("requestCreateWorld"), ElementsAre("2 再来 2 42 8"));
  // A restarted extreme world is counted as survival, whereas one made on the create screens is
  // expected to report nothing.
  EXPECT_THAT(callsOf("statisticsGameEvent"), ElementsAre("SurvivalWorld", "EnterSurviveWNum"));

  ClientMgr->gotoGame(kMainMenuStage);
  play("wait 2\nexpect LobbyFrame shown");
}

TEST_F(MainMenuStageTest, ARefusedWorldLeadsBackToTheLobby) {
  Hide("LobbyFrame", "BackgroundFrame");
  pendingWork = {.GoToGame = true, .GoToGameWorldName = "新家"};
  play("answer requestCreateWorld false");
  enterStage();
  play(R"(
    expect-no-call statisticsGameEvent
    expect LoadingFrame hidden
    expect BackgroundFrame shown
    expect LobbyFrame shown)");
  // The wish is gone although the host refused it, so the next entry does not try again.
  EXPECT_FALSE(pendingWork.GoToGame);
}

struct Creation {
  const char* name;
  const char* taps;  // from the simple screen, ending with a start button
  // Type, name, terrain, seed and a last number, separated by spaces. An empty seed leaves two
  // spaces in a row, as in "1  2".
  const char* request;
  // Event names in the order they must be reported; empty when the choice reports none.
  std::vector<std::string> statistics;
};

class CreateWorldTest : public GameTest, public ::testing::WithParamInterface<Creation> {};

TEST_P(CreateWorldTest, SendsWhatThePlayerChose) {
  play("start lobby");
  // Cleared so that creating the world has something to set; the test expects that to happen
  // exactly once.
  AccountManager->setNoviceGuideState("createworld", false);
  Hide("LobbyFrame");
  Show("CreateWorldFrame");
  play(GetParam().taps);
  EXPECT_THAT(callsOf("requestCreateWorld"), ElementsAre(GetParam().request));
  EXPECT_THAT(callsOf("statisticsGameEvent"), ElementsAreArray(GetParam().statistics));
  EXPECT_THAT(callsOf("setNoviceGuideState"), ElementsAre("createworld true"));
  play("expect LoadingFrame shown\nwait 2");
  EXPECT_TRUE(ClientCurGame->isInGame());
}

const std::vector<std::string> kSurvivalCounts = {"SurvivalWorld", "EnterSurviveWNum"};
const std::vector<std::string> kCreativeCounts = {"CreateWorld", "EnterCreateWNum"};

// Types are 0 for survival, 1 for creative and 2 for extreme; terrain is 0 for flat, 1 by default
// and 2 for limited. The order of taps decides between seed and flat: after a seed the flat button
// has no effect and terrain stays 1, while a seed typed after choosing flat leaves it at 0. Going
// back drops all advanced choices. The names become part of the test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Choices, CreateWorldTest,
                         ::testing::Values(Creation{"Defaults", "tap CreateWorldFrameStartBtn",
                                                    "0 小探险家的生存世界 1  2", kSurvivalCounts},
                                           Creation{"NamedCreative", R"(
                        tap CreateWorldFrameCreateBtn
                        type CreateWorldFrameNameEdit 城堡🏰
                        tap CreateWorldFrameStartBtn)",
                                                    "1 城堡🏰 1  2", kCreativeCounts},
                                           Creation{"Extreme",
                                                    R"(
                        tap CreateWorldFrameAdvancedSetBtn
                        tap AdvancedSetFrameExtremityBtn
                        tap AdvancedSetFrameLimitedMapBtn
                        tap AdvancedSetFrameStartBtn)",
                                                    "2 小探险家的极限世界 2  2",
                                                    {}},
                                           Creation{"ASeedRulesOutFlat", R"(
                        tap CreateWorldFrameCreateBtn
                        tap CreateWorldFrameAdvancedSetBtn
                        type AdvancedSetFrameSeedEdit 种子
                        tap AdvancedSetFrameFlatMapBtn
                        tap AdvancedSetFrameStartBtn)",
                                                    "1 小探险家的创造世界 1 种子 2", kCreativeCounts},
                                           Creation{"FlatAndThenASeed", R"(
                        tap CreateWorldFrameAdvancedSetBtn
                        tap AdvancedSetFrameFlatMapBtn
                        type AdvancedSetFrameSeedEdit 7
                        tap AdvancedSetFrameStartBtn)",
                                                    "0 小探险家的生存世界 0 7 2", kSurvivalCounts},
                                           Creation{"GoingBackStartsAfresh", R"(
                        tap CreateWorldFrameAdvancedSetBtn
                        tap AdvancedSetFrameExtremityBtn
                        tap AdvancedSetFrameFlatMapBtn
                        type AdvancedSetFrameSeedEdit 7
                        tap AdvancedSetFrameBackBtn
                        tap CreateWorldFrameAdvancedSetBtn
                        tap AdvancedSetFrameStartBtn)",
                                                    "0 小探险家的生存世界 1  2", kSurvivalCounts}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vorn::mobile
