// The string table, the nickname generator and the banned words.
#pragma once

#include <unordered_map>
#include <vector>

#include "host/def_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

class TextDefs : public virtual IDefMgr, public Service {
 public:
  explicit TextDefs(Machine& machine);

  std::string getStringDef(StringId id) override;
  std::string getRandomName(int kind) override;
  bool checkFilterString(std::string_view text) override;
  std::string filterString(std::string_view text) override;

 private:
  std::unordered_map<StringId, std::string> strings_;
  std::vector<std::string> nameStarts_, nameEnds_, bannedWords_;
};

}  // namespace vorn::standin
