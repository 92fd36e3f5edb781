// What each attribute of a layout does to a frame. docs/layouts.md describes them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "standin/toolkit/widget.h"

namespace vorn::standin {

// Each of these throws std::invalid_argument on a value that makes no sense.
using AttributeSetter = void (*)(Widget&, std::string_view value);

AttributeSetter FindAttribute(std::string_view name);  // null for an unknown one
std::optional<Kind> FindKind(std::string_view element);
std::optional<Trigger> FindTrigger(std::string_view name);

void BindHandler(Widget& widget, Trigger trigger, std::string_view handler, const Registry& registry);

int ParseInteger(std::string_view text);
Point ParsePoint(std::string_view text);
int ParseLayer(std::string_view text);  // a higher one lies in front

}  // namespace vorn::standin
