/*
 * Turns one written assignment into a write to a member of EventBody. AssignEventField looks the
 * name up in a table that pairs the path of a member with a function, which converts the word to
 * that member's type and stores it. A name that isn't in the table throws.
 */
#include "app/event_fields.h"

#include <fmt/core.h>

#include "app/script_words.h"

namespace vorn::app {
namespace {

struct Field {
  std::string_view name;
  // A plain function pointer, which a lambda can become only while it captures nothing.
  void (*assign)(EventBody&, std::string_view word);
};

// clang-format off
#define FIELD(path) \
  Field{#path, [](EventBody& body, std::string_view word) { body.path = WordAs<decltype(body.path)>(word); }}

// FIELD makes the script's name out of the C++ path itself, so renaming a member renames it for
// scripts too, and a path that EventBody lacks doesn't compile. A script can set a new field only
// once it has a line here.
constexpr Field kFields[] = {
    FIELD(achievementChange.achievementid),
    FIELD(achievementReward.achievementid),
    FIELD(achievementReward.type),
    FIELD(addBuddy.nickName),
    FIELD(attentionresult.result),
    FIELD(backpack.grid_index),
    FIELD(bossstate.hp),
    FIELD(bossstate.id),
    FIELD(cgstage.gametime),
    FIELD(cgstage.stage),
    FIELD(chat.chattype),
    FIELD(chat.content),
    FIELD(chat.speaker),
    FIELD(compass.angle),
    FIELD(compass.bossx),
    FIELD(compass.bossy),
    FIELD(compass.deadx),
    FIELD(compass.deady),
    FIELD(compass.spawnx),
    FIELD(compass.spawny),
    FIELD(dialogue.info),
    FIELD(entergame.firsttime),
    FIELD(entergame.result),
    FIELD(enterworld.mapid),
    FIELD(gameNotice.code),
    FIELD(gameNotice.type),
    FIELD(infotips.info),
    FIELD(lastPing.lastPing),
    FIELD(lastPing.uin),
    FIELD(loadprogress.progress),
    FIELD(minimap.bossx),
    FIELD(minimap.bossy),
    FIELD(minimap.deadx),
    FIELD(minimap.deady),
    FIELD(minimap.posx),
    FIELD(minimap.posy),
    FIELD(minimap.spawnx),
    FIELD(minimap.spawny),
    FIELD(mission.id),
    FIELD(opencontainer.baseindex),
    FIELD(owresult.result),
    FIELD(oxygen.show),
    FIELD(paydata.productId),
    FIELD(paydata.result),
    FIELD(paydata.tradeId),
    FIELD(pingroom.pingms),
    FIELD(pingroom.uin),
    FIELD(ridingchange.ridetype),
    FIELD(room.result),
    FIELD(roomseverdata.result),
    FIELD(setAccount.result),
    FIELD(shortcut.selectgrid),
    FIELD(uiHide.isHide),
    FIELD(useStash.getitemid),
    FIELD(useStash.getitemnum),
    FIELD(worldchange.owid),
    FIELD(worldlist.myworld),
};
// clang-format on

}  // namespace

void AssignEventField(EventBody& body, std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw BadCommand("an event's fields are written part.field=value");
  const std::string_view name = assignment.substr(0, equals);
  for (const Field& field : kFields) {
    // Only the first equals sign splits, so the value may hold more: chat.content=a=b passes a=b
    // on, and chat.content= passes an empty word.
    if (field.name == name) return field.assign(body, assignment.substr(equals + 1));
  }
  throw BadCommand(fmt::format("no event has the field \"{}\"", name));
}

}  // namespace vorn::app
