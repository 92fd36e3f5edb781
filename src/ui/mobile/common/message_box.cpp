// The confirm box. Its tag and data live in the frame's scratch slots.
#include "ui/mobile/common/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr Picture kWarningIcon{"ui/mobile/ui2.png", {885, 449, 61, 61}};
constexpr Picture kTutorialIcon{"ui/mobile/ui4.png", {952, 230, 69, 70}};
constexpr Color kNoteColor{255, 230, 67};  // what "#n" returns to

// A button without a caption is hidden.
struct BoxLook {
  BoxType type;
  Picture icon;
  std::string_view left, right, centre;
};

constexpr BoxLook kLooks[] = {
    {BoxType::Delete, kWarningIcon, "删除", "取消", ""},
    {BoxType::ContinueSharing, kWarningIcon, "继续分享", "取消", ""},
    {BoxType::Upgrade, kWarningIcon, "去升级", "取消", ""},
    {BoxType::Notice, kWarningIcon, "", "", "确定"},
    {BoxType::Confirm, kWarningIcon, "确定", "取消", ""},
    {BoxType::EnterTutorial, kTutorialIcon, "进入教学", "跳过", ""},
    {BoxType::Continue, kWarningIcon, "继续", "取消", ""},
    {BoxType::KeepPlaying, kWarningIcon, "继续游戏", "退出游戏", ""},
    {BoxType::Activate, kWarningIcon, "去激活", "取消", ""},
    {BoxType::Retry, kWarningIcon, "", "", "重试"},
    {BoxType::ContinueDownload, kWarningIcon, "继续下载", "取消", ""},
};

// The questions that don't concern the world in which they were asked.
constexpr std::string_view kQuestionsAboutPaying[] = {confirm::kBindBeforePaying,
                                                      confirm::kChargeNotReported};

struct StandingQuestion {
  std::string tag;
  // Asked when the box closes: whether the question still needs an answer.
  bool (*stands)();
  // Puts the question again, through `MessageBox` with the same tag, which is how its own answer
  // is recognised.
  void (*ask)();
};

struct State {
  NameMap<BoxActions> actions;
  // In order of registration, which is also their priority when several stand.
  std::vector<StandingQuestion> standing;
  bool leftPressed = false;  // the question that shows has been agreed to
  bool answering = false;    // the box closes because its question was answered
} state;

Frame* Box() { return Ui("MessageBoxFrame"); }

// The numbers fill the first user-data slots, and the world the first long one.
constexpr int kWorldSlot = 0;

BoxData LoadData() {
  const Frame* box = Box();
  BoxData data{.world = box->GetClientUserDataLL(kWorldSlot)};
  for (int slot = 0; slot < std::ssize(data.numbers); ++slot)
    data.numbers[slot] = box->GetClientUserData(slot);
  return data;
}

void StoreData(const BoxData& data) {
  Frame* box = Box();
  for (int slot = 0; slot < std::ssize(data.numbers); ++slot)
    box->SetClientUserData(slot, data.numbers[slot]);
  box->SetClientUserDataLL(kWorldSlot, data.world);
}

BoxActions CurrentActions() {
  // A tag for which nothing was registered gives default actions, not an error.
  const BoxActions* actions = FindIn(state.actions, Box()->GetClientString());
  return actions ? *actions : BoxActions{};
}

void SetButton(std::string_view name, std::string_view caption) {
  Ui(name)->SetShown(!caption.empty());
  Ui(name, "Name")->SetText(caption);
}

void CloseAnswered() {
  // The flag is up only while the box hides, so `MessageBoxFrame_OnHide` can tell an answer from a
  // box that something else closed.
  state.answering = true;
  Box()->Hide();
  state.answering = false;
}

void CloseThen(const BoxAction& action) {
  // The data is copied first because hiding the box wipes its slots. The action comes last, so a
  // box that it opens is not closed again.
  const BoxData data = LoadData();
  CloseAnswered();
  action(data);
}

