#pragma once

#include <string>
#include <vector>

#include "host/registry.h"

namespace vorn::standin {

class Toolkit;

// Builds the frames that these files declare, and binds their handlers. Throws `BadData`.
void LoadLayouts(const std::vector<std::string>& files, Toolkit& toolkit, const Registry& registry);

}  // namespace vorn::standin
