#include "standin/machine.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

#include "standin/bad_data.h"
#include "standin/display/display.h"
#include "standin/profile.h"
#include "standin/services/all.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/layout_loader.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr Size kPhoneScreen{1280, 720};
constexpr Size kDesktopScreen{1280, 900};
constexpr double kMicrosecondsPerSecond = 1e6;
constexpr double kSaveDelaySeconds = 0.25;  // gathers a burst of changes into one write
// Gathering, comparing and writing the profile takes about 0.12 s a megabyte: nearly a second for a world of
// 90,000 columns. After a write the next one waits 25 times as long, so that a big world spends about 4% of
// its time on saving. A profile of a usual size, under 80 kB, is written after the usual delay all the same.
// It counts in bytes, not in measured time, so that a run on the virtual clock is the same on any machine.
constexpr double kSaveWaitSecondsPerByte = 3 / 1e6;
constexpr double kSaveRetrySeconds = 30;
constexpr int kMaxWorkAtOnce = 100000;

std::int64_t Microseconds(double seconds) { return std::llround(seconds * kMicrosecondsPerSecond); }

}  // namespace

CallLog& Service::calls() const { return machine_.calls(); }

Machine::Machine(MachineOptions options, Registry& registry)
    : options_(std::move(options)),
      registry_(registry),
      profile_(std::make_unique<Profile>(options_.profileFolder)),
      display_(std::make_unique<Display>(dataPath("skin"))),
      toolkit_(std::make_unique<Toolkit>(options_.desktop ? kDesktopScreen : kPhoneScreen, *display_, log_,
                                         calls_)) {
  GameEventQue = this;
  UIFrameMgr = toolkit_.get();
  AddServices(*this);
  for (const Entry& entry : services_) entry.service->start();
  load(&Service::loadDevice, profile_->device());
  checkAccounts();
}

Machine::~Machine() {
  while (!services_.empty()) services_.pop_back();
  ForgetHostObjects();
  GameEventQue = nullptr;
  UIFrameMgr = nullptr;
}

void Machine::loadUi(const std::vector<std::string>& layouts) {
  std::vector<std::string> files;
  for (const std::string& name : layouts) {
    const std::string path = dataPath("layouts/" + name);
    const std::vector<std::string> found =
        name.ends_with(".xml") ? std::vector{path} : FilesBelow(path, ".xml");
    files.insert(files.end(), found.begin(), found.end());
  }
  for (const std::string& name : registry_.duplicates()) log_.error(name + " is registered twice");
  LoadLayouts(files, *toolkit_, registry_);
  toolkit_->runLoadHandlers();
  for (const Entry& entry : services_) entry.service->onUiLoaded();
  settle();
}

std::string Machine::dataPath(std::string_view name) const {
  return fmt::format("{}/{}", options_.dataFolder, name);
}

void Machine::enlist(const std::type_info& type, Service* service, std::shared_ptr<void> owner) {
  services_.push_back({&type, service, std::move(owner)});
}

Service& Machine::find(const std::type_info& type) const {
  for (const Entry& entry : services_) {
    if (entry.type == &type) return *entry.service;
  }
  throw std::logic_error(fmt::format("no service of type {} was added", type.name()));
}

// Work and time.

void Machine::post(EventId event, EventBody body) {
  defer([this, record = GameEvent{event, std::move(body)}]() mutable {
    currentEvent_ = std::move(record);
    toolkit_->deliver(currentEvent_.id);
  });
}

void Machine::defer(std::function<void()> work) { work_.push_back(std::move(work)); }

void Machine::after(double seconds, std::function<void()> work) {
  timers_.emplace(now_ + Microseconds(seconds), std::move(work));
}

void Machine::settle() {
  toolkit_->input().dropHidden();
  for (int done = 0; !work_.empty(); ++done) {
    if (done == kMaxWorkAtOnce) {
      log_.error("events keep causing each other");
      work_.clear();
      break;
    }
    const std::function<void()> work = std::move(work_.front());
    work_.pop_front();
    work();
    toolkit_->input().dropHidden();
  }
  toolkit_->checkStyles();
}

