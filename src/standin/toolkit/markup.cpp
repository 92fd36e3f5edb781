#include "standin/toolkit/markup.h"

#include "host/markup.h"

namespace vorn::standin {

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  std::optional<Color> color;
  std::size_t start = 0;
  const auto endRun = [&](std::size_t end) {
    if (end > start) runs.push_back({text.substr(start, end - start), color});
  };
  for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
    const std::string_view rest = text.substr(at);
    const std::optional<Color> code = LeadingColorCode(rest);
    if (!code && !rest.starts_with(kBaseColorCode)) continue;
    endRun(at);
    color = code;
    start = at + (code ? kColorCodeLength : kBaseColorCode.size());
  }
  endRun(text.size());
  return runs;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseMarkup(text)) plain += run.text;
  return plain;
}

}  // namespace vorn::standin
