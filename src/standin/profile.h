// What the stand-in keeps between runs: one JSON document with settings, accounts and their worlds.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/types.h"
#include "standin/data_files.h"

namespace vorn::standin {

class Profile {
 public:
  // An empty folder name gives a throw-away profile. Throws `BadData` when the profile can't be read or
  // another program has it open; the file is then left untouched.
  explicit Profile(std::string folder);
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  // Each is a JSON object, made when first asked for. A service keeps its data under a key of its own.
  Json& device();
  Json& accounts();  // by account number
  Json& account(Uin uin);
  Json& world(Uin uin, WorldId world);
  void eraseWorld(Uin uin, WorldId world);

  const std::string& path() const { return path_; }
  const Json& document() const { return *document_; }
  std::size_t writtenBytes() const { return writtenBytes_; }  // how long the file was when last written

  struct Failure {
    std::string path;    // of the file that couldn't be written or replaced
    std::string reason;  // in the system's words
  };
  // Replaces the file in one step, so that a crash or a failure leaves the last good one and no other. A file
  // that was made read-only is left alone. Answers what went wrong.
  std::optional<Failure> write();

 private:
  std::string folder_;
  std::string path_;
  std::string draft_;  // written first, then renamed to `path_`
  int lock_ = -1;
  std::unique_ptr<Json> document_;
  std::unique_ptr<Json> written_;  // what the file holds; the same document isn't written again
  std::size_t writtenBytes_ = 0;
};

}  // namespace vorn::standin
