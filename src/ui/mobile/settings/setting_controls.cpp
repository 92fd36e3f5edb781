/*
 * Keeps the settings controls and the values held by ClientMgr in step, in both directions. Tables
 * tie frame names to value keys, so one set of helpers serves the switches, the smooth bars and
 * the bars with three stops. Showing a page reads the stored values and places its controls; a
 * press or a drag goes the other way, storing under the control's key and then calling
 * appalyGameSetData. A smooth bar stores on each change of its value, while a stepped bar only
 * repaints its fill as it moves and stores when the button is released.
 */
#include "ui/mobile/settings/setting_controls.h"

#include <array>
#include <cmath>

#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr std::string_view kViewDistance = "view_distance";

// The entries have to agree with one another. Quality 2 is the middle stop, whose preset brings
// view distance 2, and classical 1 with rocker 0 is a state that a press on either switch could
// leave behind.
constexpr std::pair<std::string_view, int> t_DefaultSetData[] = {
    {"configure", 2}, {"view", 1},       {"peacemodel", 0},  {"volume", 80},
    {"musicopen", 1}, {"soundopen", 1},  {"brightness", 50}, {"sensitivity", 50},
    {"reversalY", 0}, {"lefthanded", 0}, {"sight", 0},       {"autojump", 1},
    {"classical", 1}, {"rocker", 0},     {kViewDistance, 2}, {"vibrate", 1}};

struct Switch {
  std::string_view name, key;
  std::string_view opposite{};  // the key of a switch that is on whenever this one is off
};

constexpr Switch kSwitches[] = {
    {"GameSetFrameBasePeaceSwitch", "peacemodel"},
    {"GameSetFrameBaseMusicSwitch", "musicopen"},
    {"GameSetFrameBaseSoundSwitch", "soundopen"},
    {"GameSetFrameBaseHideUISwitch", kHideUISetting},
    {"GameSetFrameControlReversalYSwitch", "reversalY"},
    {"GameSetFrameControlLeftHandedSwitch", "lefthanded"},
    {"GameSetFrameControlQHeartSwitch", "sight"},
    {"GameSetFrameControlAutoJumpSwitch", "autojump"},
    {"GameSetFrameControlClassicalSwitch", "classical", "rocker"},
    {"GameSetFrameControlRockerSwitch", "rocker", "classical"},
    {"GameSetFrameAdvancedVibrateSwitch", "vibrate"},
};

// A bar's frames are its stem followed by "Bar", "Bkg1" (the fill) and "Title". It runs from 0 to 100.
constexpr double kBarEnd = 100;

struct SmoothBar {
  std::string_view stem, key;
};

constexpr SmoothBar kVolume{"GameSetFrameBaseVolume", "volume"};
constexpr SmoothBar kBrightness{"GameSetFrameBaseBrightness", "brightness"};
constexpr SmoothBar kSensitivity{"GameSetFrameControlSensitivity", "sensitivity"};

struct Stop {
  int value;
  StringId title;
};

// Rests at its left end, its middle or its right end: stop 0, 1 or 2.
constexpr int kMiddleStop = 1;
constexpr int kRightStop = 2;

struct SteppedBar {
  std::string_view stem, key;
  std::array<Stop, kRightStop + 1> stops;
};

constexpr SteppedBar kQuality{
    "GameSetFrameBaseConfigure", "configure", {{{1, StringId{49}}, {2, StringId{48}}, {3, StringId{47}}}}};
// The values do not rise along this bar: the middle stop stores 3 and the right one 2, so a stored
// value cannot stand in for a stop index.
constexpr SteppedBar kView{
    "GameSetFrameBaseView", "view", {{{1, StringId{52}}, {3, StringId{51}}, {2, StringId{50}}}}};
constexpr SteppedBar kDistance{"GameSetFrameAdvancedVDistance",
                               kViewDistance,
                               {{{1, StringId{55}}, {2, StringId{54}}, {3, StringId{53}}}}};

// What each stop of the quality bar brings with it.
struct QualityPreset {
  int viewDistance;
};

constexpr QualityPreset t_LowSetData{1}, t_MediumSetData{2}, t_HighterSetData{3};
// Indexed by stop and not by the stored quality, so the order must follow the stops of kQuality
// from left to right.
constexpr QualityPreset kQualityPresets[] = {t_LowSetData, t_MediumSetData, t_HighterSetData};

// Switches.

void SetSwitchBtnState(std::string_view switchName, int state) {
  // Any stored value other than 1 shows as off.
  const bool on = state == 1;
  const Anchor end = on ? Anchor::Right : Anchor::Left;
  Frame* background = Ui(switchName, "Bkg");
  Ui(switchName, "Point")->SetPoint(end, background, end, 0, 0);
  background->SetGray(!on);
}

void StoreSwitch(const Switch& control, bool on) {
  SetSwitchBtnState(control.name, on);
  ClientMgr->setGameData(control.key, on);
}

void SwitchBtn_OnMouseDown(Frame* self) {
  const Switch* control = FindRow(kSwitches, &Switch::name, self->GetName());
  if (!control) return;
  // The old state is read from the picture, not from the stored value: a knob at the left edge of
  // its background means off, so this press turns the switch on.
  const bool on = Ui(self, "Point")->GetRealLeft() <= Ui(self, "Bkg")->GetRealLeft();
  StoreSwitch(*control, on);
  // Only the classical and rocker rows name an opposite. Turning classical off stores rocker as on
  // and the reverse, so a press on either leaves exactly one of them on.
  if (const Switch* opposite = FindRow(kSwitches, &Switch::key, control->opposite))
    StoreSwitch(*opposite, !on);
  if (control->key == kHideUISetting) {
    Hide("GameSetFrame");
    on ? HideAllUI() : RestoreHiddenUI();
  }
  ClientMgr->appalyGameSetData();
}

