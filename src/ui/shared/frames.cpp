/*
 * Hands every caller the same frame, built on the first call.
 */
#include "ui/shared/frames.h"

#include "host/defaults.h"

namespace vorn {

Frame* InertFrame() {
  static DefaultLayoutFrame inert;
  return &inert;
}

}  // namespace vorn
