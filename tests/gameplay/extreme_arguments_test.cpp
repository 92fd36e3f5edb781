// An engine may pass any value of a callback's types. Under the sanitizers, any undefined behaviour aborts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "gameplay/gameplay.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/world.h"
#include "standin/choices.h"
#include "standin/services/world/interaction.h"
#include "standin/services/world/world_defs.h"
#include "support/world_test.h"

namespace vorn {
namespace {

using Integers = std::numeric_limits<int>;
using Reals = std::numeric_limits<double>;

constexpr std::int64_t kWholeNumbers[] = {Integers::min(), Integers::max(), -1, 1 << 30,
                                          std::numeric_limits<std::int64_t>::min()};
constexpr double kReals[] = {
    Reals::quiet_NaN(), Reals::infinity(), -Reals::infinity(), Reals::max(), -Reals::max(), Reals::min(), -1};

bool TakesANumber(const Value& parameter) {
  return std::holds_alternative<std::int64_t>(parameter) || std::holds_alternative<double>(parameter) ||
         std::holds_alternative<std::array<int, 3>>(parameter);
}

class ExtremeArguments : public WorldTest {
 protected:
  // A mob of the family that a callback's name begins with, or of any.
  Mob* mobFor(std::string_view callback) {
    int family = 3400;
    if (callback.starts_with('F'))
      std::from_chars(callback.data() + 1, callback.data() + callback.size(), family);
    Mob* mob = service<standin::Interaction>().summon(family);
    return mob ? mob : service<standin::Interaction>().summon(3400);
  }

  std::vector<Value> arguments(const Callback& callback, std::string_view name, std::int64_t whole,
                               double real) {
    std::vector<Value> values;
    for (const Value& parameter : callback.parameters) {
      if (std::holds_alternative<bool>(parameter)) {
        values.emplace_back(true);
      } else if (std::holds_alternative<std::int64_t>(parameter)) {
        values.emplace_back(whole);
      } else if (std::holds_alternative<double>(parameter)) {
        values.emplace_back(real);
      } else if (std::holds_alternative<std::string_view>(parameter)) {
        values.emplace_back(std::string_view("-2147483648"));
      } else if (std::holds_alternative<Player*>(parameter)) {
        values.emplace_back(CurMainPlayer);
      } else if (std::holds_alternative<World*>(parameter)) {
        values.emplace_back(CurWorld);
      } else if (std::holds_alternative<Actor*>(parameter)) {
        values.emplace_back(static_cast<Actor*>(mobFor(name)));
      } else if (std::holds_alternative<Mob*>(parameter)) {
        values.emplace_back(mobFor(name));
      } else if (std::holds_alternative<const BuffDef*>(parameter)) {
        values.emplace_back(service<standin::WorldDefs>().buff(1, 1));
      } else if (std::holds_alternative<std::array<int, 3>>(parameter)) {
        const int clamped =
            static_cast<int>(std::clamp<std::int64_t>(whole, Integers::min(), Integers::max()));
        values.emplace_back(std::array<int, 3>{clamped, clamped, clamped});
      } else {
        values.push_back(parameter);
      }
    }
    return values;
  }

  // Calls each callback with every pairing of the extremes, and answers how many of the calls ran.
  int sweep(const std::vector<std::string_view>& names) {
    int ran = 0;
    for (const std::string_view name : names) {
      const Callback* callback = registry().findCallback(name);
      EXPECT_TRUE(callback) << name;
      if (!callback || !std::ranges::any_of(callback->parameters, TakesANumber)) continue;
      for (const std::int64_t whole : kWholeNumbers) {
        for (const double real : kReals) {
          SCOPED_TRACE(testing::Message() << name << " " << whole << " " << real);
          try {
            ran += callback->run(arguments(*callback, name, whole, real)).has_value();
          } catch (const standin::NotOffered&) {  // refused as a script's bad argument
          }
          machine().settle();
          machine().log().takeErrors();
        }
      }
    }
    return ran;
  }
};

TEST_F(ExtremeArguments, NoGameplayCallbackMisbehavesForAnyValueOfItsTypes) {
  Registry gameplay;
  gameplay::RegisterGameplay(gameplay);
  EXPECT_GT(sweep(gameplay.callbackNames()), 1000);
}

// What a script reaches of the stand-in, as a server, another player or the world would.
TEST_F(ExtremeArguments, NoCallbackOfTheStandInMisbehavesForAnyValueOfItsTypes) {
  std::vector<std::string_view> names = registry().callbackNames();
  std::erase_if(names, [](std::string_view name) { return !name.starts_with("Standin_"); });
  EXPECT_GT(sweep(names), 100);
}

// What the engine calls of the front end itself, such as a used item's grant or a stack that it moves.
TEST_F(ExtremeArguments, NoCallbackOfTheFrontEndMisbehavesForAnyValueOfItsTypes) {
  Registry gameplay;
  gameplay::RegisterGameplay(gameplay);
  const std::vector<std::string_view> others = gameplay.callbackNames();
  std::vector<std::string_view> names = registry().callbackNames();
  std::erase_if(names, [&](std::string_view name) {
    return name.starts_with("Standin_") || std::ranges::find(others, name) != others.end();
  });
  EXPECT_GT(sweep(names), 100);
}

}  // namespace
}  // namespace vorn
