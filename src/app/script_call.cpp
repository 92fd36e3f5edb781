#include "app/script_call.h"

#include <fmt/core.h>

#include "host/player.h"
#include "host/world.h"

namespace vorn::app {
namespace {

template <class Object>
Value InWorld(Object* object) {
  if (!object) throw CommandFailed("this callback needs a world");
  return object;
}

Value Convert(const Value& parameter, const std::string& word) {
  if (std::holds_alternative<bool>(parameter)) return ToFlag(word);
  if (std::holds_alternative<std::int64_t>(parameter)) return ToInteger(word);
  if (std::holds_alternative<double>(parameter)) return ToReal(word);
  if (std::holds_alternative<std::string_view>(parameter)) return std::string_view(word);
  throw BadCommand("a script can't supply this callback's arguments");
}

}  // namespace

Value CallByName(standin::Machine& machine, const std::string& name, Words words) {
  const Callback* callback = machine.registry().findCallback(name);
  if (!callback) throw CommandFailed(fmt::format("there is no callback named \"{}\"", name));

  std::vector<Value> arguments;
  for (const Value& parameter : callback->parameters) {
    if (std::holds_alternative<Player*>(parameter)) {
      arguments.push_back(InWorld(CurMainPlayer));
    } else if (std::holds_alternative<World*>(parameter)) {
      arguments.push_back(InWorld(CurWorld));
    } else if (words.empty()) {
      arguments.push_back(parameter);
    } else {
      arguments.push_back(Convert(parameter, words.front()));
      words = words.subspan(1);
    }
  }
  const std::optional<Value> result = words.empty() ? callback->run(arguments) : std::nullopt;
  if (!result) throw BadCommand(fmt::format("the arguments don't fit {}", name));
  return *result;
}

}  // namespace vorn::app
