// The order and the label of the browser's main list.
#pragma once

namespace vorn::mobile {

// Writes the choices in force on the page's two buttons.
void PaintFilterButtons();

}  // namespace vorn::mobile
