// The smallest engine that runs Vorn's front end. It builds the frames of the login screen and of the toasts,
// enters the main menu, answers the login with a failure, and prints the toast that this brings up.
// Every host object is one of Vorn's defaults; the engine overrides only what this needs.
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/gameplay.h"
#include "host/defaults.h"
#include "ui/mobile/front_end.h"

namespace {

using vorn::EventId;
using vorn::Frame;
using vorn::Handler;

const std::string kNoName;

// A frame: a name, a parent, whether it is shown, a text, an id, and the handlers that its layout binds.
class EngineFrame final : public vorn::DefaultLayoutFrame {
 public:
  enum Trigger { OnLoad, OnShow, OnHide, OnUpdate, OnEvent, OnClick, TriggerCount };

  EngineFrame(std::string name, EngineFrame* parent, bool hidden)
      : name_(std::move(name)), parent_(parent), shown_(!hidden) {}

  void bind(Trigger trigger, const Handler* handler) { handlers_[trigger] = handler; }
  void run(Trigger trigger, const vorn::HandlerContext& context = {}) {
    if (const Handler* handler = handlers_[trigger]) {
      vorn::HandlerContext withSelf = context;
      withSelf.self = this;
      handler->run(withSelf);
    }
  }

  // Runs the update handler once for each whole period that has passed while the frame was shown.
  void tick(double seconds) {
    if (!handlers_[OnUpdate] || !IsShown()) return;
    sinceUpdate_ += seconds;
    while (sinceUpdate_ >= period_ && IsShown()) {
      sinceUpdate_ -= period_;
      run(OnUpdate, {.seconds = period_});
    }
  }

  const std::vector<EventId>& events() const { return events_; }

  const std::string& GetName() const override { return name_; }
  Frame* GetParentFrame() const override { return parent_; }
  const std::string& GetParent() const override { return parent_ ? parent_->name_ : kNoName; }
  void setUpdateTime(double seconds) override { period_ = std::max(seconds, 0.01); }
  void RegisterEvent(EventId event) override { events_.push_back(event); }

  void Show() override {
    if (!std::exchange(shown_, true)) sinceUpdate_ = 0;
    run(OnShow);
  }
  void Hide() override {
    if (std::exchange(shown_, false)) run(OnHide);
  }
  bool IsShown() const override { return shown_ && (!parent_ || parent_->IsShown()); }

  using DefaultLayoutFrame::SetText;
  void SetText(std::string_view text) override { text_ = text; }
  const std::string& GetText() const override { return text_; }
  void SetClientID(int id) override { id_ = id; }
  int GetClientID() const override { return id_; }
  void SetClientString(std::string_view text) override { clientString_ = text; }
  const std::string& GetClientString() const override { return clientString_; }

 private:
  std::string name_;
  EngineFrame* parent_;
  std::array<const Handler*, TriggerCount> handlers_{};
  bool shown_;
  double period_ = 0.05;  // until the load handler sets its own
  double sinceUpdate_ = 0;
  std::vector<EventId> events_;
  std::string text_;
  std::string clientString_;
  int id_ = 0;
};

// The frames of this engine, found by name.
class Frames final : public vorn::DefaultUIFrameMgr {
 public:
  explicit Frames(const vorn::Registry& registry) : registry_(registry) {}

  // Its handlers are bound by the name of `owner`, the frame's own or its template's, as in
  // "GameTipsTemplate_OnLoad".
  EngineFrame& add(const std::string& name, EngineFrame* parent, bool hidden, std::string owner = "") {
    if (owner.empty()) owner = name;
    auto& frame = *frames_.emplace_back(std::make_unique<EngineFrame>(name, parent, hidden));
    const std::pair<EngineFrame::Trigger, const char*> names[] = {
        {EngineFrame::OnLoad, "_OnLoad"},   {EngineFrame::OnShow, "_OnShow"},
        {EngineFrame::OnHide, "_OnHide"},   {EngineFrame::OnUpdate, "_OnUpdate"},
        {EngineFrame::OnEvent, "_OnEvent"}, {EngineFrame::OnClick, "_OnClick"}};
    for (const auto& [trigger, suffix] : names) frame.bind(trigger, registry_.findHandler(owner + suffix));
    byName_[name] = &frame;
    return frame;
  }

  // In the order the frames were built, parents before their children.
  void runLoadHandlers() {
    for (const auto& frame : frames_) frame->run(EngineFrame::OnLoad);
  }
  void tick(double seconds) {
    for (const auto& frame : frames_) frame->tick(seconds);
  }
  // To every frame that registered the event, shown or not.
  void deliver(EventId event) {
    for (const auto& frame : frames_) {
      for (const EventId registered : frame->events()) {
        if (registered == event) frame->run(EngineFrame::OnEvent, {.event = event});
      }
    }
  }

