#include "standin/data_files.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "host/markup.h"
#include "standin/bad_data.h"

namespace vorn::standin {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;

// Deeper documents are refused: writing them back would take more stack than a thread has.
constexpr std::size_t kDeepestNesting = 100;

// What makes a text that parses unfit to read, and where it stands.
struct Flaw {
  std::size_t at = 0;
  std::string what;
};

// Whether a number as written is beyond what a double holds; the parser refuses it without saying where.
// Without an exponent, one that has fewer digits than the largest double can't be.
bool Overflows(std::string_view number) {
  constexpr std::size_t kDigitsThatFit = std::numeric_limits<double>::max_exponent10;
  if (number.find_first_of("eE") == std::string_view::npos && number.size() <= kDigitsThatFit) return false;
  return std::isinf(std::strtod(std::string(number).c_str(), nullptr));
}

// The text's first flaw that the parser lets pass or can't place: lists and objects nested deeper than
// that, a member that stands twice in one object, of which the parser would keep one and drop the other, or
// a number too large for a double.
std::optional<Flaw> FindFlaw(std::string_view text) {
  std::vector<std::optional<std::set<std::string>>> open;  // each open object's keys; none for a list
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      const std::size_t start = at;
      for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
      const std::size_t next = text.find_first_not_of(" \t\r\n", at + 1);
      if (open.empty() || !open.back() || next == std::string_view::npos || text[next] != ':') continue;
      const std::string_view spelt = text.substr(start + 1, at - start - 1);
      const Json key = spelt.find('\\') == std::string_view::npos
                           ? Json(spelt)
                           : Json::parse(text.substr(start, at + 1 - start), nullptr, false);
      if (key.is_string() && !open.back()->insert(key.get<std::string>()).second) {
        return Flaw{start, fmt::format("\"{}\" stands twice", key.get<std::string>())};
      }
    } else if (c == '{' || c == '[') {
      if (open.size() == kDeepestNesting) {
        return Flaw{at, fmt::format("lists and objects nest more than {} deep", kDeepestNesting)};
      }
      open.emplace_back(c == '{' ? std::make_optional<std::set<std::string>>() : std::nullopt);
    } else if ((c == '}' || c == ']') && !open.empty()) {
      open.pop_back();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
      const std::string_view number = text.substr(at, end - at);
      if (Overflows(number)) return Flaw{at, fmt::format("{} is too large a number", Shown(Json(number)))};
      at = end - 1;
    }
  }
  return std::nullopt;
}

// Closes a file when it goes.
struct Closing {
  explicit Closing(int open) : file(open) {}
  Closing(const Closing&) = delete;
  Closing& operator=(const Closing&) = delete;
  ~Closing() { close(file); }
  int file;
};

// One member of the outermost object or list, by its place in the file.
struct Member {
  std::size_t start = 0, colon = 0;
};

// The parser keeps neither the order nor the lines of the members, so they are found in the valid text.
std::vector<Member> SplitMembers(std::string_view text) {
  std::vector<Member> members;
  Member member;
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (depth == 1 && member.start == 0 && c > ' ' && c != ',' && c != '}' && c != ']') member.start = at;
    if (c == '"') {
      for (++at; text[at] != '"'; ++at) at += text[at] == '\\';
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == ':' && depth == 1) {
      member.colon = at;
    } else if (((c == '}' || c == ']') && --depth == 0) || (c == ',' && depth == 1)) {
      if (member.start != 0) members.push_back(std::exchange(member, {}));
    }
  }
  return members;
}

// The keys and places that lead from `root` to `value`, joined by dots.
std::optional<std::string> PathTo(const Json& root, const void* value) {
  if (&root == value) return "";
  if (!root.is_structured()) return std::nullopt;
  for (auto member = root.begin(); member != root.end(); ++member) {
    if (const auto below = PathTo(member.value(), value)) {
      const std::string step =
          root.is_object() ? member.key() : std::to_string(std::distance(root.begin(), member));
      return below->empty() ? step : fmt::format("{}.{}", step, *below);
    }
  }
  return std::nullopt;
}

// A place as the library writes it, with dots.
std::string Dotted(const Json::json_pointer& pointer) {
  std::string dotted;
  for (Json::json_pointer rest = pointer; !rest.empty(); rest.pop_back()) {
    dotted = dotted.empty() ? rest.back() : fmt::format("{}.{}", rest.back(), dotted);
  }
  return dotted;
}

}  // namespace

