/*
 * Runs a registered callback by name, with arguments read from a script's words. The callback's
 * parameter list leads the way: the type held by each entry picks the conversion, and its value is
 * used where the words have run out. A word that doesn't fit gives BadCommand, a missing world
 * CommandFailed.
 */
#include "app/script_call.h"

#include <fmt/core.h>

#include "host/player.h"
#include "host/player_attrib.h"
#include "host/world.h"
#include "standin/choices.h"
#include "standin/services/world/interaction.h"
#include "standin/services/world/world_mob.h"

namespace vorn::app {
namespace {

template <class Object>
Object* InWorld(Object* object) {
  if (!object) throw CommandFailed("this callback needs a world");
  return object;
}

// Unlike InWorld, this blames the script: the id names something that doesn't exist.
template <class Object>
Object* Known(Object* object, std::string_view kind, const std::string& id) {
  if (!object) throw BadCommand(fmt::format("there is no {} {}", kind, id));
  return object;
}

Mob* ToMob(standin::Machine& machine, const std::string& word) {
  // Checked first, so that a missing world isn't reported as an unknown mob.
  InWorld(CurWorld);
  return Known(machine.get<standin::Interaction>().summon(WordAs<MobId>(word)), "mob", word);
}

Actor* ToActor(standin::Machine& machine, const std::string& word) {
  // 0 stands for the player, so it has to be caught before it is taken for a mob's id.
  if (ToInteger(word) == 0) return InWorld(MainPlayerAttrib);
  return ToMob(machine, word);
}

const BuffDef* ToBuff(standin::Machine& machine, const std::string& word) {
  return Known(machine.get<standin::WorldDefs>().buff(WordAs<BuffId>(word), 1), "buff", word);
}

Value Convert(standin::Machine& machine, const Value& parameter, const std::string& word) {
  if (std::holds_alternative<Mob*>(parameter)) return ToMob(machine, word);
  if (std::holds_alternative<Actor*>(parameter)) return ToActor(machine, word);
  if (std::holds_alternative<const BuffDef*>(parameter)) return ToBuff(machine, word);
  if (std::holds_alternative<bool>(parameter)) return ToFlag(word);
  if (std::holds_alternative<std::int64_t>(parameter)) return ToInteger(word);
  if (std::holds_alternative<double>(parameter)) return ToReal(word);
  // The view points into the script's word, which has to stay alive while the callback runs.
  if (std::holds_alternative<std::string_view>(parameter)) return std::string_view(word);
  throw BadCommand("a script can't supply this callback's arguments");
}

}  // namespace

Value CallByName(standin::Machine& machine, const std::string& name, Words words) {
  const Callback* callback = machine.registry().findCallback(name);
  if (!callback) throw BadCommand(fmt::format("there is no callback named \"{}\"", name));

  std::vector<Value> arguments;
  for (const Value& parameter : callback->parameters) {
    if (std::holds_alternative<Player*>(parameter)) {
      arguments.push_back(InWorld(CurMainPlayer));
    } else if (std::holds_alternative<World*>(parameter)) {
      arguments.push_back(InWorld(CurWorld));
    } else if (words.empty()) {
      // With parameters Player*, an integer and a bool, the single word 7 gives the player, 7 and
      // the bool's registered value.
      arguments.push_back(parameter);
    } else {
      arguments.push_back(Convert(machine, parameter, words.front()));
      words = words.subspan(1);
    }
  }
  std::optional<Value> result;
  try {
    // Words left over mean too many arguments. The callback then doesn't run, and the empty result
    // leads to the error below.
    if (words.empty()) result = callback->run(arguments);
  } catch (const standin::NotOffered& refused) {
    throw BadCommand(fmt::format("the arguments don't fit {}: {}", name, refused.what()));
  }
  if (!result)
    throw BadCommand(
        fmt::format("the arguments don't fit {}: too many, or one out of its range or choices", name));
  return *result;
}

}  // namespace vorn::app
