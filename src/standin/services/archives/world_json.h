// A world's record as JSON, in the profile and in the fixtures.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/world_desc.h"

namespace vorn {

void to_json(nlohmann::json& json, const WorldDesc& world);
void from_json(const nlohmann::json& json, WorldDesc& world);  // only "id" and "name" must be there

}  // namespace vorn
