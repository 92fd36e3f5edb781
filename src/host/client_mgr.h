// The client's own services: stages, sound, icons, versions, settings and statistics.
#pragma once

#include <string>
#include <string_view>

#include "host/types.h"

namespace vorn {

enum class NetworkState { None, Wifi, MobileData };

// `gameNotice.type` of GE_GAME_NOTICE.
enum class NoticeType { NewVersion = 1, Notice = 2 };

struct ItemIcon {
  IconHandle handle = IconHandle::None;
  TexRect region;
  Color tint = kWhite;
};

class IClientMgr {
 public:
  virtual ~IClientMgr() = default;

  // Stages. Both take effect once the running handler has returned.
  virtual void gotoGame(std::string_view stage) = 0;
  virtual void gameExit() = 0;

  // The device, its network and its distribution channel.
  virtual bool isMobile() = 0;
  virtual bool mobileDevice() = 0;
  virtual NetworkState getNetworkState() = 0;
  virtual bool isSharingOWorld() = 0;  // an upload is running
  virtual int getApiId() = 0;
  virtual bool hasTPPay() = 0;               // external payment is on offer
  virtual void sdkLogin() = 0;               // with the channel's own account
  virtual void moreGamePelta() = 0;          // opens the channel's page of other games
  virtual void setAccount(Uin account) = 0;  // the one to log in with next time

  // Versions, as numbers that compare.
  virtual int clientVersion() = 0;
  virtual int clientVersionFromStr(std::string_view text) = 0;
  virtual std::string clientVersionToStr(int version) = 0;

  // What GE_GAME_NOTICE announces.
  virtual void startUpdate() = 0;
  virtual void setNoticeCode(int code) = 0;        // the notice that has been shown
  virtual std::string getGameNoticeContent() = 0;  // empty until the host has it

  // Sound.
  virtual void playSound2D(std::string_view path, double volume) = 0;
  virtual void playMusic(std::string_view path, bool loop = true) = 0;
  virtual void stopMusic() = 0;

  // Icons.
  virtual ItemIcon getItemIcon(ItemId item) = 0;
  virtual IconHandle getNullItemIcon() = 0;

  // Settings.
  virtual int getGameData(std::string_view key) = 0;
  virtual void setGameData(std::string_view key, int value) = 0;
  virtual void appalyGameSetData() = 0;
  virtual void setGameVar(std::string_view name, std::string_view value) = 0;  // not kept between runs

  // The log and usage statistics.
  virtual void clientLog(std::string_view text) = 0;
  virtual void DebugString(std::string_view text) = 0;
  virtual void statisticsGameEvent(std::string_view name) = 0;
  virtual void statisticsGameChooseRole(std::string_view role) = 0;
  virtual void statisticsGameBuyRole(std::string_view role) = 0;
  virtual void statisticsGamePurchaseVornCoin(std::string_view name, int count, int coins) = 0;
};

inline IClientMgr* ClientMgr = nullptr;

}  // namespace vorn
