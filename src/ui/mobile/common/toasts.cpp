// Toasts: they wait in a queue, then follow each other through three slots, rising as they fade.
#include "ui/mobile/common/toasts.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kSlotCount = 3;
constexpr double kSlotTickSeconds = 0.04;
constexpr double kHoldSeconds = 0.2;
constexpr double kFadePerTick = 0.04;
constexpr double kRisePerTick = 6;
constexpr double kClearance = 45;  // how far a toast rises before the next may start
constexpr double kShortTextWidth = 320;
constexpr double kMarkGap = 10;
constexpr double kMarkLift = 3;
static_assert(kToastFlight == 25 * kRisePerTick);  // the alpha falls below 0 on the 25th tick of the fade

constexpr double kScreenMargin = 2;
// The parts of a window that a toast never crosses, after the window's name.
constexpr std::string_view kWindowHeads[] = {"Title", "Ribbon", "CloseBtn"};

struct Toast {
  std::string Text;
  TipKind Type;
  vorn::ItemId ItemId;
};

struct Motion {
  double alpha = 1;
  double rise = 0;
  double hold = kHoldSeconds;
};

// Inert until its frame loads, so that a slot which the layout gives no id does no harm.
struct Slot {
  Frame *frame = InertFrame(), *shortText = frame, *shortBkg = frame, *longText = frame, *longBkg = frame,
        *tick = frame, *cross = frame, *star = frame, *icon = frame;
  Motion motion{};
};

struct State {
  std::deque<Toast> t_gametip;
  std::array<Slot, kSlotCount> slots{};
  double heldAt = 0;  // where the toasts in flight were held
} state;

Slot* SlotOf(const Frame* frame) {
  const std::optional<int> id = LayoutId(frame, 1, kSlotCount);
  return id ? &state.slots[*id - 1] : nullptr;
}

bool IsHasShowTipsFrame() {
  return std::ranges::any_of(state.slots, [](const Slot& slot) { return slot.frame->IsShown(); });
}

Slot* GetNullTipsFrame() {
  if (!IsHasShowTipsFrame()) return &state.slots.front();
  const Frame* previous = state.slots.back().frame;
  for (Slot& slot : state.slots) {
    if (!slot.frame->IsShown() && slot.frame->GetRealTop() - previous->GetRealTop() > kClearance)
      return &slot;
    previous = slot.frame;
  }
  return nullptr;
}

Frame* MarkOf(const Slot& slot, TipKind kind) {
  switch (kind) {
    case TipKind::Tick:
      return slot.tick;
    case TipKind::Cross:
      return slot.cross;
    case TipKind::Star:
      return slot.star;
    case TipKind::Item:
      return slot.icon;
    default:
      return nullptr;
  }
}

void Fill(const Slot& slot, const Toast& toast) {
  const double extent = slot.shortText->GetTextExtentWidth(toast.Text);
  const bool isLong = extent > kShortTextWidth;
  for (Frame* part : {slot.shortText, slot.shortBkg}) part->SetShown(!isLong);
  for (Frame* part : {slot.longText, slot.longBkg}) part->SetShown(isLong);
  (isLong ? slot.longText : slot.shortText)->SetText(toast.Text);

  Frame* mark = MarkOf(slot, toast.Type);
  for (Frame* each : {slot.tick, slot.cross, slot.star, slot.icon}) each->SetShown(each == mark);
  if (!mark) return;
  if (mark == slot.icon) SetItemIcon(mark, toast.ItemId);
  // Both variants are centred on the same point, and a text never outgrows the long one.
  const double width = std::min(extent / UIFrameMgr->GetScreenScaleY(), slot.longText->GetWidth());
  const double textStart = (slot.shortText->GetWidth() - width) / 2;
  mark->SetPoint(Anchor::Right, slot.shortText, Anchor::Left, textStart - kMarkGap, -kMarkLift);
}

void ApplyMotion(const Slot& slot) {
  PlaceAt(slot.frame, nullptr, 0, -slot.motion.rise);
  for (Frame* part : {slot.shortBkg, slot.shortText, slot.tick, slot.cross})
    part->SetBlendAlpha(slot.motion.alpha);
}

void Retire(Slot& slot) {
  slot.motion = {};
  ApplyMotion(slot);
  slot.frame->Hide();
}

void GameTipsTemplate_OnLoad(Frame* self) {
  Slot* slot = SlotOf(self);
  if (!slot) return;
  self->setUpdateTime(kSlotTickSeconds);
  *slot = {self,
           Ui(self, "Text"),
           Ui(self, "Bkg"),
           Ui(self, "Text1"),
           Ui(self, "Bkg1"),
           Ui(self, "Tick"),
           Ui(self, "Cross"),
           Ui(self, "Star"),
           Ui(self, "Icon")};
}

