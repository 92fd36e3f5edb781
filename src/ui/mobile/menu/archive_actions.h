// The actions on a listed world that other screens share with the archive rows.
#pragma once

#include "host/world_desc.h"

namespace vorn::mobile {

void AskToDeleteWorld(const WorldDesc& world);

// Asks first on mobile data. Answers whether the download goes on at once.
bool ResumeDownload(WorldId world);

}  // namespace vorn::mobile
