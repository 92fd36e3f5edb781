/*
 * Loads the game's texts and word lists once, at construction, then answers lookups, makes up
 * names and filters banned words. Faulty definitions throw while loading, but an unknown id at run
 * time only logs an error and yields a visible placeholder.
 */
#include "standin/services/client/text_defs.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "host/lookup.h"
#include "host/platform.h"
#include "standin/machine.h"

namespace vorn::standin {
namespace {

constexpr std::size_t kLongestStringId = 9;  // digits, so that any id fits an int

// Accepts digits only, so signs and spaces are refused before stoi could let them pass. Leading
// zeros are allowed: "007" and "7" are the same id and count as defined twice.
StringId ParseStringId(const std::string& key) {
  if (key.empty() || key.size() > kLongestStringId ||
      key.find_first_not_of("0123456789") != std::string::npos) {
    throw std::runtime_error(fmt::format("\"{}\" is no string id", key));
  }
  return StringId{std::stoi(key)};
}

// Works byte by byte and keeps the length, so a position in the result is the same position in the
// original text. filterString relies on this.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace

TextDefs::TextDefs(Machine& machine) : Service(machine) {
  for (const std::string& file : FilesBelow(machine.dataPath("strings"), ".json")) {
    ForEachEntry(file, [&](const std::string& key, const Json& text) {
      if (!strings_.emplace(ParseStringId(key), text.get<std::string>()).second) {
        throw std::runtime_error(fmt::format("string {} is defined twice", key));
      }
    });
  }

  // Maps each key to the member it fills. A list that the file omits stays empty.
  const NameMap<std::vector<std::string>*> lists{
      {"nameStarts", &nameStarts_}, {"nameEnds", &nameEnds_}, {"banned", &bannedWords_}};
  ForEachEntry(machine.dataPath("definitions/words.json"), [&](const std::string& key, const Json& words) {
    if (!lists.contains(key)) throw std::runtime_error(fmt::format("unknown word list \"{}\"", key));
    words.get_to(*lists.at(key));
  });
}

std::string TextDefs::getStringDef(StringId id) {
  VORN_CALL(id);
  if (const std::string* text = FindIn(strings_, id)) return *text;
  machine().log().error(fmt::format("no string {}", static_cast<int>(id)));
  return fmt::format("[{}]", static_cast<int>(id));
}

std::string TextDefs::getRandomName(int kind) {
  VORN_CALL(kind);
  if (nameStarts_.empty() || nameEnds_.empty()) return {};
  // Drawn in its own statement because the operands of + have no fixed order, and a seeded run
  // must draw the start first.
  const std::string& start = RandomElement(nameStarts_);
  return start + RandomElement(nameEnds_);
}

bool TextDefs::checkFilterString(std::string_view text) {
  VORN_CALL();  // without the text, which may be a password
  // Only the text is lowered, so the banned words have to be listed in lower case to match.
  const std::string lowered = Lowered(text);
  return std::ranges::any_of(
      bannedWords_, [&](const std::string& word) { return lowered.find(word) != std::string::npos; });
}

std::string TextDefs::filterString(std::string_view text) {
  VORN_CALL(text);
  constexpr std::string_view kMask = "**";
  const std::string lowered = Lowered(text);
  std::string masked;
  for (std::size_t at = 0; at < text.size();) {
    const auto word = std::ranges::find_if(bannedWords_, [&](const std::string& banned) {
      // An empty word would match at every position and advance by nothing, so the loop would
      // never end. The first match in list order wins: with "ab" listed before "abc", "abcd"
      // becomes "**cd".
      return !banned.empty() && lowered.compare(at, banned.size(), banned) == 0;
    });
    const bool banned = word != bannedWords_.end();
    // Matching uses the lowered copy but the output takes the original bytes: with "bad" banned,
    // "Bad Day" becomes "** Day". The mask has the same length for any word.
    masked += banned ? kMask : text.substr(at, 1);
    at += banned ? word->size() : 1;
  }
  return masked;
}

}  // namespace vorn::standin