void Machine::advance(double seconds) {
  settle();
  const std::int64_t whole = Microseconds(kStepSeconds);
  for (std::int64_t left = Microseconds(seconds); left > 0; left -= whole) step(std::min(left, whole));
}

void Machine::step(std::int64_t microseconds) {
  now_ += microseconds;
  while (!timers_.empty() && timers_.begin()->first <= now_) {
    defer(std::move(timers_.extract(timers_.begin()).mapped()));
    settle();
  }
  const double seconds = static_cast<double>(microseconds) / kMicrosecondsPerSecond;
  for (const Entry& entry : services_) entry.service->tick(seconds);
  settle();
  toolkit_->tick(seconds);
  settle();
  if (saveDue_ && now_ >= *saveDue_) save();
}

double Machine::uptime() const { return static_cast<double>(now_) / kMicrosecondsPerSecond; }

void Machine::key(std::string_view name, bool down) {
  if (down && toolkit_->input().editKey(name)) return;
  for (const Entry& entry : services_) {
    if (entry.service->onKey(name, down)) return;
  }
}

// Saved state.

void Machine::load(void (Service::*level)(const Json&), const Json& saved) {
  try {
    if (!saved.is_object()) RefuseValue(saved, fmt::format("an object is expected, not {}", Shown(saved)));
    for (const Entry& entry : services_) (entry.service->*level)(saved);
  } catch (const std::exception& error) {
    throw BadData(
        fmt::format("{}: {}", profile_->path(), DescribeReadError(error, profile_->document(), &saved)));
  }
}

// Every account is read once at the start, so that a file with one that can't be used is refused whole,
// before anything is saved. What reading queues is dropped: no account is open yet.
void Machine::checkAccounts() {
  if (profile_->accounts().empty()) return;
  const std::size_t queued = work_.size();
  for (const auto& [uin, saved] : profile_->accounts().items()) load(&Service::loadAccount, saved);
  load(&Service::loadAccount, Json::object());
  work_.resize(queued);
}

void Machine::collectState() {
  const auto collect = [this](void (Service::*level)(Json&), Json& saved) {
    for (const Entry& entry : services_) (entry.service->*level)(saved);
  };
  collect(&Service::saveDevice, profile_->device());
  if (!account_) return;
  collect(&Service::saveAccount, profile_->account(*account_));
  if (world_ && world_->saved) collect(&Service::saveWorld, profile_->world(*account_, world_->id));
}

void Machine::openAccount(Uin uin) {
  closeWorld();
  if (account_) collectState();
  account_ = uin;
  load(&Service::loadAccount, profile_->account(uin));
  changed();
}

void Machine::openWorld(OpenWorld world) {
  closeWorld();
  world_ = std::move(world);
  const Json fresh = Json::object();
  try {
    load(&Service::loadWorld, account_ && world_->saved ? profile_->world(*account_, world_->id) : fresh);
  } catch (const BadData&) {
    // Closed unsaved, so that the saved world stays as it was.
    world_.reset();
    for (const Entry& entry : services_) entry.service->onWorldClosed();
    throw;
  }
  for (const Entry& entry : services_) entry.service->onWorldOpened();
  changed();
}

void Machine::closeWorld() {
  if (!world_) return;
  collectState();
  world_.reset();
  for (const Entry& entry : services_) entry.service->onWorldClosed();
  changed();
}

void Machine::changed() {
  if (!saveDue_) saveDue_ = std::max(now_ + Microseconds(kSaveDelaySeconds), nextSave_);
}

bool Machine::save() {
  if (!std::exchange(saveDue_, std::nullopt) || profile_->path().empty()) return true;
  collectState();
  const std::optional<Profile::Failure> failure = profile_->write();
  nextSave_ = now_ + Microseconds(kSaveWaitSecondsPerByte * static_cast<double>(profile_->writtenBytes()));
  if (!failure) return true;
  log_.error(fmt::format("{}: saving failed: {}", failure->path, failure->reason));
  saveDue_ = now_ + Microseconds(kSaveRetrySeconds);

  // The player sees no log.
  const std::string file = std::filesystem::path(failure->path).filename();
  post(GIE_INFO_TIPS, {.infotips = {fmt::format("存档保存失败：{}：{}", file, failure->reason)}});
  return false;
}

}  // namespace vorn::standin
