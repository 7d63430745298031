// Loading the scene "Game", driving its managers every frame, and changing its world.
#include "core/game_manager_conrol.h"

#include "core/boot/loading_control.h"
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/game_mode.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/scene/template.h"
#include "meta/realms/cultivate_manager.h"
#include "runner/camera_control.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/ads/platform_ads_controller.h"
#include "services/analytics/report_manager.h"
#include "services/audio/audio_init.h"
#include "services/audio/sound_back_ground_manager.h"
#include "services/notifications/notification_manager.h"
#include "track/boss/weapon_pool.h"
#include "track/hints/high_jump_hint_pool.h"
#include "track/pickups/coin_pool.h"
#include "track/pickups/map_items_pool.h"
#include "track/pickups/trophy_manager.h"
#include "track/roads/tile_interface.h"
#include "track/segments/segment_manager.h"
#include "track/sky/cloud_config.h"
#include "track/sky/partical_cloud_smoke_manager.h"
#include "track/sky/sun_follow.h"
#include "track/theme/texture_manager.h"
#include "track/theme/theme_change_manager.h"

namespace lumora {
namespace {

constexpr const char* kAudioTemplate = "Prefabs/CharacterEffect/AudioInit";
// Progress shown after each of the two loading steps.
constexpr int kPoolsLoadedPercent = 70, kAllLoadedPercent = 100;

// The loading screen is missing when a tool starts in this scene.
void ShowProgress(int percent) {
  if (LoadingControl::Instance) LoadingControl::Instance->AddStatePercent(percent);
}

}  // namespace

LUMORA_COMPONENT(GameManagerConrol);
LUMORA_ASSET(ReskinSpecialEventParams);

void GameManagerConrol::Describe(Fields& f) { f("_specialEventConfig", _specialEventConfig); }

// Spreads loading over several frames, with a pause after each progress step, so that frames can
// pass between the heavy parts. The pools come first, then the track and the screens, then the
// services.
Routine GameManagerConrol::StartLoading() {
  co_await NextFrame();
  LoadPools();
  ShowProgress(kPoolsLoadedPercent);
  co_await NextFrame();
  LoadTrackAndScreens();
  ShowProgress(kAllLoadedPercent);
  co_await NextFrame();
  ReportManager::Instance().LogIn();
  ReportManager::Instance().InitInfo();
  PlatformAdsController::Instance->SetAntiAddictionGlobalCallback();
  // Set last, because `Update` leaves the runner, the chests and the tutorial alone until it is
  // true.
  LoadComplete = true;
}

// The pools and the camera are reached through `_this` without a check, so their objects must
// exist in the scene before this runs.
void GameManagerConrol::LoadPools() {
  CultivateManager::Instance().Init();
  CultivateManager::Instance().Refresh(false);
  UIManager::Instance().Init();
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::LEVEL_BASE);
  CoinPool::_this->Init();
  WeaponPool::_this->Init();
  MapItemsPool::_this->Init();
  TrophyManager::_this->Init();
  HighJumpHintPool::_this->Init();
  CameraControl::_this->Init();
}

void GameManagerConrol::LoadTrackAndScreens() {
  TileInterface::_this->Init();
  SegmentManager::_this->Init();
  NotificationManager::Instance().Init();
  // Until the tutorial level is finished, the opening takes the place of the main window and its
  // two panels.
  if (Player().FinishTutorialLevel) {
    UIManager::Instance().OpenWindow(UIWindowType::Main);
    UIManager::Instance().OpenUIPanel(UIPanelType::CoinStar);
    UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
  } else {
    StartOpenAnim();
  }
  audioTest = Instantiate(RequireTemplate(kAudioTemplate));
  audioTest->At<AudioInit>("")->Init();
  SoundBackGroundManager::Instance().SetMusicStatus(Player().isMusicOn);
  SoundBackGroundManager::Instance().SetBackgroundMusicMainMenu();
}

