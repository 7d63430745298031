/*
 * Shows the player's settings and lets five of them be flipped. A click runs the function bound to
 * its switch, which changes the stored state, and then all the switches are drawn again from that
 * state. The window keeps no copy of the values, so OnEnable reads them afresh each time.
 */
#include "services/settings/ui_window_settings.h"

#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/save/player_record.h"
#include "engine/ui/slider.h"
#include "meta/hub/return_to_hub.h"
#include "services/audio/character_sound_play.h"
#include "services/audio/sound_back_ground_manager.h"
#include "services/quality/quality_manager.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

// The steering values at a slider's left end, and how much more at its right.
constexpr float kSlowestSwipe = 5.5f;
constexpr float kSlowestAir = 6.5f;
constexpr float kSliderSpan = 2;

// Returns the new value, so a caller can store it and pass it on in one step.
bool Flip(bool& flag) { return flag = !flag; }

void OnButtonMusicClicked() {
  SoundBackGroundManager::Instance().SetMusicStatus(Flip(Player().isMusicOn));
}

void OnButtonSoundClicked() {
  CharacterSoundPlay::Instance().SetSoundStatus(Flip(Player().isSoundOn));
  SegmentManager::_this->ConfigSoundForDecord();
}

// The flag is enough: the delivery check set up by NotificationManager reads it when a reminder
// falls due, so nothing has to be rescheduled.
void OnButtonReminder() { Flip(Player().enabledNotify); }

void OnButtonShadow() { QualityManager::Instance().ReverseShadow(); }

void ChangeQuality() {
  QualityManager::Instance().Change2NextQualityLevel();
  // Has to follow the toggle, which puts the new level in the record.
  SaveGame::_this->DataSave(true);
}

}  // namespace

LUMORA_SCREEN(UIWindowSettings);

void UIWindowSettings::OnInit() {
  music_ = BindSwitch("Music", OnButtonMusicClicked);
  sound_ = BindSwitch("Sound", OnButtonSoundClicked);
  reminder_ = BindSwitch("Reminder", OnButtonReminder);
  shadow_ = BindSwitch("Shadow", OnButtonShadow);
  quality_ = BindSwitch("Quality", ChangeQuality);
  _swipeSlider = At<Slider>("SwipeSpeed/Slider");
  _airSlider = At<Slider>("AirSpeed/Slider");
  _swipeSlider->onValueChanged.Add(this, &UIWindowSettings::OnChangeSwipeSpeed);
  _airSlider->onValueChanged.Add(this, &UIWindowSettings::OnChangeAirSpeed);
  At<CoolDownButton>("Title/btBack")->onClick.Add(this, [] { ReturnToHub(); });
  _onPic = ResManager::LoadSprite(ResManager::AtlasType::COMMON, "stick_icon");
  _offPic = ResManager::LoadSprite(ResManager::AtlasType::DAILY_REWARD, "icon_tuichuanniu");
}

UIWindowSettings::Switch UIWindowSettings::BindSwitch(std::string_view name, void (*flip)()) {
  const Ref<Object> row = At(name);
  row->At<CoolDownButton>("")->onClick.Add(this, [this, flip] {
    // Runs before the refresh, which would otherwise show the old state.
    flip();
    RefreshSwitches();
  });
  // For "Music" these are onMusic and offMusic, looked up under the row Music.
  return {row->At(fmt::format("on{}", name)), row->At(fmt::format("off{}", name))};
}

void UIWindowSettings::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  const SaveGame::ControlConfig& steering = Player()._controlConfig;
  // Maps 5.5 to 7.5 onto 0 to 1, so a swipe speed of 6.5 puts the slider at 0.5. The air speed
  // does the same from 6.5 to 8.5.
  _swipeSlider->SetValue((steering._ControlSwipe_Speed - kSlowestSwipe) / kSliderSpan);
  _airSlider->SetValue((steering._ControlDrag_AirSpeed - kSlowestAir) / kSliderSpan);
  RefreshSwitches();
}

void UIWindowSettings::RefreshSwitches() const {
  shadow_.Show(Player()._isShadow);
  music_.Show(Player().isMusicOn);
  sound_.Show(Player().isSoundOn);
  reminder_.Show(Player().enabledNotify);
  // Medium shows as off, and a click then takes it to high.
  quality_.Show(QualityManager::Instance().IsHighQuality());
}

void UIWindowSettings::Switch::Show(bool isOn) const {
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

void UIWindowSettings::OnButtonDoubleClick() { Flip(Player().isOpenDoubleClick); }

}  // namespace lumora