  void SetLayoutFrameToGlobal(std::string_view name) override {
    const auto found = byName_.find(std::string(name));
    vorn::ToGlobal_TmpVar = found == byName_.end() ? nullptr : found->second;
  }
  Frame* reportMissingFrame(std::string_view name) override {
    std::cerr << "there is no frame named " << name << '\n';
    return DefaultUIFrameMgr::reportMissingFrame(name);
  }
  void reportLayoutFault(const Frame& frame, std::string_view fault) override {
    std::cerr << "layout fault: the frame " << frame.GetName() << ' ' << fault << '\n';
  }
  void frameShow(Frame* frame) override { frame->Show(); }
  void frameHide(Frame* frame) override { frame->Hide(); }
  double GetScreenScaleY() const override { return 1; }
  double GetScreenWidth() const override { return 1280; }
  double GetScreenHeight() const override { return 720; }

 private:
  const vorn::Registry& registry_;
  std::vector<std::unique_ptr<EngineFrame>> frames_;
  std::map<std::string, EngineFrame*, std::less<>> byName_;
};

// The event being delivered.
class Events final : public vorn::DefaultGameEventQue {
 public:
  const vorn::GameEvent& getCurEvent() const override { return current; }
  vorn::GameEvent current;
};

// The frames of the login screen and of the toasts, as the project's layouts declare them.
void BuildFrames(Frames& frames) {
  EngineFrame& login = frames.add("LoginScreenFrame", nullptr, true, "LoginFrame");
  for (const char* part : {"BkgFX", "EnterGame", "TipsBkg", "Tips", "SdkLoginBtn", "Version"})
    frames.add(std::string("LoginScreenFrame") + part, &login, false);
  frames.add("LoginScreenFrameUpdateProgressBar", &login, false);

  EngineFrame& toasts = frames.add("GameTipsFrame1", nullptr, true);
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string name = "GameTipsFrame1Tips" + std::to_string(slot);
    EngineFrame& tip = frames.add(name, &toasts, true, "GameTipsTemplate");
    tip.SetClientID(slot);  // which of the three slots it is
    for (const char* part : {"Bkg", "Text"}) frames.add(name + part, &tip, false);
    for (const char* part : {"Bkg1", "Text1", "Tick", "Cross", "Star", "Icon"})
      frames.add(name + part, &tip, true);
  }
  EngineFrame& notice = frames.add("GameTipsFrame", nullptr, true);
  frames.add("GameTipsFrameDesc", &notice, false);
  frames.add("GameTipsFrameCloseBtn", &notice, false);
}

}  // namespace

int main() {
  vorn::Registry registry;
  vorn::mobile::RegisterFrontEnd(registry);
  vorn::gameplay::RegisterGameplay(registry);

  // The host objects, all set before the load handlers run.
  Frames frames(registry);
  Events events;
  vorn::DefaultPlatform platform;
  vorn::DefaultDefMgr defs;
  vorn::DefaultClientMgr client;
  vorn::DefaultClientCurGame game;
  vorn::DefaultAccountManager account;
  vorn::DefaultBuddyManager buddies;
  vorn::DefaultAchievementMgr achievements;
  vorn::DefaultHomeChestMgr homeChest;
  vorn::DefaultSdkManager sdk;
  vorn::DefaultSnapshot snapshot;
  vorn::DefaultClientBackpack backpack;
  vorn::DefaultMobRules mobRules;
  vorn::DefaultVehicleClass boat, minecart;
  vorn::UIFrameMgr = &frames;
  vorn::GameEventQue = &events;
  vorn::Platform = &platform;
  vorn::DefMgr = &defs;
  vorn::ClientMgr = &client;
  vorn::ClientCurGame = &game;
  vorn::AccountManager = &account;
  vorn::BuddyManager = &buddies;
  vorn::AchievementMgr = &achievements;
  vorn::HomeChestMgr = &homeChest;
  vorn::SdkManager = &sdk;
  vorn::Snapshot = &snapshot;
  vorn::ClientBackpack = &backpack;
  vorn::MobRules = &mobRules;
  vorn::ActorBoat = &boat;
  vorn::ActorMinecart = &minecart;

  BuildFrames(frames);
  frames.runLoadHandlers();

  // Not yet logged in, so the main menu shows the login screen.
  registry.call("MainMenuStage_Enter");
  if (!vorn::Ui("LoginScreenFrame")->IsShown()) return 1;

  // The server turns the login down: a wrong password.
  events.current = {.id = vorn::GE_ENTER_GAME, .body = {}};
  events.current.body.entergame.result = 1;
  frames.deliver(vorn::GE_ENTER_GAME);

  // The toast appears with the next tick of its frame.
  frames.tick(0.05);
  const Frame* toast = vorn::Ui("GameTipsFrame1Tips1Text");
  if (!toast->IsShown() || toast->GetText().empty()) return 1;
  std::cout << "toast: " << toast->GetText() << '\n';
  return 0;
}
