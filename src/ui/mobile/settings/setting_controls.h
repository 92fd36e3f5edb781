// The switches and bars of the settings window, each tied to one of the host's named values.
#pragma once

#include <string_view>

namespace vorn::mobile {

// Sets every control whose name begins with the page's from the stored values.
void ShowStoredSettings(std::string_view page);

// All but the hidden interface, which is no preference.
void StoreDefaultSettings();

}  // namespace vorn::mobile
