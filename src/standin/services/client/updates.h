// The client's version, and the news that the servers have for it. None is pending unless a script says so.
#pragma once

#include "host/client_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

// A version has three parts, of which the last two take a byte each: this is 1.0.0.
inline constexpr int kClientVersion = 0x010000;

std::string VersionText(int version);

class UpdateService : public virtual IClientMgr, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadDevice(const Json& saved) override;
  void saveDevice(Json& saved) override;

  int clientVersion() override;
  int clientVersionFromStr(std::string_view text) override;  // 0 for what is no version
  std::string clientVersionToStr(int version) override {
    VORN_CALL(version);
    return VersionText(version);
  }

  void startUpdate() override { VORN_VOID_CALL(); }
  void setNoticeCode(int code) override;
  std::string getGameNoticeContent() override;

 private:
  void announce(NoticeType type, int code);

  std::string noticeText_;
  int shownNotice_ = 0;
};

}  // namespace vorn::standin
