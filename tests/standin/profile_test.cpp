#include "standin/profile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "host/client_mgr.h"
#include "standin/bad_data.h"
#include "support/game_test.h"

namespace vorn::standin {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Profile, OneThatCannotBeReadIsLeftUntouched) {
  for (const char* text :
       {"", R"({"version": 1, "acc)", "[]", R"({"version": 2})", R"({"version": 1, "device": 3})",
        R"({"version": 1, "accounts": {"100001": {"saves": 7}}})"}) {
    const TempFolder folder;
    const std::string path = folder.write("profile.json", text);
    EXPECT_THAT([&] { app::Game({.profileFolder = folder.path()}); },
                ThrowsMessage<BadData>(HasSubstr(path + ":1")));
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

class Saving : public GameTest {};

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
  play("expect GameTipsFrame1 text 保存失败");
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
