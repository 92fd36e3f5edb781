#include "standin/profile.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "standin/bad_data.h"

namespace vorn::standin {
namespace {

constexpr int kFormatVersion = 1;

Json& Section(Json& parent, const std::string& key) {
  Json& section = parent[key];
  if (section.is_null()) section = Json::object();
  return section;
}

// Refuses a document unless every section that `Profile` hands out, but the worlds, is an object. What
// they hold is for the services to check, a world's when it is opened.
void CheckShape(const std::string& path, Json& document) {
  if (!document.is_object() || document["version"] != kFormatVersion) {
    throw BadData(path, 1, "this is not a profile that this version can read");
  }
  const auto check = [&path](const Json& section, std::string_view field) {
    if (!section.is_object()) {
      throw BadData(fmt::format("{}: {}: an object is expected, not {}", path, field, Shown(section)));
    }
  };
  check(Section(document, "device"), "device");
  Json& accounts = Section(document, "accounts");
  check(accounts, "accounts");
  for (auto& [uin, account] : accounts.items()) {
    check(account, "accounts." + uin);
    check(Section(account, "saves"), fmt::format("accounts.{}.saves", uin));
  }
}

// Accounts and their worlds are kept by number, written as `std::to_string` writes it; accounts are
// numbered from 1.
template <class Number>
bool IsNumberKey(const std::string& key, Range range = {}) {
  const std::optional<Number> number = DecimalNumber<Number>(key);
  return number && std::to_string(*number) == key && *number >= range.least && *number <= range.most;
}

void CheckKeys(const std::string& path, const Json& accounts) {
  const auto refuse = [&path](const std::string& field, std::string_view what) {
    throw BadData(fmt::format("{}: {}: {} is expected", path, field, what));
  };
  for (const auto& [uin, account] : accounts.items()) {
    if (!IsNumberKey<Uin>(uin, {1, std::numeric_limits<Uin>::max()}))
      refuse("accounts." + uin, "an account number");
    for (const auto& [world, saved] : account.at("saves").items()) {
      if (!IsNumberKey<WorldId>(world))
        refuse(fmt::format("accounts.{}.saves.{}", uin, world), "a world number");
    }
  }
}

Json ReadDocument(const std::string& path) {
  if (!std::filesystem::exists(path)) return {{"version", kFormatVersion}};
  Json document = ParseJson(path, ReadFile(path));
  CheckShape(path, document);
  CheckKeys(path, document.at("accounts"));
  return document;
}

// Opens a file or folder, writes the bytes and waits until they are on the disk. Leaves `errno` on failure.
bool WriteThrough(const std::string& path, int flags, std::string_view bytes) {
  const int file = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) break;
    if (written > 0) bytes.remove_prefix(written);
  }
  const bool done = bytes.empty() && fsync(file) == 0;
  const int cause = errno;
  close(file);
  errno = cause;
  return done;
}

// Whether the owner's write permission is off, or this user may not write the file. Renaming a draft over it
// would replace it all the same, as would any write of a user whom no mode holds back, so the mode is read.
bool IsReadOnly(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  return (status.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0;
}

}  // namespace

Profile::Profile(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) {
    document_ = std::make_unique<Json>(Json::object());
    return;
  }
  path_ = folder_ + "/profile.json";
  draft_ = path_ + ".new";
  std::error_code ignored;  // opening the lock reports it
  std::filesystem::create_directories(folder_, ignored);
  lock_ = open((folder_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_ < 0) throw BadData(fmt::format("{}: {}", folder_, std::strerror(errno)));
  try {
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0)
      throw BadData(folder_ + ": another program is using this profile");
    document_ = std::make_unique<Json>(ReadDocument(path_));
    if (std::filesystem::exists(path_)) written_ = std::make_unique<Json>(*document_);
    unlink(draft_.c_str());  // left by a save that was cut short; a folder of that name is reported by one
  } catch (...) {
    close(lock_);
    throw;
  }
}

Profile::~Profile() {
  if (lock_ >= 0) close(lock_);
}

Json& Profile::device() { return Section(*document_, "device"); }

Json& Profile::accounts() { return Section(*document_, "accounts"); }

Json& Profile::account(Uin uin) { return Section(accounts(), std::to_string(uin)); }

Json& Profile::world(Uin uin, WorldId world) {
  return Section(Section(account(uin), "saves"), std::to_string(world));
}

void Profile::eraseWorld(Uin uin, WorldId world) {
  Section(account(uin), "saves").erase(std::to_string(world));
}

std::optional<Profile::Failure> Profile::write() {
  if (folder_.empty() || (written_ && *document_ == *written_)) return std::nullopt;
  if (IsReadOnly(path_)) return Failure{path_, "the file is read-only"};
  const std::string text = document_->dump(-1, ' ', false, Json::error_handler_t::replace);
  if (!WriteThrough(draft_, O_WRONLY | O_CREAT | O_TRUNC, text)) {
    const int cause = errno;
    unlink(draft_.c_str());  // a draft that was cut short, if it was made at all
    return Failure{draft_, std::strerror(cause)};
  }
  if (rename(draft_.c_str(), path_.c_str()) != 0) {
    const int cause = errno;
    unlink(draft_.c_str());
    return Failure{path_, std::strerror(cause)};
  }
  written_ = std::make_unique<Json>(*document_);
  writtenBytes_ = text.size();
  if (!WriteThrough(folder_, O_RDONLY | O_DIRECTORY, "")) return Failure{folder_, std::strerror(errno)};
  return std::nullopt;
}

}  // namespace vorn::standin
