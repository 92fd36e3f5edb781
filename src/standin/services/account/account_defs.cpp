/*
 * Reads the head icons once, on construction, and answers from that list, while achievement
 * questions go to the global AchievementMgr.
 */
#include "standin/services/account/account_defs.h"

#include <nlohmann/json.hpp>

#include "host/achievement_mgr.h"
#include "host/lookup.h"
#include "standin/machine.h"

namespace vorn::standin {

AccountDefs::AccountDefs(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/head_icons.json"),
               [this](const std::string&, const Json& entry) {
                 // at() throws for a missing key, so an icon that lacks one of these five fields
                 // is refused instead of being listed half empty.
                 headIcons_.push_back({.IconID = entry.at("IconID"),
                                       .Name = entry.at("Name"),
                                       .Color = entry.at("Color"),
                                       .Desc = entry.at("Desc"),
                                       .SeriesName = entry.at("SeriesName")});
               });
}

int AccountDefs::getAchievementDefNum() {
  VORN_CALL();
  return AchievementMgr->getAchievementSize();
}

int AccountDefs::getHeadIconNum() {
  VORN_CALL();
  return static_cast<int>(headIcons_.size());
}

const HeadIconDef* AccountDefs::getHeadIconDef(int number) {
  VORN_CALL(number);
  // Icons are numbered from 1: number 1 is index 0, and getHeadIconNum() is the number of the last
  // one.
  return EntryAt(headIcons_, number - 1);
}

}  // namespace vorn::standin