// Bars.

double BarValue(std::string_view stem) { return Ui(stem, "Bar")->GetValue(); }

void PaintFill(std::string_view stem) {
  // Rounded down to whole units: value 50 on a bar 301 wide gives 150.5 and so a fill of 150.
  Ui(stem, "Bkg1")->SetWidth(std::floor(BarValue(stem) / kBarEnd * Ui(stem, "Bar")->GetWidth()));
}

void MoveBar(std::string_view stem, double value) {
  Ui(stem, "Bar")->SetValue(value);
  // Painted here directly, so the fill is right whether or not setting the value raises a change
  // event.
  PaintFill(stem);
}

void StoreSmoothBar(const SmoothBar& bar) {
  PaintFill(bar.stem);
  // The cast drops the fraction, so 49.9 is stored as 49.
  ClientMgr->setGameData(bar.key, static_cast<int>(BarValue(bar.stem)));
  ClientMgr->appalyGameSetData();
}

void RestAt(const SteppedBar& bar, int stop) {
  // kBarEnd is a double, so nothing is lost in the division: stops 0, 1 and 2 land on 0, 50 and
  // 100.
  MoveBar(bar.stem, stop * kBarEnd / kRightStop);
  Ui(bar.stem, "Title")->SetText(Str(bar.stops[stop].title));
}

// A value that no stop has shows as the right end.
int StoredStop(const SteppedBar& bar) {
  const int value = ClientMgr->getGameData(bar.key);
  // The right stop needs no test of its own. On the view bar a stored 2 matches neither 1 nor 3
  // and falls through to the right end, which is where 2 belongs.
  return value == bar.stops[0].value ? 0 : value == bar.stops[kMiddleStop].value ? kMiddleStop : kRightStop;
}

// Answers the stop that the bar came to rest at: the nearest, or the left one of two as near.
int SnapAndStore(const SteppedBar& bar) {
  const double share = BarValue(bar.stem) / kBarEnd;  // the stops stand at 0, 0.5 and 1
  // Both limits are exclusive, which settles the ties: 25 goes left and 75 goes to the middle. A
  // view bar let go at 60 moves to 50 and stores 3.
  const int stop = share > 0.75 ? kRightStop : share > 0.25 ? kMiddleStop : 0;
  RestAt(bar, stop);
  ClientMgr->setGameData(bar.key, bar.stops[stop].value);
  return stop;
}

void VolumeBar_OnValueChanged() { StoreSmoothBar(kVolume); }
void BrightnessBar_OnValueChanged() { StoreSmoothBar(kBrightness); }
void SensitivityBar_OnValueChanged() { StoreSmoothBar(kSensitivity); }

void ConfigureBar_OnValueChanged() { PaintFill(kQuality.stem); }
void ViewBar_OnValueChanged() { PaintFill(kView.stem); }
void VDistanceBar_OnValueChanged() { PaintFill(kDistance.stem); }

void ConfigureBar_OnMouseUp() {
  // The quality is snapped and stored first, because the stop it comes to rest at picks the
  // preset. The right stop stores quality 3 and view distance 3, replacing a distance the player
  // had set by hand.
  ClientMgr->setGameData(kViewDistance, kQualityPresets[SnapAndStore(kQuality)].viewDistance);
  // The distance bar is on another page but is moved at once, from the value just stored.
  RestAt(kDistance, StoredStop(kDistance));
  ClientMgr->appalyGameSetData();
}

void ViewBar_OnMouseUp() {
  SnapAndStore(kView);
  ClientMgr->appalyGameSetData();
}

void VDistanceBar_OnMouseUp() {
  SnapAndStore(kDistance);
  ClientMgr->appalyGameSetData();
}

}  // namespace

void ShowStoredSettings(std::string_view page) {
  for (const Switch& control : kSwitches) {
    if (control.name.starts_with(page)) SetSwitchBtnState(control.name, ClientMgr->getGameData(control.key));
  }
  for (const SmoothBar& bar : {kVolume, kBrightness, kSensitivity}) {
    if (bar.stem.starts_with(page)) MoveBar(bar.stem, ClientMgr->getGameData(bar.key));
  }
  for (const SteppedBar& bar : {kQuality, kView, kDistance}) {
    if (bar.stem.starts_with(page)) RestAt(bar, StoredStop(bar));
  }
}

void StoreDefaultSettings() {
  // Neither redraws the controls nor applies the values; the caller has to do both.
  for (const auto& [key, value] : t_DefaultSetData) ClientMgr->setGameData(key, value);
}

void RegisterSettingControls(Registry& registry) {
  VORN_BIND(registry, SwitchBtn_OnMouseDown);
  VORN_BIND(registry, VolumeBar_OnValueChanged);
  VORN_BIND(registry, BrightnessBar_OnValueChanged);
  VORN_BIND(registry, SensitivityBar_OnValueChanged);
  VORN_BIND(registry, ConfigureBar_OnValueChanged);
  VORN_BIND(registry, ConfigureBar_OnMouseUp);
  VORN_BIND(registry, ViewBar_OnValueChanged);
  VORN_BIND(registry, ViewBar_OnMouseUp);
  VORN_BIND(registry, VDistanceBar_OnValueChanged);
  VORN_BIND(registry, VDistanceBar_OnMouseUp);
}

}  // namespace vorn::mobile
