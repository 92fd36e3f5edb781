#pragma once

#include "host/frame.h"

namespace vorn {

// Something that can stand in a model view: a role, a skin, a mount. The host owns it.
class ModelActor {
 public:
  virtual ~ModelActor() = default;

  virtual void attachUIModelView(Frame* view, int slot = 0) = 0;
  virtual void detachUIModelView(Frame* view, int slot = 0) = 0;
};

}  // namespace vorn
