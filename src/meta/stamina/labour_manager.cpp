#include "meta/stamina/labour_manager.h"

#include "core/event_center.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/stamina/stamina.h"

namespace lumora {
namespace {

constexpr int kFirstPaidLevel = 4;  // Until this one is cleared, levels cost nothing.
// A relic brings every point forward, but does not bring them closer together.
constexpr int kSecondsBetweenPoints = 120;

std::string Countdown(std::string_view pattern, double secondsLeft) {
  const auto seconds = int64_t(std::max(secondsLeft, 0.0));
  return Format(pattern, seconds / 60, seconds % 60);
}

}  // namespace

void LabourManager::OnInit() {
  LabourText = At<Text>("LabourNum");
  TimeText = At<Text>("CountDown");
  _infiniteIcon = At<Image>("InfiniteIcon");
  _labourNumSlider = At<Slider>("Slider");
  _btnAdd = At<CoolDownButton>("");
  _btnAddIcon = At("AddBtnIcon");
  _btnAdd->onClick.Add(this, &LabourManager::CheckOpenAddLabour);
  RefreshLabourNumText();
}

void LabourManager::OnEnable(const UIParams& params) {
  UIWindowComponent::OnEnable(params);
  EventCenter::Register(EventTypes::LabourChange, this, &LabourManager::RefreshLabourNumText);
  RefreshLabourNumText();
}

void LabourManager::OnDisable(const UIParams& params) {
  UIWindowComponent::OnDisable(params);
  EventCenter::UnRegisterAll(this);
}

void LabourManager::RefreshLabourNumText() {
  const int count = Player().LabourNum(), cap = stamina::Cap();
  LabourText->text = Format("{0}/{1}", count, cap);
  _labourNumSlider->SetMaxValue(cap);
  _labourNumSlider->SetValue(count);
  _btnAddIcon->SetActive(count < cap);
  _btnAdd->interactable = count < cap;

  const bool free =
      Player()._current_max_level_mode_lvl < kFirstPaidLevel || stamina::IsUnlimited();
  _infiniteIcon->object()->SetActive(free);
  LabourText->object()->SetActive(!free);
}

void LabourManager::OnUpdate() {
  Player().LabourNum() < stamina::Cap() ? Regenerate() : ShowFull();
}

void LabourManager::Regenerate() {
  auto& player = Player();
  const DateTime now = NetTime::NowCurrentTimeZone();
  // The step runs on the local clock, which goes back on a journey west or at the end of summer
  // time. A step that would begin more than a whole step from now starts again instead of holding
  // the count for as long as the clock went back.
  if ((player._countDownStartTime - now).TotalSeconds() > player.regainLabourLeap) {
    player._countDownStartTime = now;
  }
  const TimeSpan elapsed = now - player._countDownStartTime;
  const double secondsLeft =
      player.regainLabourLeap - SaveGame::MniusTotalTime() - std::trunc(elapsed.TotalSeconds());
  TimeText->text = Countdown("{0}:{1:D2}", secondsLeft);
  if (secondsLeft > 0) return;
  player._countDownStartTime = player._countDownStartTime.AddSeconds(kSecondsBetweenPoints);
  player.SetLabourNum(player.LabourNum() + 1);
}

// Setting the count also redraws, which is what brings the counter back when a free period ends.
void LabourManager::ShowFull() {
  Player().SetLabourNum(stamina::Cap());
  const TimeSpan unlimitedFor = Player()._fullLabourEndTime - NetTime::Now();
  TimeText->text =
      stamina::IsUnlimited() ? Countdown("{0:D2}:{1:D2}", unlimitedFor.TotalSeconds()) : "已满";
}

void LabourManager::CheckOpenAddLabour() {
  const auto redraw = [self = Ref<LabourManager>(this)] {
    if (self) self->RefreshLabourNumText();
  };
  UIPanelDialog::Open({.title = "需要更多体力吗？",
                       .typeDialog = UIPanelDialog::TypeDialog::AdOrBuy,
                       .typePromotion = UIPanelDialog::TypePromotion::Labour,
                       .confirm = redraw,
                       .cancel = redraw,
                       .localDesc = "添加体力"});
}

}  // namespace lumora
