/*
 * Finds an event's id by exact, case-sensitive comparison with the names listed in VORN_EVENTS.
 */
#include "host/event_id.h"

namespace vorn {

std::optional<EventId> FindEvent(std::string_view name) {
#define VORN_MATCH(event) \
  if (name == #event) return event;
  VORN_EVENTS(VORN_MATCH)
#undef VORN_MATCH
  return std::nullopt;
}

}  // namespace vorn
