// The confirm box, which asks every yes-or-no question. A screen says what the buttons do for its tag when
// it registers, and names the tag when it asks:
//
//   OnConfirm(confirm::kDeleteWorld, {.left = [](const BoxData& data) { DeleteWorld(data.world); }});
//   MessageBox(BoxType::Delete, kDeleteQuestion, confirm::kDeleteWorld, {.world = id});
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <string_view>

#include "host/types.h"

namespace vorn::mobile {

// Named after the button that agrees. `Notice` and `Retry` have only a centre button.
enum class BoxType {
  Delete = 1,
  ContinueSharing,
  Upgrade,
  Notice,
  Confirm,
  EnterTutorial,
  Continue,
  KeepPlaying,
  Activate,
  Retry,
  ContinueDownload,
};

namespace confirm {
inline constexpr std::string_view kDeleteWorld = "删除地图";
inline constexpr std::string_view kDeleteUnfinishedDownload = "删除未下载完成地图";
inline constexpr std::string_view kOwnWorldLimit = "创建地图上限";
inline constexpr std::string_view kDownloadLimit = "下载存档满";
inline constexpr std::string_view kWorldNotShared = "切换帐号未分享地图";
inline constexpr std::string_view kFetchOwnWorld = "切换帐号分享下载地图";
inline constexpr std::string_view kUnfollowWorld = "取消关注";

inline constexpr std::string_view kShareOnMobileData = "网络提示";
inline constexpr std::string_view kResumeUploadOnMobileData = "继续分享";
inline constexpr std::string_view kFriendDownloadOnMobileData = "下载地图网络提示";
inline constexpr std::string_view kDownloadOnMobileData = "更多游戏中下载地图网络提示";
inline constexpr std::string_view kResumeDownloadOnMobileData = "恢复下载地图网络提示";

inline constexpr std::string_view kStorageFull = "存储空间不够";
inline constexpr std::string_view kSwitchAccount = "切换帐号二级确定";
inline constexpr std::string_view kBindBeforePaying = "没绑定帐号充值";
inline constexpr std::string_view kChargeNotReported = "充值成功网络原因失败";
inline constexpr std::string_view kEnterTutorial = "进入教学";
inline constexpr std::string_view kTutorialUnfinished = "新手教学未完成";

inline constexpr std::string_view kDeleteFriend = "删除好友";
inline constexpr std::string_view kKickPlayer = "房间踢人";
inline constexpr std::string_view kCloseRoom = "主机关闭房间";
inline constexpr std::string_view kOwnerExits = "主机退出游戏";
inline constexpr std::string_view kOwnerDisconnected = "主机断连";
}  // namespace confirm

// What the question is about. Lists change under an open box, so keep an id here, never only a row.
struct BoxData {
  std::array<int, 3> numbers{};
  WorldId world = 0;
};

// A function that takes the question's data, or nothing.
class BoxAction {
 public:
  BoxAction() = default;
  template <std::invocable<const BoxData&> Function>
  BoxAction(Function function) : run_(function) {}
  template <std::invocable Function>
  BoxAction(Function function) : run_([function](const BoxData&) { function(); }) {}

  explicit operator bool() const { return static_cast<bool>(run_); }
  void operator()(const BoxData& data) const {
    if (run_) run_(data);
  }

 private:
  std::function<void(const BoxData&)> run_;
};

// The left action runs before the box closes, the other two after. Any of them may ask a new question.
struct BoxActions {
  BoxAction left{};
  BoxAction right{};
  BoxAction centre{};  // without one, the centre button does nothing at all
};

void OnConfirm(std::string_view tag, BoxActions actions);

// A question that waits for its answer: while `stands` holds, `ask` asks it again as soon as the box closes
// without that answer, whether a question that took its place has closed or the box was hidden.
void KeepAsking(std::string_view tag, bool (*stands)(), void (*ask)());

// An unknown type leaves the box as it is.
void MessageBox(BoxType type, std::string_view note, std::string_view tag = {}, const BoxData& data = {});
void MessageBox(BoxType type, StringId note, std::string_view tag = {}, const BoxData& data = {});

// Closes the box when the world that it asks about has ended. Questions about paying stay.
void CloseWorldQuestions();

}  // namespace vorn::mobile
