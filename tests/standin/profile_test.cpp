/*
 * Plays the game on profiles in temporary folders, damages or obstructs the files, and verifies
 * that bad data is refused by file and field, that a failed save keeps the last good file, and
 * that what the program saves it can load again. Many tests follow one path: start on a folder,
 * play a little, call restart() without a folder so that the run ends and profile.json holds its
 * state, change the JSON, then start on that folder again. The run is ended before the JSON is
 * edited, because a running game may write the file and holds the folder. Other tests use Profile
 * directly.
 */
#include "standin/profile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "host/client_mgr.h"
#include "standin/bad_data.h"
#include "standin/services/store/wallet.h"
#include "standin/services/world/block_world.h"
#include "support/game_test.h"

namespace vorn::standin {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Saving : public GameTest {
 protected:
  // From the lobby, opens the account's first world as the player does.
  void openFirstWorld() {
    // The taps go through the lobby's own buttons, so the world is opened the way a player opens
    // it. The 2.5 seconds give the opening time to finish before a caller looks at the world or at
    // the log.
    play("start lobby\ntap ArchiveBtn1SlidingFrameContent\ntap LobbyFrameArchiveFrameStartBtn");
    machine().advance(2.5);
  }

  // On the profile in that folder, the lobby's first world opens without a word of complaint.
  void expectFirstWorldOpens(const std::string& folder) {
    restart({.profileFolder = folder});
    openFirstWorld();
    EXPECT_THAT(machine().log().takeErrors(), testing::IsEmpty());
    EXPECT_NE(machine().world(), nullptr);
    restart();
  }
};

TEST(Profile, OneThatCannotBeReadIsLeftUntouched) {
  for (const char* text : {"", R"({"version": 1, "acc)", "[]", R"({"version": 2})"}) {
    const TempFolder folder;
    const std::string path = folder.write("profile.json", text);
    EXPECT_THAT([&] { app::Game({.profileFolder = folder.path()}); },
                ThrowsMessage<BadData>(HasSubstr(path + ":1")));
    EXPECT_EQ(ReadFile(path), text);
  }
}

// Each kind of value that a disk, an older version or a person could leave, in a profile that was played.
// The file is refused at the start, or the world that holds the value when it is opened; either way the
// player is told the file and the field, and the file stays as it was.
TEST_F(Saving, AValueThatCantBeUsedIsRefusedAndTheFileLeftAsItWas) {
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  // The play leaves world 1001 with at least one stack in grid 1000, which the pointers below
  // count on. restart() then ends the run, so that the file is complete and the folder free before
  // the cases rewrite it.
  play("start world\ngive 101 3");
  restart();
  const std::string path = folder.path() + "/profile.json";
  const Json played = Json::parse(ReadFile(path));
  // Each call changes a fresh copy, so a case holds just one change. operator[] with a pointer
  // creates what is missing: "stacks/1" on a list of one stack appends a second, and a mistyped
  // pointer adds a member instead of failing.
  const auto with = [&played](const char* pointer, std::string_view value) {
    Json changed = played;
    changed[Json::json_pointer(pointer)] = Json::parse(value);
    return changed.dump(1);
  };
  Json strangeKey = played;
  strangeKey["accounts"]["me"] = Json::object();
  // Without its leading zero this key would read 100001, an account that is already there, so two
  // keys would stand for one account.
  Json paddedKey = played;
  paddedKey["accounts"]["0100001"] = Json::object();
  const auto accountKey = [&played](const char* key) {
    Json changed = played;
    changed["accounts"][key] = Json::object();
    return changed.dump(1);
  };
  Json twice = played;
  Json& archives = twice["accounts"]["100001"]["archives"];
  archives.push_back(archives[0]);

  constexpr const char* kStack = "/accounts/100001/saves/1001/grids/1000/stacks/0";
  constexpr const char* kActors = "/accounts/100001/saves/1001/actors";
  const auto inActors = [&](const char* member, std::string_view value) {
    return with(fmt::format("{}/{}", kActors, member).c_str(), value);
  };
  const auto inStack = [&](const char* member, std::string_view value) {
    return with(fmt::format("{}/{}", kStack, member).c_str(), value);
  };
  const auto inSave = [&](const char* member, std::string_view value) {
    return with(fmt::format("/accounts/100001/saves/1001/{}", member).c_str(), value);
  };
  // 100,000 lists inside one another, far beyond the 100 that are allowed. The limit has to act
  // while the text is parsed, since code that calls itself once per level could run out of stack
  // on such a value.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The rows try values just past a limit as well as absurd ones: 2147483648 coins is one more
  // than a 32-bit int holds, and 1e300 fits no integer type, so a range must be tested before the
  // number is converted. The messages quote the value they refuse; a long one is shortened,
  // without cutting a three-byte character apart.
  const struct {
    std::string text;
    // A part of the expected message. For a value refused at the start it must follow the file's
    // path directly, so it begins with a colon. For one inside the world it may begin in the
    // middle of the field's path, as ".stacks.0.count" does.
    std::string field;
    // True for what lies within saves.1001, which is examined when that world is opened. A "saves"
    // that is no object at all, such as 7, is refused at the start.
    bool inWorld = false;
  } cases[] = {
      {R"({"version": 1, "device": {"deep": )" + deep + "}}",
       ":1: lists and objects nest more than 100 deep"},
      {with("/accounts/100001/coins", "1e300"), ": accounts.100001.coins: 1e+300 is not"},
      {with("/accounts/100001/coins", "2147483648"), ": accounts.100001.coins: 2147483648 is not"},
      {with("/accounts/100001/coins", "-1"), ": accounts.100001.coins: -1 is not"},
      {with("/accounts/100001/coins", "2.5"), ": accounts.100001.coins: 2.5 is not"},
      {with("/accounts/100001/stash", "[[12963, -1]]"), ": accounts.100001.stash.0.1: -1 is not"},
      {with("/accounts/100001/stash", "[[0, 3]]"), ": accounts.100001.stash.0.0: 0 is not"},
      {with("/accounts/100001/stash", "[[12963, 1], [12963, 2]]"),
       ": accounts.100001.stash: an item stands twice"},
      {with("/accounts/100001/nextWorldId", "1001"),
       ": accounts.100001.nextWorldId: 1001 is not above the number of world 1001"},
      {with("/accounts/100001/nextWorldId", "9223372036854775807"),
       ": accounts.100001.nextWorldId: 9223372036854775807 is not"},
      {with("/accounts/100001/archives/0/type", "1e300"), ": accounts.100001.archives.0.type: 1e+300 is not"},
      {with("/device/account", "100002"), ": device.account: the profile holds no account 100002"},
      {with("/device/account", R"("100001")"), ": device.account: a whole number is expected"},
      {strangeKey.dump(1), ": accounts.me: an account number is expected"},
      {R"({"version": 1, "device": 3})", ": device: an object is expected, not 3"},
      {with("/accounts/100001/saves", "7"), ": accounts.100001.saves: an object is expected, not 7"},
      {with("/accounts/100001", "[]"), ": accounts.100001: an object is expected, not []"},
      {"{\"version\": 1, \"device\": {\"account\": 0,\n\"account\": 100001}}",
       R"(:2: "account" stands twice)"},
      {"{\"version\": 1,\n\"device\": {\"volume\": -1e999}}", R"(:2: "-1e999" is too large a number)"},
      {with("/accounts/100001/coins", '"' + std::string(100000, 'x') + '"'),
       R"(: accounts.100001.coins: a whole number is expected, not "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…)"},
      {with("/accounts/100001/coins", R"("x家家家家家家家家家家家家家家")"),
       R"(: accounts.100001.coins: a whole number is expected, not "x家家家家家家家家家家家家…)"},
      {with("/accounts/100001/followedPlayers", "{}"),
       ": accounts.100001.followedPlayers: type must be array"},
      {with("/device/lastTrade", "2147483647"),
       ": device.lastTrade: 2147483647 is not a whole number from 0 to"},
      {with("/device/paidTrades", "[]"), ": device.paidTrades: type must be object"},
      {with("/device/paidTrades", R"({"T1": {"pack": "1", "payer": 100001}})"),
       ": device.paidTrades.T1.pack: a whole number is expected"},
      {with("/device/owedTrades", R"({"T1": 2.5})"), ": device.owedTrades.T1: 2.5 is not a whole number"},
      {with("/device/owedTrades", R"({"T1": [1]})"), ": device.owedTrades.T1: cannot use at() with array"},
      {with("/device/paidTrades", R"({"T1": {"pack": 1}})"), ": device.paidTrades.T1: key 'payer' not found"},
      {paddedKey.dump(1), ": accounts.0100001: an account number is expected"},
      {inStack("count", "2147483648"), ".saves.1001.grids.1000.stacks.0.count: 2147483648 is not", true},
      {inStack("count", "1e10"), ".stacks.0.count: 10000000000.0 is not a whole number from 1 to 64", true},
      {inStack("count", "1000000"), ".stacks.0.count: 1000000 is not a whole number from 1 to 64", true},
      {inStack("count", "0"), ".stacks.0.count: 0 is not", true},
      {inStack("item", "-1"), ".stacks.0.item: -1 is not", true},
      {inStack("item", "0"), ".stacks.0.item: 0 is not", true},
      {inStack("item", "1099511627776"), ".stacks.0.item: 1099511627776 is not", true},
      {inStack("slot", "1000"), ".stacks.0.slot: 1000 is not", true},
      {with("/accounts/100001/saves/1001/grids/1000/stacks/1", R"({"slot": 0, "item": 102, "count": 1})"),
       ".stacks.1.slot: slot 0 holds two stacks", true},
      {with("/accounts/100001/saves/1001/grids/1000/stacks", "7"), ".grids.1000.stacks: a list is expected",
       true},
      {inActors("mobs/0/hp", R"("full")"), R"(.actors.mobs.0.hp: a number is expected, not "full")", true},
      {with("/accounts/100001/saves/1001", "5"), ".saves.1001: an object is expected, not 5", true},
      {with("/accounts/100001/saves/1001/hours", "1e300"), ".saves.1001.hours: 1e+300 is not a number from",
       true},
      {inActors("props", R"([{"item": -1, "count": 1, "x": 0, "z": 0}])"), ".props.0.item: -1 is not", true},
      {inActors("props", R"([{"item": 0, "count": 1, "x": 0, "z": 0}])"), ".props.0.item: 0 is not", true},
      {inActors("props", R"([{"count": 1, "x": 0, "z": 0}])"), ".props.0: key 'item' not found", true},
      {inActors("props", R"([{"item": 101, "count": 0, "x": 0, "z": 0}])"), ".props.0.count: 0 is not", true},
      {inActors("mobs/0/id", "999999"), ".actors.mobs.0.id: there is no mob 999999", true},
      {with("/accounts/100001/saves/1001/body/x", "2147483647"), ".saves.1001.body.x: 2147483647 is not",
       true},
      {with("/accounts/100001/saves/1001/columns",
            R"([{"x": 1, "z": 2, "blocks": [[1, 0]]}, {"x": 1, "z": 2, "blocks": [[1, 0]]}])"),
       ".saves.1001.columns.1: the column at 1, 2 stands twice", true},
      {with("/accounts/100001/saves/1001/columns", R"([{"x": 1, "z": 2, "blocks": [7]}])"),
       ".saves.1001.columns.0.blocks.0: a block is expected as [id, data], not 7", true},
      {inActors("mobs/0/cell/z", "-2147483648"), ".actors.mobs.0.cell.z: -2147483648 is not", true},
      {inActors("lastSerial", "2147483647"), ".actors.lastSerial: 2147483647 is not", true},
      // Numbers that the program converts or counts on, each in the range that it can use.
      {with("/accounts/100001/roleModel", "-1"),
       ": accounts.100001.roleModel: -1 is not a whole number from 1 to 10"},
      {with("/accounts/100001/roleModel", "99999"), ": accounts.100001.roleModel: 99999 is not"},
      {with("/accounts/100001/skin", "-1"), ": accounts.100001.skin: there is no skin -1"},
      {with("/accounts/100001/archives/0/type", "99"),
       ": accounts.100001.archives.0.type: 99 is not a whole number from 0 to 3"},
      {with("/accounts/100001/archives/0/transfer", "-1"),
       ": accounts.100001.archives.0.transfer: -1 is not"},
      {with("/accounts/100001/archives/0/sharing", "9"), ": accounts.100001.archives.0.sharing: 9 is not"},
      {with("/accounts/100001/archives/0/terrain", "99"), ": accounts.100001.archives.0.terrain: 99 is not"},
      {with("/accounts/100001/archives/0/rating", "1e308"),
       ": accounts.100001.archives.0.rating: 1e+308 is not a number from 0 to 5"},
      {with("/accounts/100001/archives/0/id", "-3"),
       ": accounts.100001.archives.0.id: -3 is not a world number"},
      {twice.dump(1), ": accounts.100001.archives.1.id: world 1001 stands twice"},
      {accountKey("-5"), ": accounts.-5: an account number is expected"},
      {accountKey("0"), ": accounts.0: an account number is expected"},
      {with("/accounts/100001/purchaseCounters", "[[3, -1]]"),
       ": accounts.100001.purchaseCounters.0.1: -1 is not"},
      {with("/accounts/100001/grades", "[[2001, 9]]"), ": accounts.100001.grades.0.1: 9 is not"},
      // A value that doesn't fit names its field however it was read.
      {with("/accounts/100001/buddies", R"([{"uin": 100002, "chat": ["hi"]}])"),
       ": accounts.100001.buddies.0.chat.0: cannot use at() with string"},
      {with("/accounts/100001/achievements", R"([{"id": 1, "count": 0}])"),
       ": accounts.100001.achievements.0: key 'state' not found"},
      {with("/accounts/100001/achievements", R"([{"id": 1, "state": 9, "count": 0}])"),
       ": accounts.100001.achievements.0.state: 9 is not"},
      {with("/accounts/100001/thumbnails", R"([{"world": 1001, "columns": 1, "cells": "#zz0000"}])"),
       R"(: accounts.100001.thumbnails.0.cells: "#zz0000" is not a colour)"},
      {inSave("vitals/hp", "1e308"), ".saves.1001.vitals.hp: 1e+308 is not a number from 0 to 20", true},
      {inSave("vitals/hp", "-20"), ".saves.1001.vitals.hp: -20 is not", true},
      {inActors("mobs/0/hp", "-5"), ".actors.mobs.0.hp: -5 is not", true},
      {inSave("vitals/exp", "-1"), ".saves.1001.vitals.exp: -1 is not", true},
      {inSave("vitals/food", "21"), ".saves.1001.vitals.food: 21 is not", true},
      {inSave("heldSlot", "-1"), ".saves.1001.heldSlot: -1 is not a whole number from 0 to 5", true},
      {inSave("heldSlot", "100"), ".saves.1001.heldSlot: 100 is not", true},
      {inSave("body/facing", "9"), ".saves.1001.body.facing: 9 is not a whole number from 0 to 3", true},
      {inSave("body/mount", "99999"), ".saves.1001.body.mount: there is no mob with serial 99999", true},
      {inSave("body/y", "-1000"), ".saves.1001.body.y: -1000 is not a whole number from 0 to 255", true},
      {inActors("mobs/0/cell/y", "256"), ".actors.mobs.0.cell.y: 256 is not", true},
      {inSave("columns", R"([{"x": 1, "z": 2, "blocks": [[99999, 0]]}])"),
       ".saves.1001.columns.0.blocks.0.0: there is no block 99999", true},
      {inSave("columns", R"([{"x": 1, "z": 2, "blocks": [[-1, 0]]}])"),
       ".saves.1001.columns.0.blocks.0.0: there is no block -1", true},
      {inStack("durability", "-100"), ".stacks.0.durability: -100 is not", true},
      {with(kStack, R"({"slot": 0, "count": 1})"), ".stacks.0: key 'item' not found", true},
      {inSave("trackedAchievement", "-1"), ".saves.1001.trackedAchievement: there is no achievement -1",
       true},
      {inSave("hours", "-4"), ".saves.1001.hours: -4 is not a number from 0 to", true},
      {inSave("secondsAlive", "1e308"), ".saves.1001.secondsAlive: 1e+308 is not a number from 0 to", true},
      {inSave("containers", R"([{"kind": "vault", "place": [0, 8, 0], "stacks": []}])"),
       R"(.saves.1001.containers.0.kind: unknown value "vault")", true},
      {with("/accounts/100001/archives/0/authorModel", "-1"),
       ": accounts.100001.archives.0.authorModel: -1 is not a whole number from 1 to 10"},
      {with("/accounts/100001/archives/0/roleModel", "99999"),
       ": accounts.100001.archives.0.roleModel: 99999"},
      {with("/accounts/100001/archives/0/progress", "2147483647"),
       ": accounts.100001.archives.0.progress: 2147483647 is not a whole number from 0 to 100"},
      {with("/accounts/100001/archives/0/shareVersion", "2147483647"),
       ": accounts.100001.archives.0.shareVersion: 2147483647 is not"},
      {with("/accounts/100001/firstWeekDays", "-1000"), ": accounts.100001.firstWeekDays: -1000 is not"},
      {with("/accounts/100001/talents", "[[2, 99999]]"),
       ": accounts.100001.talents.0.1: role 2 has no level 99999"},
      {with("/accounts/100001/talents", "[[-1, 0]]"), ": accounts.100001.talents.0.0: -1 is not"},
      {with("/accounts/100001/buddies", R"([{"uin": 100002, "model": -1}])"),
       ": accounts.100001.buddies.0.model: -1 is not"},
      {inStack("item", "99999"), ".stacks.0.item: there is no item 99999", true},
      {inActors("props", R"([{"item": 99999, "count": 1}])"), ".actors.props.0.item: there is no item 99999",
       true},
      {inStack("enchants", "[99999]"), ".stacks.0.enchants.0: there is no enchantment 99999", true},
      {inActors("mobs/0/color", "99999"), ".actors.mobs.0.color: 99999 is not a whole number from -1 to 15",
       true},
      {inActors("mobs/0/collarColor", "-5"), ".actors.mobs.0.collarColor: -5 is not", true},
      {inActors("mobs/0/feedings", "2147483647"), ".actors.mobs.0.feedings: 2147483647 is not", true},
      {inActors("mobs/0/owner", "-1"), ".actors.mobs.0.owner: -1 is not", true},
      {inActors("mobs/0/fuse", "-1"), ".actors.mobs.0.fuse: -1 is not", true},
      {inActors("mobs/0/equipment/5", "99999"), ".actors.mobs.0.equipment.5: there is no item 99999", true},
      {inActors("mobs/0/serial", "99999"), ".actors.mobs.0.serial: 99999 is not a whole number from 1 to 7",
       true},
      {inActors("mobs/1/serial", "1"), ".actors.mobs.1.serial: serial 1 stands twice", true},
      {inActors("mobs/0/buffs", R"([{"id": 99999, "level": 1, "ticks": 0}])"),
       ".actors.mobs.0.buffs.0: there is no buff 99999 at level 1", true},
      {inSave("mobContainers", R"([{"mob": 99999, "base": 4000, "stacks": []}])"),
       ".mobContainers.0.mob: there is no mob with serial 99999", true},
      {inSave("mobContainers", R"([{"mob": 1, "base": -1, "stacks": []}])"),
       ".mobContainers.0.base: -1 is the first slot of no mob's container", true},
      {inSave("containers", R"([{"kind": "furnace", "place": [0, 8, 0], "stacks": [], "heat": -1}])"),
       ".containers.0.heat: -1 is not a whole number from 0 to 0", true},
      {inSave("containers", R"([{"kind": "furnace", "place": [0, 8, 0], "stacks": [], "progress": 99999}])"),
       ".containers.0.progress: 99999 is not", true},
      {inSave("containers", R"([{"kind": "chest", "place": [0, -1000, 0], "stacks": []}])"),
       ".containers.0.place.1: -1000 is not a whole number from 0 to 255", true},
      {inSave("containers", R"([{"kind": "chest", "place": [0, 8, 0], "stacks": []},
                                {"kind": "funnel", "place": [0, 8, 0], "stacks": []}])"),
       ".containers.1.place: a second container stands there", true},
  };
  for (const auto& [text, field, inWorld] : cases) {
    SCOPED_TRACE(field);
    folder.write("profile.json", text);
    if (!inWorld) {
      EXPECT_THAT([&] { restart({.profileFolder = folder.path()}); },
                  ThrowsMessage<BadData>(HasSubstr(path + field)));
    } else {
      // The start must succeed here: one damaged world doesn't keep the player from the lobby or
      // from the rest of the profile. The bad value shows up once the world is opened.
      restart({.profileFolder = folder.path()});
      play("start lobby\ntap ArchiveBtn1SlidingFrameContent\ntap LobbyFrameArchiveFrameStartBtn");
      machine().advance(2.5);
      const std::vector<std::string> errors = machine().log().takeErrors();
      // Fatal, since errors[0] below would be read out of range if nothing had been logged. Asking
      // for exactly one also demands that the refusal isn't logged twice.
      ASSERT_EQ(errors.size(), 1);
      EXPECT_THAT(errors[0],
                  AllOf(HasSubstr("初始之地"), HasSubstr(path + ": accounts.100001"), HasSubstr(field)));
      EXPECT_EQ(machine().world(), nullptr);
      // The second toast names the file and the whole field.
      const std::size_t from = errors[0].find("accounts.100001.saves.1001");
      const std::string shown = errors[0].substr(from, errors[0].find(": ", from) - from);
      play(fmt::format("expect GameTipsFrame1 text \"profile.json: {}\"", shown));
      play("expect LobbyFrame shown");
      restart();
    }
    EXPECT_EQ(ReadFile(path), text);
  }
}

// The ends of each range are values that the program itself can leave, and they load.
TEST_F(Saving, TheEndsOfEachRangeStillLoad) {
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  play("start world\ngive 101 3");
  restart();
  const std::string path = folder.path() + "/profile.json";
  const Json played = Json::parse(ReadFile(path));
  // Counterparts of the refusals above: hp -20 is refused but 0 and 20 load, heldSlot -1 is
  // refused but 5 loads, color 99999 is refused but -1 and 15 load. When a range changes, both
  // tables have to follow.
  const std::pair<const char*, const char*> cases[] = {
      {"/accounts/100001/roleModel", "10"},
      {"/accounts/100001/archives/0/type", "3"},
      {"/accounts/100001/archives/0/sharing", "2"},
      {"/accounts/100001/archives/0/terrain", "0"},
      {"/accounts/100001/archives/0/rating", "5"},
      {"/accounts/100001/saves/1001/vitals/hp", "0"},
      {"/accounts/100001/saves/1001/vitals/hp", "20"},
      {"/accounts/100001/saves/1001/vitals/food", "0"},
      {"/accounts/100001/saves/1001/heldSlot", "5"},
      {"/accounts/100001/saves/1001/body/facing", "3"},
      {"/accounts/100001/saves/1001/body/y", "255"},
      {"/accounts/100001/saves/1001/hours", "0"},
      {"/accounts/100001/saves/1001/trackedAchievement", "0"},
      {"/accounts/100001/saves/1001/grids/1000/stacks/0/durability", "0"},
      {"/accounts/100001/archives/0/authorModel", "10"},
      {"/accounts/100001/archives/0/progress", "100"},
      {"/accounts/100001/firstWeekDays", "7"},
      {"/accounts/100001/talents", "[[2, 0]]"},
      {"/accounts/100001/saves/1001/grids/1000/stacks/0/enchants", "[101, 505]"},
      {"/accounts/100001/saves/1001/actors/mobs/0/color", "-1"},
      {"/accounts/100001/saves/1001/actors/mobs/0/color", "15"},
  };
  for (const auto& [pointer, value] : cases) {
    SCOPED_TRACE(pointer);
    Json changed = played;
    changed[Json::json_pointer(pointer)] = Json::parse(value);
    folder.write("profile.json", changed.dump(1));
    expectFirstWorldOpens(folder.path());
  }
}

// A pipe would never end, and a device could be endless: only a regular file is read, up to a size.
TEST(Profile, OnlyARegularFileOfAFittingSizeIsRead) {
  // A plain open of a pipe for reading waits for a writer, so without the check the test would
  // hang rather than fail. The link leads to a device that reports no size of its own, so a limit
  // on the size alone wouldn't stop the reading.
  const struct {
    std::function<void(const std::string& path)> make;
    std::string refusal;
  } cases[] = {
      {[](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); },
       "this is no regular file"},
      {[](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "this is no regular file"},
      {[](const std::string& path) { std::filesystem::create_directory(path); }, "this is no regular file"},
      {[](const std::string& path) {
         std::ofstream(path) << R"({"version": 1})";
         // Grows the file to one byte over the limit without writing the content out; the added
         // bytes read as zeros. The size has to be looked at before the text is parsed, or the
         // complaint would be about the content.
         std::filesystem::resize_file(path, kLargestFile + 1);
       },
       "the file is larger than 64 MiB"},
  };
  for (const auto& [make, refusal] : cases) {
    SCOPED_TRACE(refusal);
    const TempFolder folder;
    const std::string path = folder.path() + "/profile.json";
    make(path);
    EXPECT_THAT([&] { app::Game({.profileFolder = folder.path()}); },
                ThrowsMessage<BadData>(HasSubstr(fmt::format("{}: {}", path, refusal))));
  }
}

TEST(Profile, ASecondProgramIsRefused) {
  const TempFolder folder;
  // Held in an optional so that the first owner can be destroyed at a chosen moment. Both profiles
  // live in one process, so whatever guards the folder has to tell two openings apart and not just
  // two processes. After reset() the folder is free again at once.
  std::optional<Profile> first(folder.path());
  EXPECT_THROW(Profile{folder.path()}, BadData);
  first.reset();
  EXPECT_NO_THROW(Profile{folder.path()});
}

TEST(Profile, AFailedSaveIsReportedAndKeepsTheLastGoodOne) {
  const TempFolder folder;
  Profile profile(folder.path());
  // The name ends in two of a character's three bytes. By default nlohmann's dump() throws on such
  // text, and then no profile with that name could be saved, so write() is expected to cope.
  // nullopt stands for success.
  profile.device()["name"] = "cut off \xe4\xb8";
  ASSERT_EQ(profile.write(), std::nullopt);
  const std::string good = ReadFile(profile.path());

  // A directory where the draft should go keeps the draft from being opened. The name is changed
  // as well, so that a profile overwritten in spite of the failure would differ from the good one.
  std::filesystem::create_directory(profile.path() + ".new");
  profile.device()["name"] = "newer";
  EXPECT_NE(profile.write(), std::nullopt);
  EXPECT_EQ(ReadFile(profile.path()), good);
}

TEST(Profile, ASaveThatFailsHalfWayLeavesNoDraft) {
  const TempFolder folder;
  Profile profile(folder.path());
  ASSERT_EQ(profile.write(), std::nullopt);
  const std::string good = ReadFile(profile.path());

  const std::filesystem::path draft = profile.path() + ".new";
  // Opening /dev/full works and writing to it fails with ENOSPC, as on a full disk, so this
  // failure comes later than that of a draft that can't be opened. The link is made after the
  // Profile, because the constructor removes a draft that it finds.
  std::filesystem::create_symlink("/dev/full", draft);
  profile.device()["name"] = "newer";
  const std::optional<Profile::Failure> failure = profile.write();
  ASSERT_NE(failure, std::nullopt);
  EXPECT_EQ(failure->reason, std::strerror(ENOSPC));
  // symlink_status looks at the link itself, while exists(draft) would follow it and ask about
  // /dev/full. The draft has to go after a failure, or an unfinished profile would stay in the
  // folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft)));
  EXPECT_EQ(ReadFile(profile.path()), good);
}

// A count at its greatest stays there, so that the profile that holds it still loads.
TEST_F(Saving, ACountAtItsGreatestStaysThere) {
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  play("start lobby");
  restart();
  Json played = Json::parse(ReadFile(folder.path() + "/profile.json"));
  // The greatest int, so a plain increment would overflow and could leave a number that the next
  // start refuses. The call further down still answers kServerOk, so its caller sees no failure.
  played["accounts"]["100001"]["renames"] = std::numeric_limits<int>::max();
  folder.write("profile.json", played.dump());
  restart({.profileFolder = folder.path()});
  play("start lobby");
  EXPECT_EQ(machine().get<WalletService>().notifyServerAddNickModify(0), kServerOk);
  EXPECT_EQ(machine().get<WalletService>().getNickModify(), std::numeric_limits<int>::max());
  restart();
  EXPECT_NO_THROW(restart({.profileFolder = folder.path()}));
  restart();
}

// The clock that a script sets as late as it can is saved where the next start can read it.
TEST_F(Saving, AWorldClockSetToItsLatestStillOpens) {
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  // The game runs on after the hour is set, so the saved clock can be later than the hour that the
  // script gave. The range accepted on loading has to leave room for that.
  play("start world\nwait 1\ncall Standin_SetHour 35791394\nwait 1\ngive 101 1");
  machine().advance(3);
  restart();
  expectFirstWorldOpens(folder.path());
}

// Its state takes long to gather and to write, even once the world is closed, and saving must take a small
// share of the time: a write of this world, of some 3.6 MB, costs nearly half a second, so the next one
// waits more than ten times as long.
TEST_F(Saving, ABigWorldIsWrittenLessOften) {
  // 200 by 200 makes 40,000 changed blocks. The size matters to the times below: a much smaller
  // world would cost less to write, and its next save could come before the 5 seconds are over.
  constexpr int kSide = 200;
  for (const bool closed : {false, true}) {
    const TempFolder folder;
    restart({.profileFolder = folder.path()});
    play("start world");
    for (int x = 0; x < kSide; ++x) {
      for (int z = 0; z < kSide; ++z) machine().get<BlockWorld>().write({x, kGroundY, z}, {BLOCK_DIRT});
    }
    if (closed) machine().closeWorld();
    machine().save();
    const std::string path = folder.path() + "/profile.json", big = ReadFile(path);
    // Gives the program something new to save. In the lobby tests below, such a change leads to an
    // attempt within 0.5 seconds; here the file must be the same after 5 seconds and different
    // after 65.
    ClientMgr->setGameData("volume", 17);
    machine().advance(5);
    // EXPECT_TRUE with ==, since EXPECT_EQ would print both texts, megabytes long, on a failure.
    EXPECT_TRUE(ReadFile(path) == big) << "closed: " << closed;
    machine().advance(60);
    EXPECT_TRUE(ReadFile(path) != big) << "closed: " << closed;
    restart();
  }
}

TEST_F(Saving, AFailureIsShownAndTheSaveIsTriedAgain) {
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  play("start lobby");
  const std::string obstacle = folder.path() + "/profile.json.new";
  // The directory takes the draft's place once the game is running. The changed volume then starts
  // a save within half a second, and that has to leave exactly one error in the log.
  std::filesystem::create_directory(obstacle);
  ClientMgr->setGameData("volume", 17);
  machine().advance(0.5);
  EXPECT_EQ(machine().log().takeErrors().size(), 1);

  // Removed before restart() ends the run, so that a new attempt can succeed by then at the
  // latest. The message is checked before that call too, because it is shown by the game that
  // restart() ends.
  std::filesystem::remove(obstacle);
  play(fmt::format("expect GameTipsFrame1 text \"保存失败：profile.json.new：{}\"", std::strerror(EISDIR)));
  restart();
  EXPECT_THAT(ReadFile(folder.path() + "/profile.json"), HasSubstr(R"("volume":17)"));
}

// A profile that the player made read-only stays as it is, whoever runs the program, and so does one that
// a draft can't be made beside. The player is told which file failed, and why.
TEST_F(Saving, ARefusedSaveNamesTheFileAndLeavesTheProfileAsItWas) {
  using std::filesystem::perms;
  const struct {
    std::function<void(const std::string&profile)> obstruct, clear;
    std::string file, reason;
  } cases[] = {
      {[](const std::string& profile) {
         // The mode bits alone wouldn't stop a save: root may write regardless, and renaming a
         // draft over a file needs no right to write that file. So this refusal has to come from
         // looking at the bits.
         std::filesystem::permissions(profile, perms::owner_read | perms::group_read | perms::others_read);
       },
       [](const std::string& profile) {
         std::filesystem::permissions(profile, perms::owner_write, std::filesystem::perm_options::add);
       },
       "profile.json", "the file is read-only"},
      {[](const std::string& profile) { std::filesystem::create_directory(profile + ".new"); },
       [](const std::string& profile) { std::filesystem::remove(profile + ".new"); }, "profile.json.new",
       std::strerror(EISDIR)},
  };
  for (const auto& [obstruct, clear, file, reason] : cases) {
    SCOPED_TRACE(file);
    const TempFolder folder;
    restart({.profileFolder = folder.path()});
    play("start lobby");
    // Saving first makes sure that there is a file to obstruct and that it holds the present
    // state, so a later difference can only come from the save that should have been refused.
    machine().save();
    const std::string path = folder.path() + "/profile.json";
    const std::string good = ReadFile(path);
    obstruct(path);

    ClientMgr->setGameData("volume", 17);
    machine().advance(0.5);
    // A single element also demands that the failure isn't logged a second time within the half
    // second. The log gives the full path, while the toast checked below gives just the file's
    // name.
    EXPECT_THAT(machine().log().takeErrors(),
                ElementsAre(fmt::format("{}/{}: saving failed: {}", folder.path(), file, reason)));
    EXPECT_EQ(ReadFile(path), good);
    clear(path);
    play(fmt::format("expect GameTipsFrame1 text \"保存失败：{}：{}\"", file, reason));
    restart();
  }
}

TEST(Profile, ADraftLeftByAKillIsRemovedAtTheStart) {
  const TempFolder folder;
  // Text cut off in the middle, as a killed write can leave it. The constructor must not take it
  // for the profile: it wouldn't parse, and the test expects no exception.
  const std::string draft = folder.write("profile.json.new", R"({"version": 1, "acc)");
  const Profile profile(folder.path());
  EXPECT_FALSE(std::filesystem::exists(draft));
}

TEST(DataFiles, ErrorsNameTheEntrysLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"a\": \"x, \\\"}\",\n\"b\": 2\n}", "bad.json:3:"},
      {"[\"a\",\n\n [\"b\"]]", "bad.json:3:"},
      {"{\"a\": \"x\",\n\"a\": \"y\"}", "bad.json:2: \"a\" stands twice"},
      {"{\n\"a\": \"x\"\n\"b\": \"y\"}", "bad.json:3:"},
  };
  const TempFolder folder;
  // get<std::string>() throws nlohmann's own exception for a value that isn't text, and that
  // exception knows neither file nor line. ForEachEntry has to turn it into BadData with the place
  // of the entry.
  const auto readText = [](const std::string&, const Json& value) { (void)value.get<std::string>(); };
  for (const auto& [text, place] : cases) {
    const std::string path = folder.write("bad.json", text);
    EXPECT_THAT([&] { ForEachEntry(path, readText); }, ThrowsMessage<BadData>(HasSubstr(place)));
  }
}

}  // namespace
}  // namespace vorn::standin