void GameTipsTemplate_OnUpdate(Frame* self, double elapsed) {
  Slot* slot = SlotOf(self);
  if (!slot) return;
  slot->motion.hold -= elapsed;
  if (slot->motion.hold >= 0) return;
  slot->motion.alpha -= kFadePerTick;
  slot->motion.rise += kRisePerTick;
  if (slot->motion.alpha < 0) {
    Retire(*slot);
  } else {
    ApplyMotion(*slot);
  }
}

void GameTipsFrame1_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  for (int i = 1; i <= kSlotCount; ++i) PlaceAt(Ui(self, "Tips", i), self, 0, 0);
}

// Toasts in flight go too, or they would come back with the next one.
void GameTipsFrame1_OnHide() {
  state.t_gametip.clear();
  std::ranges::for_each(state.slots, Retire);
}

// Toasts in flight keep their way whatever window opens or closes under them; a toast whose way would be
// another waits until they have gone.
void GameTipsFrame1_OnUpdate(Frame* self) {
  if (state.t_gametip.empty()) {
    if (!IsHasShowTipsFrame()) self->Hide();
    return;
  }
  const double top = ToastTop(UIFrameMgr->GetTopModalFrame(), self->GetHeight());
  if (!IsHasShowTipsFrame()) {
    self->SetPoint(Anchor::Top, nullptr, Anchor::Top, 0, top);
    state.heldAt = top;
  } else if (top != state.heldAt) {
    return;
  }
  if (const Slot* slot = GetNullTipsFrame()) {
    slot->frame->Show();
    Fill(*slot, state.t_gametip.front());
    state.t_gametip.pop_front();
  }
}

// The single notice, which stays until it is closed.

void GameTipsFrame_OnShow(Frame* self) { Ui("GameTipsFrameDesc")->SetText(self->GetClientString()); }

void GameTipsFrameCloseBtn_OnClick() { Hide("GameTipsFrame"); }

}  // namespace

double ToastTop(const Frame* window, double toastHeight) {
  const double atTheTop = kToastFlight + kScreenMargin;
  if (!window) return atTheTop;
  // The window's head may stand out above the window itself.
  double windowTop = window->GetRealTop();
  for (const std::string_view part : kWindowHeads) {
    if (const Frame* head = getglobal(std::string(window->GetName()).append(part)))
      windowTop = std::min(windowTop, head->GetRealTop());
  }
  // Best clear of the whole window: above it, or else below it, where a window's edge may be crossed.
  if (atTheTop + toastHeight <= windowTop) return atTheTop;
  const double atTheBottom = UIFrameMgr->GetScreenHeight() - kScreenMargin - toastHeight;
  if (atTheBottom - kToastFlight >= window->GetRealBottom() - kWindowEdge) return atTheBottom;

  // A window too tall for either: over its body, below each part of its head that the flight would cross, one
  // of which may push it onto another.
  double top = atTheTop;
  for (bool moved = true; moved;) {
    moved = false;
    for (const std::string_view part : kWindowHeads) {
      const Frame* head = getglobal(std::string(window->GetName()).append(part));
      if (!head) continue;
      if (head->GetRealBottom() <= top - kToastFlight || head->GetRealTop() >= top + toastHeight) continue;
      top = head->GetRealBottom() + kToastFlight;
      moved = true;
    }
  }
  return top;
}

void ShowGameTips(std::string_view text, TipKind kind, ItemId item) {
  if (!IsShown("GameTipsFrame1")) Show("GameTipsFrame1");
  state.t_gametip.push_back({std::string(text), kind, item});
}

void ShowGameTips(StringId text, TipKind kind, ItemId item) { ShowGameTips(Str(text), kind, item); }

void RegisterToasts(Registry& registry) {
  state = {};
  registry.expose("ShowGameTips",
                  [](std::string_view text, TipKind kind, ItemId item) { ShowGameTips(text, kind, item); });
  VORN_BIND(registry, GameTipsTemplate_OnLoad);
  VORN_BIND(registry, GameTipsTemplate_OnUpdate);
  VORN_BIND(registry, GameTipsFrame1_OnLoad);
  VORN_BIND_NOTHING(registry, GameTipsFrame1_OnShow);
  VORN_BIND(registry, GameTipsFrame1_OnHide);
  VORN_BIND(registry, GameTipsFrame1_OnUpdate);
  VORN_BIND(registry, GameTipsFrame_OnShow);
  VORN_BIND(registry, GameTipsFrameCloseBtn_OnClick);
}

}  // namespace vorn::mobile