// The opening shows the first realm whole, before the disaster ruins it.
void GameManagerConrol::StartOpenAnim() {
  UIManager::Instance().OpenUIPanel(UIPanelType::Cultivate);
  // A reference, so the changes go into the player's record itself. `at` throws if the list has no
  // realm.
  auto& realm = Player().cultivate.progressInfoList.at(0);
  // Keeps the number of entries and sets each one: {false, true, false} becomes {true, true,
  // true}.
  realm.unlockProgress.assign(realm.unlockProgress.size(), true);
  realm.unlockedAll = SaveGame::CultivateBuildProgressInfo::kLit;
  // Sent after the record is changed, since the event carries nothing and listeners read the state
  // themselves.
  EventCenter::BroadCast(EventTypes::OpenAnimBegin);
}

void GameManagerConrol::Update() {
  // Runs during loading too, unlike all that follows the check below.
  UIManager::Instance().Update();
  if (!LoadComplete) return;
  const float delta = Time::delta();
  const DataCenter& run = DataCenter::Instance();
  // The time spent in one theme counts only while an endless run is being played, so menus and
  // level mode do not advance it.
  if (run.CurrentGameMode() == GAME_MODE::ENDLESS && run.IsPlayGame()) {
    ThemeChangeManager::Instance().InOneThemeTime += delta;
  }
  if (MainCharacter::_this) MainCharacter::_this->MainCharacterUpdate(delta);
  if (TrophyManager::_this) TrophyManager::_this->UpdateChestTimer(delta);
  TutorialManager::Instance().OnUpdate();
}

// Moves the old theme to `_lastTheme` before anything is reloaded; the boss gates use it to find
// their way back. Two calls with the same theme lose that way: from Mars, Volcano twice leaves
// both fields at Volcano.
void GameManagerConrol::ChangeTheme(WorldMap _theme, bool /*force*/) {
  _lastTheme = std::exchange(_currentTheme, _theme);
  // Stored ahead of the reloads, as both `ReloadTheme` calls below are given no theme.
  Player().SetCurrentTheme(_theme);
  log::Info("{}", EnumName(_theme));
  TextureManager::Instance->LoadTexture(_theme);
  SunFollow::_this->Init(_theme, false);
  SegmentManager::_this->ReloadTheme();
  CloudConfig::Instance->SwitchMap(_theme);
  ParticalCloudSmokeManager::_this->ReloadTheme();
}

// On a boss level the gates lead into the boss's world and back out of it.
void GameManagerConrol::ChangeThemeWhenHitTag() {
  // The test for -1 comes first, so the boss check is made only in level mode. Outside a boss
  // level the gate leads to `_nextMap` and allows a further map to be chosen.
  if (GetCurrentLevelID() == -1 || !ConfigConst::CheckIfBossLevel()) {
    ThemeChangeManager& worlds = ThemeChangeManager::Instance();
    worlds.canChangeNextMap = true;
    return ChangeTheme(worlds._nextMap, false);
  }
  // A runner who is already dead on a boss level must not switch the world.
  if (MainCharacter::_this->IsDie()) return;
  const bool lastLevel = GetCurrentLevelID() == SaveGame::GetMaxLevel();
  const WorldMap bossWorld = lastLevel ? WorldMap::Ice : WorldMap::Volcano;
  // Each gate toggles. Starting in Mars on a level before the last, the first gate leads to
  // Volcano and leaves Mars in `_lastTheme`; the second finds Volcano current and returns to Mars.
  ChangeTheme(Player().CurrentTheme() == bossWorld ? _lastTheme : bossWorld, false);
}

// Changes the realm shown in the menus only; `_currentTheme`, `_lastTheme` and the track stay as
// they are.
void GameManagerConrol::ChangeThemeInUI(WorldMap theme) {
  Player().SetCurrentCultivateTheme(theme);
  CultivateManager::Instance().Refresh(false);
}

int GameManagerConrol::GetCurrentLevelID() const {
  // The record counts from 0, so a stored 4 is returned as 5.
  return InLevelMode() ? Player()._current_level_mode_lvl + 1 : -1;
}

SPECIAL_EVENT GameManagerConrol::GetCurrentSpecialEvent() const {
  // `NONE` can also come from a config that is present, in which case `IsEnableReskinEvent` is
  // still true.
  return _specialEventConfig ? _specialEventConfig->specialEventType : SPECIAL_EVENT::NONE;
}

}  // namespace lumora
