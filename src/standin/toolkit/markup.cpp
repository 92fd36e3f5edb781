/*
 * Cuts marked-up text into runs of one colour, and joins those runs again where only the bare
 * words are wanted. A single scan from left to right jumps between the characters that can begin a
 * code, and the text between codes becomes runs. The runs are views, so the source text must
 * outlive them, while the stripped string is a copy.
 */
#include "standin/toolkit/markup.h"

#include <algorithm>

#include "host/markup.h"

namespace vorn::standin {
namespace {

constexpr std::string_view kEmoticonStart = "#A";
constexpr std::size_t kEmoticonLength = 5;  // the start and three digits
constexpr std::string_view kLinkStart = "#L", kLinkEnd = "@@@";

bool StartsWithEmoticon(std::string_view text) {
  // With digits up to the end of the text the search gives `npos`, which passes as well. "#A12x"
  // stops at 4 and fails.
  return text.starts_with(kEmoticonStart) && text.size() >= kEmoticonLength &&
         text.find_first_not_of("0123456789", kEmoticonStart.size()) >= kEmoticonLength;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  std::optional<Color> color;
  std::size_t start = 0;
  const auto endRun = [&](std::size_t end) {
    if (end > start) runs.push_back({text.substr(start, end - start), color});
  };
  // A link start counts only if an end follows it, so an unclosed "#L" stays visible.
  const std::size_t lastLinkEnd = text.rfind(kLinkEnd);
  bool inLink = false;
  // The zero only terminates the array for `find_first_of`.
  constexpr char kStarts[] = {'#', '@', kMarkupBreak.front(), '\0'};
  // After a code the scan resumes behind it, at `start`; after an ordinary '#', one character on.
  for (std::size_t at = text.find_first_of(kStarts); at != std::string_view::npos;
       at = text.find_first_of(kStarts, std::max(at + 1, start))) {
    const std::string_view rest = text.substr(at);
    const auto skip = [&](std::size_t length) {
      endRun(at);
      start = at + length;
    };
    if (const std::optional<Color> code = LeadingColorCode(rest); code || rest.starts_with(kBaseColorCode)) {
      skip(code ? kColorCodeLength : kBaseColorCode.size());
      color = code;
    } else if (rest.starts_with(kMarkupBreak)) {
      skip(kMarkupBreak.size());
    } else if (StartsWithEmoticon(rest)) {
      skip(kEmoticonLength);
    } else if (inLink ? rest.starts_with(kLinkEnd)
                      : rest.starts_with(kLinkStart) && lastLinkEnd != std::string_view::npos &&
                            lastLinkEnd > at) {
      skip(inLink ? kLinkEnd.size() : kLinkStart.size());
      inLink = !inLink;
    }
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
