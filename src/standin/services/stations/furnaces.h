// The block container "furnace", which burns and smelts whether it is open or not.
#pragma once

#include "standin/service.h"

namespace vorn::standin {

class Furnaces final : public Service {
 public:
  explicit Furnaces(Machine& machine);  // after `BlockContainers`
};

}  // namespace vorn::standin
