#pragma once

namespace vorn::mobile {

void UpdateGuideTaskFrame();

}  // namespace vorn::mobile