std::vector<std::string> FilesBelow(const std::string& folder, std::string_view extension) {
  std::error_code error;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  if (error) throw BadData(fmt::format("{}: {}", folder, error.message()));
  std::ranges::sort(files);
  return files;
}

std::string ReadAll(int descriptor, const std::string& name) {
  std::string text;
  std::array<char, kReadChunk> chunk{};
  for (;;) {
    const ssize_t got = read(descriptor, chunk.data(), chunk.size());
    if (got == 0) return text;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw BadData(fmt::format("{}: the file can't be read: {}", name, std::strerror(errno)));
    if (text.size() + static_cast<std::size_t>(got) > kLargestFile) {
      throw BadData(fmt::format("{}: the file is larger than {} MiB", name, kLargestFile >> 20));
    }
    text.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

std::string ReadFile(const std::string& path) {
  // Not blocking, so that opening a pipe with no writer doesn't wait for one.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) throw BadData(fmt::format("{}: the file can't be read: {}", path, std::strerror(errno)));
  const Closing closing{file};
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
    throw BadData(path + ": this is no regular file");
  return ReadAll(file, path);
}

std::string DescribeReadError(const std::exception& error, const Json& document, const Json* reading) {
  std::string_view what = error.what();
  if (what.starts_with("[json.exception.")) what.remove_prefix(std::min(what.find("] ") + 2, what.size()));
  // The library leads with the place of the value that it speaks of, from the root of its document.
  std::optional<std::string> named;
  if (const std::size_t end = what.find(") "); what.starts_with("(/") && end != std::string_view::npos) {
    const Json::json_pointer pointer{std::string(what.substr(1, end - 1))};
    if (document.contains(pointer)) named = Dotted(pointer);
    what.remove_prefix(end + 2);
  }
  const auto* bad = dynamic_cast<const BadValue*>(&error);
  std::optional<std::string> field = bad ? PathTo(document, bad->value()) : std::nullopt;
  // The library's place lies inside the refused value, or is the same.
  if (named && (!field || field->empty() || named->starts_with(*field + ".") || *named == *field))
    field = named;
  if ((!field || field->empty()) && reading) field = PathTo(document, reading);
  return field && !field->empty() ? fmt::format("{}: {}", *field, what) : std::string(what);
}

namespace {

const Json& SavedMember(const Json& object, const char* key, const Json& nothing) {
  const auto found = object.find(key);
  if (found == object.end()) return nothing;
  if (found->type() != nothing.type()) {
    RefuseValue(*found, fmt::format("{} is expected, not {}", nothing.is_object() ? "an object" : "a list",
                                    Shown(*found)));
  }
  return *found;
}

}  // namespace

const Json& SavedObject(const Json& object, const char* key) {
  static const Json kNothing = Json::object();
  return SavedMember(object, key, kNothing);
}

const Json& SavedList(const Json& object, const char* key) {
  static const Json kNothing = Json::array();
  return SavedMember(object, key, kNothing);
}

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

Json ParseJson(const std::string& path, std::string_view text) {
  if (const std::optional<Flaw> flaw = FindFlaw(text))
    throw BadData(path, LineAt(text, flaw->at), flaw->what);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw BadData(path, LineAt(text, error.byte), error.what());
  } catch (const Json::exception& error) {
    throw BadData(path, 1, error.what());
  }
}

void ForEachEntry(const std::string& path,
                  const std::function<void(const std::string& key, const Json& value)>& read) {
  const std::string text = ReadFile(path);
  const Json document = ParseJson(path, text);
  if (!document.is_structured()) throw BadData(path, 1, "an object or a list is expected");

  const std::vector<Member> members = SplitMembers(text);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& member = members[i];
    try {
      if (document.is_array()) {
        read("", document[i]);
        continue;
      }
      const std::string key = Json::parse(text.substr(member.start, member.colon - member.start));
      read(key, document.at(key));
    } catch (const std::exception& error) {
      throw BadData(path, LineAt(text, member.start), error.what());
    }
  }
}

Color ParseColor(std::string_view text) {
  const std::optional<Color> color = text.starts_with('#') ? ColorFromHex(text.substr(1)) : std::nullopt;
  if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
  return *color;
}

}  // namespace vorn::standin
