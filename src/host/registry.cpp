/*
 * Fills and searches two separate name tables, so a handler and a callback may share a name
 * without counting as duplicates.
 */
#include "host/registry.h"

#include <algorithm>

namespace vorn {
namespace {

// The views point into the map's own keys, so they must not outlive the registry.
template <class T>
std::vector<std::string_view> SortedNames(const NameMap<T>& map) {
  std::vector<std::string_view> names;
  names.reserve(map.size());
  for (const auto& entry : map) names.emplace_back(entry.first);
  std::ranges::sort(names);
  return names;
}

}  // namespace

const Handler* Registry::findHandler(std::string_view name) const { return FindIn(handlers_, name); }

const Callback* Registry::findCallback(std::string_view name) const { return FindIn(callbacks_, name); }

std::optional<Value> Registry::callWith(std::string_view name, std::span<const Value> arguments) const {
  const Callback* callback = findCallback(name);
  // A callback that returns void still answers an empty Value, so nullopt means that nothing ran.
  return callback ? callback->run(arguments) : std::nullopt;
}

std::vector<std::string_view> Registry::handlerNames() const { return SortedNames(handlers_); }

std::vector<std::string_view> Registry::callbackNames() const { return SortedNames(callbacks_); }

void Registry::add(std::string_view name, Handler handler) {
  // Each repeat is listed again: a name added three times appears here twice.
  if (!handlers_.emplace(name, handler).second) duplicates_.emplace_back(name);
}

void Registry::add(std::string_view name, Callback callback) {
  if (!callbacks_.emplace(name, std::move(callback)).second) duplicates_.emplace_back(name);
}

}  // namespace vorn
