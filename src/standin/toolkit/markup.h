// Colour markup: "#cRRGGBB" switches the colour and "#n" switches back. The stand-in draws no
// emoticon ("#A003"), and a link ("#Lname@@@") as plain text. Any other '#' is an ordinary character. The
// markup break, which keeps what follows it from being read as a code, is drawn as nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace vorn::standin {

struct TextRun {
  std::string_view text;
  std::optional<Color> color;  // none: the base colour
};

std::vector<TextRun> ParseMarkup(std::string_view text);
std::string StripMarkup(std::string_view text);

}  // namespace vorn::standin
