// The player's buffs: the strip on the HUD, and the panel that it opens. Both are repainted on every tick, so
// they keep what they show and touch a frame only when that changes.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/def_mgr.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr int kStripButtons = 5;
constexpr double kStripPitch = 50;

constexpr int BUFF_MAX_NUM = 20;
constexpr double kPlaneWidth = 850;
constexpr ListExtent kList{.least = 325, .rowsInView = 5, .pitch = 70};

constexpr Color kHelpful{125, 216, 26};
constexpr Color kHarmful{229, 40, 1};

// A button of the strip, or a row of the panel.
struct BuffSlot {
  Frame *frame = nullptr, *icon = nullptr, *time = nullptr, *desc = nullptr;
  const BuffDef* shownDef = nullptr;
  int shownSeconds = -1;
};

struct State {
  std::array<BuffSlot, kStripButtons> buttons;
  std::array<BuffSlot, BUFF_MAX_NUM> rows;
  Frame *more = nullptr, *panel = nullptr, *foodBar = nullptr;
  bool starving = false;
} state;

int BuffCount() { return MainPlayerAttrib ? MainPlayerAttrib->getBuffNum() : 0; }

// Null beyond the list, and for a buff that the host doesn't know.
const BuffInfo* BuffAt(int position) {
  const BuffInfo* buff = position < BuffCount() ? MainPlayerAttrib->getBuffInfo(position) : nullptr;
  return buff && buff->def ? buff : nullptr;
}

// Worked out wide, so that no length and elapsed time that the host gives wraps; what is left of any of them
// fits again once it is in seconds.
int SecondsLeft(const BuffInfo& buff) {
  const std::int64_t ticksLeft = std::max<std::int64_t>(std::int64_t{buff.def->EffectTicks} - buff.ticks, 0);
  return static_cast<int>((ticksLeft + kTicksPerSecond - 1) / kTicksPerSecond);
}

std::string StripTime(int seconds) {
  return seconds > kSecondsPerMinute ? fmt::format("{}m", seconds / kSecondsPerMinute)
                                     : fmt::format("{}s", seconds);
}

std::string PanelTime(int seconds) {
  return fmt::format("{}:{}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

BuffSlot FindSlot(Frame* frame) {
  return {.frame = frame, .icon = Ui(frame, "Icon"), .time = Ui(frame, "RemainTime")};
}

void PaintDescription(const BuffSlot& row, const BuffDef& def) {
  row.desc->SetText(fmt::format("{}：{}", def.Name, def.Desc));
  if (def.Type != BuffType::Helpful && def.Type != BuffType::Harmful) return;
  for (Frame* text : {row.desc, row.time})
    text->SetTextColor(def.Type == BuffType::Helpful ? kHelpful : kHarmful);
}

void PaintSlot(BuffSlot& slot, const BuffInfo* buff, std::string (*timeText)(int seconds)) {
  slot.frame->SetShown(buff != nullptr);
  if (!buff) return;
  if (slot.shownDef != buff->def) {
    slot.shownDef = buff->def;
    slot.icon->SetTexture(fmt::format("ui/bufficons/{}.png", buff->def->IconName));
    if (slot.desc) PaintDescription(slot, *buff->def);
  }
  if (const int seconds = SecondsLeft(*buff); slot.shownSeconds != seconds) {
    slot.shownSeconds = seconds;
    slot.time->SetText(timeText(seconds));
  }
}

// The strip.

bool IsStarving() {
  for (int i = 0; i < BuffCount(); ++i) {
    if (const BuffInfo* buff = BuffAt(i); buff && Contains(buff->def->ScriptName, "StarveBuff")) return true;
  }
  return false;
}

void PlayerBuff_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  for (int i = 0; i < kStripButtons; ++i) state.buttons[i] = FindSlot(Ui("PlayerBuff", i + 1));
  state.more = Ui("PlayerBuffMore");
  state.panel = Ui("BuffFrame");
  state.foodBar = Ui("PlayerFoodLevelBar");
}

void PlayerBuff_OnUpdate(Frame* self) {
  const int count = BuffCount();
  for (int i = 0; i < kStripButtons; ++i) PaintSlot(state.buttons[i], BuffAt(i), StripTime);
  state.more->SetShown(count > kStripButtons);
  // Where it shows nothing, a tap belongs to the world.
  self->SetWidth(std::min(count, kStripButtons + 1) * kStripPitch);
  if (count == 0) state.panel->Hide();
  if (const bool starving = IsStarving(); starving != state.starving) {
    state.starving = starving;
    state.foodBar->ShowSpecialIcon(starving);
  }
}

void PlayerBuff_OnClick() { Toggle("BuffFrame"); }

// The panel.

void PaintPanel() {
  Ui("BuffFrameInfoPlane")->SetSize(kPlaneWidth, kList.of(std::min(BuffCount(), BUFF_MAX_NUM)));
  for (int i = 0; i < BUFF_MAX_NUM; ++i) PaintSlot(state.rows[i], BuffAt(i), PanelTime);
}

void BuffFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  for (int i = 0; i < BUFF_MAX_NUM; ++i) {
    BuffSlot& row = state.rows[i] = FindSlot(Ui("BuffFrameInfoBuff", i + 1));
    row.desc = Ui(row.frame, "Desc");
  }
}

void BuffFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  PaintPanel();
}

void BuffFrame_OnHide() { Ui("BuffFrameInfo")->resetOffsetPos(); }

void BuffFrame_OnUpdate() { PaintPanel(); }

void BuffFrameCloseBtn_OnClick() { Hide("BuffFrame"); }

}  // namespace

void RegisterBuffs(Registry& registry) {
  state = {};
  VORN_BIND(registry, PlayerBuff_OnLoad);
  VORN_BIND(registry, PlayerBuff_OnUpdate);
  VORN_BIND(registry, PlayerBuff_OnClick);
  VORN_BIND(registry, BuffFrame_OnLoad);
  VORN_BIND(registry, BuffFrame_OnShow);
  VORN_BIND(registry, BuffFrame_OnHide);
  VORN_BIND(registry, BuffFrame_OnUpdate);
  VORN_BIND(registry, BuffFrameCloseBtn_OnClick);
}

}  // namespace vorn::mobile
