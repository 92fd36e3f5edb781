/*
 * Writes the text that a room carries for other clients, and reads the version back out of theirs.
 * MakeExtraData stores the room type's name and this client's version. ReadRoomVersion accepts
 * foreign text within fixed limits, and its result is what IsCompatibleVersion compares with this
 * client.
 */
#include "ui/mobile/rooms/extra_data.h"

#include <nlohmann/json.hpp>

#include "host/client_mgr.h"
#include "ui/mobile/common/type_picker.h"

namespace vorn::mobile {
namespace {

using Json = nlohmann::json;

// Far more than any client writes or reads. They bound what a stranger's text can cost, in time and in
// memory.
constexpr std::size_t kLongestExtraData = 16 << 10;
constexpr int kDeepestExtraData = 32;

// 0x010203 and 0x0102FF both give 0x0102, while 0x010300 gives 0x0103.
constexpr int MajorVersion(int version) { return version >> 8; }

}  // namespace

std::string MakeExtraData(GameLabel label) {
  const RoomTypeInfo* type = FindRoomType(label);
  const Json data{{"autoTag", type ? type->name : ""},
                  {"version", ClientMgr->clientVersionToStr(ClientMgr->clientVersion())}};
  // Invalid UTF-8 is replaced, as dump would otherwise throw on it.
  return data.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> ReadRoomVersion(std::string_view extraData) {
  if (extraData.size() > kLongestExtraData) return std::nullopt;
  bool tooDeep = false;
  const auto keepShallow = [&](int depth, Json::parse_event_t, const Json&) {
    // Once set, the flag stays set, so everything after the first value that lies too deep is
    // discarded too.
    tooDeep = tooDeep || depth > kDeepestExtraData;
    return !tooDeep;
  };
  const Json data = Json::parse(extraData, keepShallow, /*allow_exceptions=*/false);
  if (tooDeep) return std::nullopt;
  // Malformed text yields a discarded value, and find returns the end for that as for anything but
  // an object.
  const auto version = data.find("version");
  if (version == data.end() || !version->is_string()) return std::nullopt;
  return version->get<std::string>();
}

bool IsCompatibleVersion(std::string_view version) {
  return MajorVersion(ClientMgr->clientVersionFromStr(version)) == MajorVersion(ClientMgr->clientVersion());
}

}  // namespace vorn::mobile
