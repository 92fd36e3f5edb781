/*
 * Runs short scripts against a simulated game and checks how they end: Held when every line holds,
 * Failed when an expectation or an action doesn't, BadInput when a line can't be understood or its
 * values aren't accepted. Two tables pair scripts with their outcomes. Other tests look past the
 * script's result at the queued answers, the call log, the handler bindings and the hooks. The
 * registry tests at the end call a Registry directly, with no game around it.
 */
#include "app/script.h"

#include <gmock/gmock.h>

#include <bit>
#include <set>

#include "host/account_manager.h"
#include "host/defaults.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/common/hooks.h"

namespace vorn::app {
namespace {

using enum ExitStatus;

// Every journey relies on these commands being able to fail.
TEST(Script, StopsAtTheLineThatDoesNotHold) {
  const struct {
    std::string script;
    ExitStatus status;
    std::string message;
  } cases[] = {
      {"# a comment\n\nexpect LoginScreenFrame hidden", Failed, "script:3: LoginScreenFrame is not hidden"},
      {"wait 1\nexpect Nobody shown", BadInput, "script:2: there is no frame named \"Nobody\""},
      {"tap MessageBoxFrameLeftBtn", Failed, "is hidden"},
      {"call MessageBox 5 \"two #cff0000words\"\nexpect MessageBoxFrameDesc text two words\n"
       "expect MessageBoxFrameDesc text three",
       Failed, "script:3:"},
      {"call MessageBox 5 note\ntap LoginScreenFrame", Failed, "takes the touch"},
      {"tap 640 600\nwait 0.1\nexpect-call createClickPos 640\nexpect-call createClickPos 641", Failed,
       "script:4:"},
      {"tap 640 600\nexpect-no-call requestEnterGame", Failed, "script:2:"},
      {"tap 640 600\nkey E\nexpect-call requestEnterGame", Failed, "script:3:"},
      {"wait 1\ncall Nothing", BadInput, "script:2: there is no callback named"},
      {"give 800 1", Failed, "can't be given"},
      {"start lobby\ncall Standin_AddWorld 家 0 0 0 0 1\ntap ArchiveBtn1\nanswer requestEnterWorld true\n"
       "tap LobbyFrameArchiveFrameStartBtn\nmonkey 100",
       Failed, "no way on: the wait never ends"},
      {"start world\ntap PlayMainFrameBackpack\nanswer setOperateUI 0\ntap 65 85\nwait 6\nmonkey 0", Failed,
       "no way on: the world takes no input"},
      {"expect LoginScreenFrame hidden\njump", BadInput, "script:2: unknown command"},
      {"wait 1\nstart lobby", BadInput, "first command"},
      {"start world peaceful", BadInput, "usage"},
      {"wait soon", BadInput, "not a number"},
      {"wait -1", BadInput, "out of range"},
      {"tap", BadInput, "number of words"},
      {"call ShowGameTips \"open", BadInput, "quote"},
      {"call RSConnectLost 1 2", BadInput, "don't fit"},
      {"event GE_NOTHING", BadInput, "no event"},
      {"event GE_LOAD_PROGRESS loadprogress.speed=1", BadInput, "field"},
      {"wait 1\nkey Banana", BadInput, "script:2: there is no key named \"Banana\""},
      {"key \"\"", BadInput, "there is no key named \"\""},
      {"wait 1\nanswer nothing 1", BadInput, "script:2: the host has no operation named \"nothing\""},
      {"wait 1\nexpect-no-call nothing", BadInput, "script:2: the host has no operation named"},
      {"start lobby\nanswer getWarchOwNum 2147483648\ntap LobbyFrameArchiveFrameDownBtn\nwait 1", BadInput,
       "script:3: getWarchOwNum can't answer \"2147483648\""},
      {"start lobby\nanswer getAccountData 0\ntap GongNengFrameStoreGNBtn", BadInput,
       "script:3: getAccountData can't answer \"0\""},
      {"start world\nanswer getContainerMgr 0\ntap 896 360", BadInput,
       "script:3: getContainerMgr can't answer \"0\""},
      {"start world\ncall CraftingTable_OnClick 0 0 0 2147483648", BadInput,
       "script:2: the arguments don't fit"},
      {"start world\ncall AccountItem_OnUse 1 99999999999999999999", BadInput,
       "script:2: \"99999999999999999999\" is not"},
      {"event GE_LOAD_PROGRESS loadprogress.progress=4294967296", BadInput, "out of range"},
      {"start world\ntap 1e300 100", BadInput, "script:2: 1e300 100 is off the screen"},
      {"start world\nscroll 640 360 1e300", BadInput, "script:2: the amount is out of range"},
  };
  for (const auto& [script, status, message] : cases) {
    // Names the script in any failure below, since all rows share the same expectations.
    SCOPED_TRACE(script);
    // A new game for each row, so that no world, answer or logged call of one script can decide
    // the outcome of the next.
    Game game({});
    const ScriptResult result = RunScript(game, script);
    EXPECT_EQ(result.status, status);
    EXPECT_THAT(result.message, ::testing::HasSubstr(message));
  }
}

// A stand-in callback takes only the choices and the range that it offers; the edges are taken.
TEST(Script, AStandInCallbackRefusesAChoiceOrANumberBeyondItsOwn) {
  // Most limits are tested from both sides, with the last accepted value beside the first refused
  // one: SetNetwork takes 2 but not 3, and SetHour takes 35791394 but not 35791395. When a limit
  // changes, both of its rows have to move.
  const std::pair<std::string, ExitStatus> cases[] = {
      {"call Standin_SetNetwork 2", Held},
      {"call Standin_SetNetwork 3", BadInput},
      {"call Standin_SetNetwork -1", BadInput},
      {"call Standin_Announce 2 7", Held},
      {"call Standin_Announce 0 7", BadInput},
      {"call Standin_Announce", BadInput},
      {"call Standin_AddWorld w 3 2 6", Held},
      {"call Standin_AddWorld w 99", BadInput},
      {"call Standin_AddWorld w 0 3", BadInput},
      {"call Standin_AddWorld w 0 0 7", BadInput},
      {"call Standin_NextPayment 1 2", Held},
      {"call Standin_NextPayment 7", BadInput},
      {"call Standin_SetMultiPlayer 3", Held},
      {"call Standin_SetMultiPlayer 4", BadInput},
      {"start world\ncall Standin_Dispense 20 8 20 5 101", Held},
      {"start world\ncall Standin_Dispense 20 8 20 6 101", BadInput},
      {"start world\ncall Standin_OpenContainer furnace 20 8 20", Held},
      {"start world\ncall Standin_OpenContainer vault 20 8 20", BadInput},
      {"start world\ncall Standin_SetHour 0\ncall Standin_SetHour 35791394", Held},
      {"start world\ncall Standin_SetHour -5", BadInput},
      {"start world\ncall Standin_SetHour 35791395", BadInput},
      {"start world\ncall Standin_SetKills -1 1 3", Held},
      {"start world\ncall Standin_SetKills -2 1 3", BadInput},
      {"call Standin_Start world creative", Held},
      {"call Standin_Start nowhere", BadInput},
      {"call Standin_Start world peaceful", BadInput},
      // What names nothing defined, or what the profile wouldn't read back.
      {"start world\ncall Standin_SetBlock 3 8 3 100\ncall Standin_SetBlock 3 255 3 0", Held},
      {"start world\ncall Standin_SetBlock 3 8 3 99999", BadInput},
      {"start world\ncall Standin_SetBlock 3 256 3 100", BadInput},
      {"start world\ncall Standin_SetBlock 3 -1 3 100", BadInput},
      {"start world\ncall Standin_SetGrid 1000 12003 1\ncall Standin_SetGrid 1000", Held},
      {"start world\ncall Standin_SetGrid 1000 99999 1", BadInput},
      {"start world\ncall Standin_SetGrid 123456 12003 1", BadInput},
      {"start world\ncall Standin_SetGrid 1000 12003 -1", BadInput},
      {"start world\ncall Standin_SetGrid 1000 206 65", BadInput},
      {"start world\ngive 11013 1\ncall Standin_SetDurability 1000 0\ncall Standin_Enchant 1000 603", Held},
      {"start world\ngive 11013 1\ncall Standin_SetDurability 1000 -1", BadInput},
      {"start world\ngive 11013 1\ncall Standin_Enchant 1000 99999", BadInput},
      {"start world\ngive 99999 1", BadInput},
      {"start world\ncall Standin_SpawnMob 3400 2 2\ncall Standin_TapMob 3404\ncall Standin_Mount 3404",
       Held},
      {"start world\ncall Standin_SpawnMob 99999 2 2", BadInput},
      {"start world\ncall Standin_TapMob 99999", BadInput},
      {"start world\ncall Standin_Mount 99999", BadInput},
      {"start world\ncall Standin_AddBuff 2\ncall Standin_AddBuff 99999", BadInput},
      {"call Standin_SetCoins 0\ncall Standin_SetStash 12972 0", Held},
      {"call Standin_SetCoins -1", BadInput},
      {"call Standin_SetStash 12972 -1", BadInput},
      {"call Standin_SetStash 0 1", BadInput},
      {"call Standin_AddPlayer 200100 p 1 0\ncall Standin_AddAccount a 10 pw", Held},
      {"call Standin_AddPlayer 200100 p 0", BadInput},
      {"call Standin_AddPlayer 200100 p 1 99999", BadInput},
      {"call Standin_AddAccount a 11 pw", BadInput},
      {"call Standin_SetAchievementProgress 1000 1", Held},
      {"call Standin_SetAchievementProgress 99999 1", BadInput},
      {"call Standin_SetAchievementProgress 1000 -1", BadInput},
      {"start world\ncall Standin_Dispense 20 8 20 5 99999", BadInput},
      {"call Standin_SkipDays 1", Held},
      {"call Standin_SkipDays -1", BadInput},
  };
  for (const auto& [script, status] : cases) {
    SCOPED_TRACE(script);
    Game game({});
    const ScriptResult result = RunScript(game, script);
    // Prints the script's own message on a mismatch, which tells why a row that should hold was
    // refused.
    EXPECT_EQ(result.status, status) << result.message;
    // The status alone would prove little, because a misspelt callback is BadInput too. The text
    // shows that the callback was found and its arguments were refused. This also covers the
    // `give` row, whose refusal has to name a Standin_ callback.
    if (status == BadInput) {
      EXPECT_THAT(result.message, ::testing::HasSubstr("don't fit Standin_"));
    }
  }
}

// Also those that only read, such as a model view's or an account's.
TEST(Script, EveryKindOfHostOperationTakesAnAnswer) {
  // The game outlives the script, so the answers queued by it are still waiting when the test
  // calls the host operations itself.
  Game game({});
  // An assertion that ends the test, because the checks below mean nothing unless both answers
  // were accepted.
  ASSERT_EQ(RunScript(game, "start lobby\nanswer getActorOnScreenPoint 2\nanswer getWarchOwNum 7").status,
            Held);
  EXPECT_EQ(Ui("SelectRoleView")->getActorOnScreenPoint(0, 0), 2);
  EXPECT_EQ(AccountManager->getWarchOwNum(), 7);
  EXPECT_NE(AccountManager->getWarchOwNum(), 7);  // only the next call
}

// However long a wait, the log of calls stays short and still holds what the next expectations ask: what the
// world asks at every tick, beside what came before the wait, and a match clock's text of the wait's last
// second, though each second's text differs.
TEST(Script, ALongWaitKeepsWhatExpectCallSeesInALogThatStaysShort) {
  // The first script needs two kinds of call to survive 2000 seconds: one made before the wait, by
  // the tap, and one repeated throughout it. In the second, a match of 120000 seconds has 10000
  // left after the wait, and 166 * 60 + 40 = 10000, so 166m40s is the last text. 166m39s would
  // come a second later and must not be in the log yet.
  for (const char* script :
       {"start world\ntap PlayMainFrameBackpack\nwait 2000\nexpect-call setOperateUI true\n"
        "expect-call getGameTimeHour",
        "start world\ncall Standin_StartMatch 120000\nwait 110000\nexpect-call SetText 166m40s\n"
        "expect-no-call SetText 166m39s"}) {
    SCOPED_TRACE(script);
    Game game({});
    EXPECT_EQ(RunScript(game, script).status, Held);
    // The log may stand one entry above kLongLog, but no further, however many ticks the wait had.
    EXPECT_LE(game.machine().calls().calls().size(), standin::CallLog::kLongLog + 1);
  }
}

// Each script's window is the shape of its own pictures, whatever was drawn before it.
TEST(Script, APointInTheBarsIsOnlyForAWindowWithBars) {
  // One game runs both scripts on purpose: a window shape left over from the first would let the
  // second one pass.
  Game game({});
  // A negative x lies left of the interface itself. It can be touched here only because a window
  // of 2400 by 1080 is wide enough to have a bar at that side.
  EXPECT_EQ(RunScript(game, "start world\ntap -100 360", {.shotSize = standin::Size{2400, 1080}}).status,
            Held);
  // Without a shotSize the same point is off the screen, so the line is refused as input and not
  // as a failed touch.
  EXPECT_EQ(RunScript(game, "tap -100 360").status, BadInput);
}

// The command is well formed and the callback does run, so the outcome is Failed and not BadInput.
// What fails it is the callback's use of a frame that doesn't exist.
TEST(Script, AHostErrorFailsIt) {
  Game game({});
  game.registry().expose("Stumble", [] { Ui("Nobody")->Show(); });
  EXPECT_EQ(RunScript(game, "call Stumble").status, Failed);
}

// Loading has already refused any binding of a handler that doesn't exist.
TEST(Bindings, EveryRegisteredHandlerIsBound) {
  // Both front ends are checked, each against the handlers registered in its own game.
  for (const bool desktop : {false, true}) {
    Game game({.desktop = desktop});
    // Handlers are compared by address: findHandler has to return the very object that a widget
    // points to. A set suffices, since several widgets may share one handler and a single binding
    // is enough.
    std::set<const Handler*> bound;
    for (const auto& widget : game.machine().toolkit().widgets()) {
      bound.insert(widget->handlers.begin(), widget->handlers.end());
    }
    for (const std::string_view name : game.registry().handlerNames()) {
      EXPECT_TRUE(bound.contains(game.registry().findHandler(name))) << name << " is bound by no layout";
    }
    // Building the game must not have logged any error either, for the phone or for the desktop.
    EXPECT_THAT(game.machine().log().takeErrors(), ::testing::IsEmpty());
  }
}

// Relies on the game's construction to fill the global hooks, which are then checked for null all
// at once.
TEST(Bindings, ThePhoneFillsEveryHook) {
  const Game game({});
  // A copy, so that filling MenuClosed below doesn't change the hooks that the rest of the program
  // uses.
  mobile::Hooks filled = mobile::hooks;
  filled.MenuClosed.fill([] {});  // another front end's to fill
  using Function = void (*)();
  // Reads the whole struct as an array of function pointers, so a newly added hook is checked
  // without being listed here. This needs every hook to be exactly one pointer in size; if the
  // total isn't a multiple of that, std::bit_cast doesn't compile. The pointers are only compared
  // with null and never called through this type.
  const auto functions = std::bit_cast<std::array<Function, sizeof filled / sizeof(Function)>>(filled);
  EXPECT_THAT(functions, ::testing::Each(::testing::NotNull()));
}

// A refused call gives a result that tests as false, while an accepted one gives the callback's
// value.
TEST(Registry, RunsACallbackOnlyWithArgumentsThatFit) {
  Registry registry;
  registry.expose("Scale", [](int number, bool twice) { return twice ? 2 * number : number; });
  // The body reports a failure if it ever runs, so the test catches a call that is made in spite
  // of unfit arguments.
  registry.expose("NeedsPlayer", [](Player&) { ADD_FAILURE(); });
  EXPECT_EQ(registry.call("Scale", 4, true), ToValue(8));
  // A missing trailing argument arrives as false, so the number comes back undoubled: 4, against 2
  // * 4 = 8 above.
  EXPECT_EQ(registry.call("Scale", 4), ToValue(4));
  EXPECT_FALSE(registry.call("Scale", "four"));
  // One argument too many is refused, not dropped.
  EXPECT_FALSE(registry.call("Scale", 4, true, 1));
  EXPECT_FALSE(registry.call("NeedsPlayer"));
  // The parameter is a reference, so a null pointer can't stand for it any more than a missing
  // argument can.
  EXPECT_FALSE(registry.call("NeedsPlayer", static_cast<Player*>(nullptr)));
  EXPECT_FALSE(registry.call("Nothing"));
}

// Conversion goes one way: a Mob serves where an Actor is wanted, but an Actor that isn't a Mob is
// refused for a Mob.
TEST(Registry, PassesAHostObjectToAParameterOfItsBaseClass) {
  Registry registry;
  registry.expose("Heal", [](Actor& actor) { actor.addHP(1); });
  registry.expose("Ride", [](Mob&) { ADD_FAILURE(); });
  // Adds up the healing, which shows that the callback reached this very object and ran once.
  struct Healed : DefaultMob {
    void addHP(double hp) override { healed += hp; }
    double healed = 0;
  } mob;
  DefaultActor actor;
  // The callback returns nothing, so success is an empty Value, which differs from the false
  // result of a refusal. The cast passes the pointer as the host's type, not as the local
  // struct's.
  EXPECT_EQ(registry.call("Heal", static_cast<Mob*>(&mob)), Value{});
  EXPECT_EQ(mob.healed, 1);
  EXPECT_FALSE(registry.call("Ride", static_cast<Actor*>(&actor)));
  // Null is refused for a base class as well, before the callback could use it.
  EXPECT_FALSE(registry.call("Heal", static_cast<Mob*>(nullptr)));
}

}  // namespace
}  // namespace vorn::app