void MessageBoxFrameLeftBtn_OnClick() {
  // Ignores further taps until the box closes or a new question clears the guard, so an action
  // can't run twice for one question.
  if (state.leftPressed) return;
  state.leftPressed = true;
  // Unlike the other two buttons, this one runs its action while the box is still up. If the
  // action calls `MessageBox`, the new question takes over the same frame, and closing it
  // afterwards would lose it.
  CurrentActions().left(LoadData());
  // An action that asked a new question has cleared the guard, and that question stays.
  if (state.leftPressed) CloseAnswered();
}

void MessageBoxFrameRightBtn_OnClick() { CloseThen(CurrentActions().right); }

void MessageBoxFrameCenterBtn_OnClick() {
  // A centre button without an action leaves the box open.
  if (const BoxAction action = CurrentActions().centre) CloseThen(action);
}

void MessageBoxFrame_OnHide() {
  state.leftPressed = false;
  // Wiped so that no number or world of this question can reach the next.
  StoreData({});
  // Its own answer may settle a standing question; anything else that closes the box leaves it unanswered.
  const std::string_view closed = Box()->GetClientString();
  for (const StandingQuestion& question : state.standing) {
    // The first question that qualifies takes the box, and the rest wait for its next closing. If
    // A and B both stand, answering A brings up B, while closing A from outside asks whichever was
    // registered first. A question that was just answered is passed over, or it would return at
    // once.
    if ((question.tag != closed || !state.answering) && question.stands()) return question.ask();
  }
}

void JustClose() {}

void ResumeDownload(const BoxData& data) {
  // A box opened without data carries world 0, for which there is nothing to resume.
  if (data.world > 0) AccountManager->continueDownloadWorld(data.world);
}

}  // namespace

void OnConfirm(std::string_view tag, BoxActions actions) {
  // Registering a tag again replaces its earlier actions.
  state.actions[std::string(tag)] = std::move(actions);
}

void KeepAsking(std::string_view tag, bool (*stands)(), void (*ask)()) {
  state.standing.push_back({std::string(tag), stands, ask});
}

void MessageBox(BoxType type, std::string_view note, std::string_view tag, const BoxData& data) {
  // A type without a row changes nothing: a box that is already showing keeps its question.
  const BoxLook* look = FindRow(kLooks, &BoxLook::type, type);
  if (!look) return;
  // This also tells a left action under way that its box now holds a new question.
  state.leftPressed = false;
  Box()->SetClientString(tag);
  StoreData(data);
  SetPicture(Ui("MessageBoxFrameIcon"), look->icon);
  SetButton("MessageBoxFrameLeftBtn", look->left);
  SetButton("MessageBoxFrameRightBtn", look->right);
  SetButton("MessageBoxFrameCenterBtn", look->centre);
  ReplaceText(Ui("MessageBoxFrameDesc"), note, kNoteColor);
  Box()->Show();
}

void MessageBox(BoxType type, StringId note, std::string_view tag, const BoxData& data) {
  MessageBox(type, Str(note), tag, data);
}

void CloseWorldQuestions() {
  const std::string_view tag = Box()->GetClientString();
  // Hiding counts as unanswered, so a standing question can still come back after this. The
  // questions about paying stay open.
  if (std::ranges::find(kQuestionsAboutPaying, tag) == std::end(kQuestionsAboutPaying)) Box()->Hide();
}

void RegisterMessageBox(Registry& registry) {
  // Empties the actions and the standing questions, so other screens must call `OnConfirm` and
  // `KeepAsking` after this.
  state = {};
  // The lambda settles which overload is exposed, and leaves the box's data at its default.
  registry.expose("MessageBox", [](BoxType type, std::string_view note, std::string_view tag) {
    MessageBox(type, note, tag);
  });
  VORN_BIND(registry, MessageBoxFrameLeftBtn_OnClick);
  VORN_BIND(registry, MessageBoxFrameRightBtn_OnClick);
  VORN_BIND(registry, MessageBoxFrameCenterBtn_OnClick);
  VORN_BIND(registry, MessageBoxFrame_OnHide);
  OnConfirm(confirm::kOwnWorldLimit, {.centre = JustClose});
  OnConfirm(confirm::kWorldNotShared, {.centre = JustClose});
  OnConfirm(confirm::kResumeDownloadOnMobileData, {.left = ResumeDownload});
}

}  // namespace vorn::mobile
