// How the world reaches the gameplay callbacks: by a name that it builds. A name without a callback gives
// the family's default.
#pragma once

#include <fmt/core.h>

#include <string>

#include "host/actor.h"
#include "host/registry.h"

namespace vorn::standin {

inline std::string CallbackName(std::string_view script, std::string_view event) {
  return fmt::format("{}_{}", script, event);
}

inline std::string MobCallbackName(MobId mob, std::string_view event) {
  return fmt::format("F{}_{}", mob, event);
}

template <class T>
T ResultOr(const std::optional<Value>& result, T fallback) {
  const T* value = result ? std::get_if<T>(&*result) : nullptr;
  return value ? *value : fallback;
}

}  // namespace vorn::standin
