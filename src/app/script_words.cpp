/*
 * Splits a script's line into words and reads words as numbers or flags, throwing BadCommand for
 * those that don't fit.
 */
#include "app/script_words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace vorn::app {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view word) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto parsed = std::from_chars(word.data(), end, number);
  // The whole word has to be used up, so "5x" is no number. "inf" and "nan" do parse, and are
  // refused as not finite.
  if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false, quoted = false;
  for (const char c : line) {
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    // Only a # before the first word starts a comment: `type Box #1` keeps "#1".
    if (c == '#' && words.empty()) break;
    if (!inWord) words.emplace_back();
    inWord = true;
    // The quote itself is dropped but has already begun a word, so an empty pair gives an empty
    // word, and a"b c"d becomes "ab cd".
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) throw BadCommand("a quote is not closed");
  return words;
}

bool IsNumber(std::string_view word) { return Parse<double>(word).has_value(); }

double ToReal(std::string_view word) {
  if (const auto number = Parse<double>(word)) return *number;
  throw BadCommand(fmt::format("\"{}\" is not a number", word));
}

std::int64_t ToInteger(std::string_view word) {
  if (const auto number = Parse<std::int64_t>(word)) return *number;
  throw BadCommand(fmt::format("\"{}\" is not a whole number", word));
}

// Any whole number but 0 is true. Words such as "yes" throw in ToInteger.
bool ToFlag(std::string_view word) { return word == "true" || (word != "false" && ToInteger(word) != 0); }

}  // namespace vorn::app
