// The HUD of a level: its progress and lucky coins, or its boss.
#include "core/data_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "screens/run_reports.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/audio/sound_source.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr float kBossLessonSeconds = 4;
constexpr Vec2 kWeaponStart{0, -800};
constexpr float kWeaponRise = 50;

}  // namespace

// Finds the parts of both bars, as a run may need either the level's or the boss's.
void UIWindowInGame::FindLevelBars() {
  levelBar_ = At("Top/HudMapDetails/Level");
  const Ref<Object> slider = levelBar_->At("Progress_bar/MapCheckPoints/TopHud/Slider");
  levelSlider_ = slider->At<Slider>("");
  levelBeginText_ = slider->At<Text>("Lvl_Begin/Lvl_Begin_Text");
  levelTargetText_ = slider->At<Text>("Lvl_Target/Lvl_Target_Text");
  percentText_ = levelBar_->At<Text>("ProgressPercent_Text");
  for (size_t i = 0; i < bigCoins_.size(); ++i) {
    bigCoins_[i] = levelBar_->At<Image>(Format("RateStarLayout/Star_Image_0{0}", i + 1));
  }

  bossBar_ = At("Top/HudMapDetails/BossHP");
  weaponFly_ = bossBar_->At("WeaponFly");
  manHitAudio_ = bossBar_->At("ManHitAudio");
  womanHitAudio_ = bossBar_->At("WomanHitAudio");
  bossSlider_ = bossBar_->At<Slider>("Slider");
  bossIcon_ = bossBar_->At<Image>("Boss_Icon/Boss_Image");
}

void UIWindowInGame::EnableLevelWindow() {
  DataCenter& run = DataCenter::Instance();
  levelBar_->SetActive(true);
  levelSlider_->SetMinValue(0);
  levelSlider_->SetValue(0);
  // The segment manager has to know the map's length by now. It is stored first because the slider
  // takes its maximum from the stored value.
  run.SetLevelMaxDistance(SegmentManager::_this->TotalMapDistance);
  levelSlider_->SetMaxValue(run.LevelMaxDistance());
  percentText_->text = "0";
  OnChangeBigCoinGet();
  levelBeginText_->text = std::to_string(CurrentLevelNumber());
  levelTargetText_->text = std::to_string(CurrentLevelNumber() + 1);
}

// Works out the distance from what is left to the finish marker, not from steps added up. With a
// length of 500, 380 left and a ReliveDistance of 0, the distance is 120 and the text "24.0". Past
// the marker the rest counts as 0, and a negative distance is raised to 0. Once the runner is
// dead, the progress stays where it was.
void UIWindowInGame::UpdateLevelProgress() {
  const Ref<MainCharacter> runner = MainCharacter::_this;
  if (runner->IsDie()) return;
  DataCenter& run = DataCenter::Instance();
  const float remaining =
      std::max(SegmentManager::_this->finishMapMarker.z - runner->object()->position().z, 0.f);
  run.SetLevelDistance(std::max(run.ReliveDistance + run.LevelMaxDistance() - remaining, 0.f));
  ShowLevelDistance("0.0");
}

// The percentage is read back from the slider, so the value has to be set first.
void UIWindowInGame::ShowLevelDistance(std::string_view pattern) {
  levelSlider_->SetValue(DataCenter::Instance().LevelDistance());
  percentText_->text = FormatNumber(levelSlider_->normalizedValue() * 100, pattern);
}

// Boss levels set the distance too, to 0, but have no progress bar to draw.
void UIWindowInGame::OnChangeLevelDistance() {
  if (_WindowType == INGAME_WINDOW_TYPE::LEVEL) ShowLevelDistance("0.00");
}

// Redraws every slot from the current data, so it serves both the start of a level and each coin
// picked up. Any state but NeedToGet is drawn as a coin.
void UIWindowInGame::OnChangeBigCoinGet() {
  const SaveGame::RateStarLevel& coins = DataCenter::Instance().CurrentStarData;
  for (int i = 0; i < std::ssize(bigCoins_); ++i) {
    const bool missing = coins.GetStarState(i) == SaveGame::RateStarLevel::StarState::NeedToGet;
    bigCoins_[i]->sprite = missing ? _BigCoinBgSprite : _BigCoinSprite;
  }
}

