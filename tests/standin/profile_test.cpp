#include "standin/profile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <limits>

#include "host/client_mgr.h"
#include "standin/bad_data.h"
#include "standin/services/store/wallet.h"
#include "standin/services/world/block_world.h"
#include "support/game_test.h"

namespace vorn::standin {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Saving : public GameTest {};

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
  play("start world\ngive 101 3");
  restart();
  const std::string path = folder.path() + "/profile.json";
  const Json played = Json::parse(ReadFile(path));
  const auto with = [&played](const char* pointer, std::string_view value) {
    Json changed = played;
    changed[Json::json_pointer(pointer)] = Json::parse(value);
    return changed.dump(1);
  };
  Json strangeKey = played;
  strangeKey["accounts"]["me"] = Json::object();
  Json paddedKey = played;
  paddedKey["accounts"]["0100001"] = Json::object();

  constexpr const char* kStack = "/accounts/100001/saves/1001/grids/1000/stacks/0";
  constexpr const char* kActors = "/accounts/100001/saves/1001/actors";
  const auto inActors = [&](const char* member, std::string_view value) {
    return with(fmt::format("{}/{}", kActors, member).c_str(), value);
  };
  const auto inStack = [&](const char* member, std::string_view value) {
    return with(fmt::format("{}/{}", kStack, member).c_str(), value);
  };
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const struct {
    std::string text;
    std::string field;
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
      {inActors("mobs/0/hp", R"("full")"), ".actors.mobs.0.hp: type must be number", true},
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
  };
  for (const auto& [text, field, inWorld] : cases) {
    SCOPED_TRACE(field);
    folder.write("profile.json", text);
    if (!inWorld) {
      EXPECT_THAT([&] { restart({.profileFolder = folder.path()}); },
                  ThrowsMessage<BadData>(HasSubstr(path + field)));
    } else {
      restart({.profileFolder = folder.path()});
      play("start lobby\ntap ArchiveBtn1SlidingFrameContent\ntap LobbyFrameArchiveFrameStartBtn");
      machine().advance(2.5);
      const std::vector<std::string> errors = machine().log().takeErrors();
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

TEST(Profile, ASecondProgramIsRefused) {
  const TempFolder folder;
  std::optional<Profile> first(folder.path());
  EXPECT_THROW(Profile{folder.path()}, BadData);
  first.reset();
  EXPECT_NO_THROW(Profile{folder.path()});
}

TEST(Profile, AFailedSaveIsReportedAndKeepsTheLastGoodOne) {
  const TempFolder folder;
  Profile profile(folder.path());
  profile.device()["name"] = "cut off \xe4\xb8";
  ASSERT_EQ(profile.write(), std::nullopt);
  const std::string good = ReadFile(profile.path());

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
  std::filesystem::create_symlink("/dev/full", draft);
  profile.device()["name"] = "newer";
  EXPECT_EQ(profile.write(), std::strerror(ENOSPC));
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
  play("start world\nwait 1\ncall Standin_SetHour 2147483647\nwait 1\ngive 101 1");
  machine().advance(3);
  restart();
  restart({.profileFolder = folder.path()});
  play("start lobby\ntap ArchiveBtn1SlidingFrameContent\ntap LobbyFrameArchiveFrameStartBtn");
  machine().advance(2.5);
  EXPECT_THAT(machine().log().takeErrors(), testing::IsEmpty());
  EXPECT_NE(machine().world(), nullptr);
  restart();
}

// Its state takes long to gather, and writing it mustn't take most of the time.
TEST_F(Saving, ABigWorldIsWrittenLessOften) {
  constexpr int kSide = 200;
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  play("start world");
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) machine().get<BlockWorld>().write({x, kGroundY, z}, {BLOCK_DIRT});
  }
  machine().save();
  const std::string path = folder.path() + "/profile.json", big = ReadFile(path);
  ClientMgr->setGameData("volume", 17);
  machine().advance(0.5);
  EXPECT_EQ(ReadFile(path), big);
  machine().advance(60);
  EXPECT_NE(ReadFile(path), big);
  restart();
}

TEST_F(Saving, AFailureIsShownAndTheSaveIsTriedAgain) {
  const TempFolder folder;
  restart({.profileFolder = folder.path()});
  play("start lobby");
  const std::string obstacle = folder.path() + "/profile.json.new";
  std::filesystem::create_directory(obstacle);
  ClientMgr->setGameData("volume", 17);
  machine().advance(0.5);
  EXPECT_EQ(machine().log().takeErrors().size(), 1);

  std::filesystem::remove(obstacle);
  play(fmt::format("expect GameTipsFrame1 text \"保存失败：profile.json：{}\"", std::strerror(EISDIR)));
  restart();
  EXPECT_THAT(ReadFile(folder.path() + "/profile.json"), HasSubstr(R"("volume":17)"));
}

TEST(DataFiles, ErrorsNameTheEntrysLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"a\": \"x, \\\"}\",\n\"b\": 2\n}", "bad.json:3:"},
      {"[\"a\",\n\n [\"b\"]]", "bad.json:3:"},
      {"{\"a\": \"x\",\n\"a\": \"y\"}", "bad.json:2: \"a\" stands twice"},
      {"{\n\"a\": \"x\"\n\"b\": \"y\"}", "bad.json:3:"},
  };
  const TempFolder folder;
  const auto readText = [](const std::string&, const Json& value) { (void)value.get<std::string>(); };
  for (const auto& [text, place] : cases) {
    const std::string path = folder.write("bad.json", text);
    EXPECT_THAT([&] { ForEachEntry(path, readText); }, ThrowsMessage<BadData>(HasSubstr(place)));
  }
}

}  // namespace
}  // namespace vorn::standin
