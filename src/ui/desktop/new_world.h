// The way into the new-world panel.
#pragma once

namespace vorn::desktop {

void BeginCreateSingleWorld();

}  // namespace vorn::desktop