// Prepares the boss bar without showing it; OnEnterHitBossPhase does that.
void UIWindowInGame::EnableBossWindow() {
  // A boss level measures no progress, and must not report that of the level before.
  DataCenter& run = DataCenter::Instance();
  run.SetLevelMaxDistance(0);
  run.SetLevelDistance(0);

  bossSlider_->SetMinValue(0);
  const auto found = ConfigConst::BossInfoDic.find(CurrentLevelNumber());
  // The rest depends on the boss's entry, so a level without one keeps the previous maximum,
  // portrait and voice.
  if (found == ConfigConst::BossInfoDic.end()) {
    return log::Error("Dont have boss info, please check level");
  }
  const ConfigConst::BossInfo& boss = found->second;
  // The maximum goes in before the value, so that the HP is set against this boss's range and not
  // the last one's.
  bossSlider_->SetMaxValue(boss.HP);
  bossSlider_->SetValue(run.BossHp());
  bossIcon_->sprite =
      ResManager::LoadSprite(ResManager::AtlasType::CHARACTER_SHOP, boss.headIconPath);
  // Exactly one of the two voices is active, and PlayWeaponAnimation picks the cry by looking at
  // which.
  manHitAudio_->SetActive(boss.isMale);
  womanHitAudio_->SetActive(!boss.isMale);
  weaponFly_->SetActive(false);
}

// Runs only on the first boss level and starts one step a call: BossInsBegin while that is open,
// then BossInsEnd, then nothing.
void UIWindowInGame::StartBossLesson() {
  if (CurrentLevelNumber() != ConfigConst::BossLevel.front()) return;
  TutorialManager& tutorial = TutorialManager::Instance();
  for (const TUTORIAL_TYPE step : {TUTORIAL_TYPE::BossInsBegin, TUTORIAL_TYPE::BossInsEnd}) {
    if (tutorial.GetTutorialCompleteByType(step)) continue;
    tutorial.StartSimpleTutorial(step, kBossLessonSeconds);
    return;
  }
}

void UIWindowInGame::OnChangeBossHp() { bossSlider_->SetValue(DataCenter::Instance().BossHp()); }

// Swaps the runner's controls for the boss bar and the HitBoss panel. OnExitHitBossPhase undoes
// all three, so the two have to be changed together.
void UIWindowInGame::OnEnterHitBossPhase() {
  bossBar_->SetActive(true);
  ShowControls(false);
  UIManager::Instance().OpenUIPanel(UIPanelType::HitBoss);
}

void UIWindowInGame::OnExitHitBossPhase() {
  bossBar_->SetActive(false);
  ShowControls(true);
  UIManager::Instance().CloseUIPanel(UIPanelType::HitBoss);
}

// Throws a weapon at the boss's portrait. The game does not play it at present.
Routine UIWindowInGame::PlayWeaponAnimation() {
  // Stays true through the whole routine, about 1.55 seconds of waits, and is cleared only at its
  // end.
  _IsPlayWeaponAnimation = true;
  co_await Seconds(0.3f);
  weaponFly_->SetActive(true);
  // Has to come before the rise, which takes its target from the position set here.
  weaponFly_->At<UiRect>("")->SetAnchoredPosition(kWeaponStart);
  weaponFly_->SetLocalScale(Vec3(0.75f));
  tween::Scale(weaponFly_, Vec3(1), 0.15f, Ease::OutBack).RealTime();
  tween::MoveLocalY(weaponFly_, weaponFly_->localPosition().y + kWeaponRise, 0.15f, Ease::OutQuart)
      .RealTime();
  co_await Seconds(0.15f);

  const Ref<Object> boss = bossIcon_->object();
  // The portrait's position is read once, at the start of the throw.
  tween::Move(weaponFly_, boss->position(), 0.7f, Ease::InQuart).RealTime();
  tween::Scale(weaponFly_, Vec3(0.5f), 0.7f, Ease::InOutQuart).RealTime();
  co_await Seconds(0.7f);
  weaponFly_->SetActive(false);

  const Ref<Object> cry = manHitAudio_->activeSelf() ? manHitAudio_ : womanHitAudio_;
  if (cry->activeSelf()) cry->At<SoundSource>("")->Play();
  // The portrait swells to twice its size and shrinks back. Each wait is as long as its tween, so
  // the second starts when the first is done.
  for (const float scale : {2.f, 1.f}) {
    tween::Scale(boss, Vec3(scale), 0.2f).RealTime();
    co_await Seconds(0.2f);
  }
  _IsPlayWeaponAnimation = false;
}

}  // namespace lumora
