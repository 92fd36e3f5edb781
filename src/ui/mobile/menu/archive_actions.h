// The actions on a listed world that other screens share with the archive rows.
#pragma once

#include <string_view>

#include "host/world_desc.h"

namespace vorn::mobile {

void AskToDeleteWorld(const WorldDesc& world);

// Asks first on mobile data. Answers whether the download goes on at once.
bool ResumeDownload(WorldId world);

// Opens a player's profile in the social panel, which then returns to the named page.
void ViewAuthor(Uin author, std::string_view fromPage);

}  // namespace vorn::mobile
