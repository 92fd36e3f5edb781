// A world's record as JSON, in the profile and in the fixtures.
#pragma once

#include "host/world_desc.h"
#include "standin/data_files.h"

namespace vorn {

void to_json(standin::Json& json, const WorldDesc& world);
void from_json(const standin::Json& json, WorldDesc& world);  // only "id" and "name" must be there

}  // namespace vorn
