// What an account can collect: the head icons of data/definitions/head_icons.json, and achievements.
#pragma once

#include <vector>

#include "host/def_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

class AccountDefs : public virtual IDefMgr, public Service {
 public:
  explicit AccountDefs(Machine& machine);

  int getAchievementDefNum() override;
  const AchievementDef* getAchievementDef(AchievementId id) override {
    VORN_CALL(id);
    return AchievementMgr->getAchievementDef(id);
  }
  int getHeadIconNum() override;
  const HeadIconDef* getHeadIconDef(int number) override;

 private:
  std::vector<HeadIconDef> headIcons_;
};

}  // namespace vorn::standin
