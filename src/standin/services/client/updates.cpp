#include "standin/services/client/updates.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdio>

#include "standin/choices.h"
#include "standin/machine.h"

namespace vorn::standin {
namespace {

constexpr int kVersionPartBits = 8;  // of the minor and the patch number each, below the major one
constexpr int kVersionPartMask = (1 << kVersionPartBits) - 1;

}  // namespace

std::string VersionText(int version) {
  return fmt::format("{}.{}.{}", version >> 2 * kVersionPartBits,
                     (version >> kVersionPartBits) & kVersionPartMask, version & kVersionPartMask);
}

void UpdateService::start() {
  ForEachEntry(machine().dataPath("definitions/notice.json"), [this](const std::string&, const Json& line) {
    noticeText_ += (noticeText_.empty() ? "" : "\n") + line.get<std::string>();
  });
  Registry& registry = machine().registry();
  registry.expose("Standin_Announce", [this](Member<NoticeType::NewVersion, NoticeType::Notice> type,
                                             int code) { announce(type, code); });
  registry.expose("Standin_SetNoticeText", [this](std::string_view text) { noticeText_ = text; });
}

void UpdateService::loadDevice(const Json& saved) { shownNotice_ = saved.value("shownNotice", 0); }

void UpdateService::saveDevice(Json& saved) { saved["shownNotice"] = shownNotice_; }

void UpdateService::announce(NoticeType type, int code) {
  if (type == NoticeType::Notice && code == shownNotice_) return;
  machine().post(GE_GAME_NOTICE, {.gameNotice = {static_cast<int>(type), code}});
}

int UpdateService::clientVersion() {
  VORN_CALL();
  return kClientVersion;
}

int UpdateService::clientVersionFromStr(std::string_view text) {
  VORN_CALL(text);
  int major = 0, minor = 0, patch = 0;
  if (std::sscanf(std::string(text).c_str(), "%3d.%3d.%3d", &major, &minor, &patch) < 1) return 0;
  return (((major << kVersionPartBits) + minor) << kVersionPartBits) + patch;
}

void UpdateService::setNoticeCode(int code) {
  VORN_VOID_CALL(code);
  shownNotice_ = code;
  machine().changed();
}

std::string UpdateService::getGameNoticeContent() {
  VORN_CALL();
  return noticeText_;
}

}  // namespace vorn::standin
