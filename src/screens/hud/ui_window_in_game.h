// The HUD, shown for the whole of a run. It is opened again after every revive, and each opening
// rebuilds it from the run's blackboard. Each variant, and the boosts, have their own .cpp file.
#pragma once

#include <array>

#include "core/ui/ui_window.h"
#include "engine/resources/asset.h"
#include "engine/scene/routine.h"

namespace lumora {

class Animator;
class CoolDownButton;
class Image;
class Slider;
class Sprite;
class Text;
class UiRect;

// Members outlive a single opening, so whatever one run changes has to be set again when the next
// begins. OnInit finds the widgets and sprites, while OnEnable and the Enable methods it calls
// bring them to the state of the current run.
class UIWindowInGame : public UIWindow {
 public:
  // The one open parameter. Openers never need BOSS: a boss level turns LEVEL into it.
  enum class INGAME_WINDOW_TYPE { LEVEL, BOSS, ENDLESS, WEEKLY_GAME };

  // The hunt's bar, in local x.
  static constexpr float WeeklyStartPoint = 445, WeeklyDistanceWide = 869, WeeklyEndPoint = 424;

  void OnInit() override;
  void OnEnable(const UIParams& takeWithParams) override;
  void OnDisable(const UIParams& takeWithParams) override;

  // Where an item that the player is given flies to.
  Ref<UiRect> TimeShiftRect() const { return timeShift_.rect; }
  Ref<UiRect> InvincibleRect() const { return invincible_.rect; }

 private:
  // Only declared here, which is enough for the pointers and references below. Code that looks
  // inside it needs the full definition.
  struct BoostKind;
  // Gathers the widgets of one boost, so that the same methods can serve all three.
  struct BoostButton {
    // Points to a description that the button does not own, and is null until it is filled in.
    const BoostKind* kind = nullptr;
    Ref<CoolDownButton> button;
    Ref<UiRect> rect;
    Ref<Object> effect, adsIcon, hand;
    Ref<Text> number;
  };
  struct CheckPoint {
    Ref<Object> transform;
    Ref<Image> _PointImage;
    Ref<Object> effect;
  };

  void OnUpdate() override;
  void GetUIComponent();
  void LoadResources();
  void ResetWindowType();
  void ShowControls(bool shown);
  void RegisterEventListener();
  void UnRegisterEventListener();
  void OnClickPauseBtn();

  // Boosts.
  void FindBoostButtons();
  // Runs at each opening for every variant, ahead of the variant's own Enable method.
  void EnableNormal();
  // Whatever this adds must be registered with this window as the owner, because
  // UnRegisterEventListener removes listeners by owner.
  void RegisterBoostListeners();
  void OnClickItemBtn(const BoostButton& boost);
  // Static, as are the helpers below it: they work from the boost passed in and cannot touch the
  // window's own state.
  static void OfferItems(const BoostKind& kind);
  static void UseItem(const BoostKind& kind);
  static void CheckDailyTaskUseProp();
  static void ShowCount(const BoostButton& boost);
  static void ShowButton(const BoostButton& boost);
  static void ShowLesson(const BoostButton& boost);
  // Listeners are member functions without parameters, so a boost needs thin forwards like these
  // to say which button is meant. A further boost would need its own set.
  void OnClickTimeShiftItemBtn() { OnClickItemBtn(timeShift_); }
  void OnClickCoinMagnetItemBtn() { OnClickItemBtn(coinMagnet_); }
  void OnClickInvincibleItemBtn() { OnClickItemBtn(invincible_); }
  void OnChangeTimeShiftItemNum() { ShowCount(timeShift_); }
  void OnChangeCoinMagnetItemNum() { ShowCount(coinMagnet_); }
  void OnChangeInvincibleItemNum() { ShowCount(invincible_); }
  void OnChangeTimeShiftState() { ShowButton(timeShift_); }
  void OnChangeCoinMagnetState() { ShowButton(coinMagnet_); }
  void OnChangeInvincibleState() { ShowButton(invincible_); }
  void OnTutorialShowTimeShift() { ShowLesson(timeShift_); }
  void OnTutorialShowInvincible() { ShowLesson(invincible_); }

  // Levels and bosses.
  void FindLevelBars();
  void EnableLevelWindow();
  // Called on every update, but only while the variant is LEVEL.
  void UpdateLevelProgress();
  void ShowLevelDistance(std::string_view pattern);
  void OnChangeLevelDistance();
  void OnChangeBigCoinGet();
  void EnableBossWindow();
  // Called at the very end of OnEnable, when the boss bar and its listeners are ready.
  void StartBossLesson();
  void OnChangeBossHp();
  void OnEnterHitBossPhase();
  void OnExitHitBossPhase();
  // A routine, so it can spread its work over several frames, and the window may be closed between
  // two of its steps.
  Routine PlayWeaponAnimation();

  // Endless runs.
  void FindEndlessBar();
  void EnableEndlessWindow();
  void OnChangeEndlessScore();
  Routine PlayNewHighScoreAnimation();
  void OnChangeMultiScore();
  void OnChangeEndlessCombo();
  void OnClickComboInfoBtn();
  void OnGetBox();
  void OnTrickShotComplete();
  void OnChangeRelicUnlockValue();

  // The treasure hunt.
  void FindHuntBar();
  void EnableWeeklyGameWindow();
  void SetTHCurrentRoad(int road);
  // Called on every update during a hunt, besides the handler for THUpdateRoadIndex, which runs
  // only when that event is raised.
  void UpdateCheckPoints();
  void OnChangeTHRoadIndex();
  Routine PlayTHToPercent(float target, float time);
  void ActiveChest(int index);
  Routine PlayTHOpenChest(int index);
  void OnTHEnd();

  // Holds the variant after OnEnable has settled it, not the one the opener asked for: LEVEL
  // passed in on a boss level is stored as BOSS. Code that depends on the variant should read this
  // and not the open parameter.
  INGAME_WINDOW_TYPE _WindowType = INGAME_WINDOW_TYPE::LEVEL;
  Ref<CoolDownButton> pauseButton_;
  // Shown and hidden together with the pause button by ShowControls, so that the three cannot get
  // out of step.
  Ref<Object> itemGroup_, inputClick_;
  BoostButton timeShift_, coinMagnet_, invincible_;

  Ref<Object> levelBar_;
  Ref<Slider> levelSlider_;
  Ref<Text> levelBeginText_, levelTargetText_, percentText_;
  std::array<Ref<Image>, 3> bigCoins_;
  // Loaded once in OnInit and kept, so that a change of picture during a run needs no lookup in
  // the atlas.
  Asset<Sprite> _BigCoinBgSprite, _BigCoinSprite;

  Ref<Object> bossBar_, weaponFly_, manHitAudio_, womanHitAudio_;
  Ref<Slider> bossSlider_;
  Ref<Image> bossIcon_;
  bool _IsPlayWeaponAnimation = false;

  Ref<Object> endlessBar_, chestCollect_, relicGroup_, multiGroup_, comboGroup_, comboInfo_;
  Ref<Object> newHighScore_;
  Ref<Image> newHighScoreImage_, relicFill_, trickShotImage_;
  Ref<Text> scoreText_, multiText_, comboText_, relicText_, trickShotText_;
  // Gets its listener only in endless runs, but is cleared at every closing, so it has to be found
  // whatever the variant.
  Ref<CoolDownButton> comboInfoButton_;
  Ref<Animator> trickShotTips_;
  bool _HasShowBeyondHighScore = false;

  Ref<Object> huntBar_, huntPoint_;
  std::array<Ref<Object>, 3> chests_, chestEffects_;
  std::array<CheckPoint, 7> checkPoints_;
  Asset<Sprite> _THCheckPointSprite, _THOverCheckPointSprite;
  int _THMaxRoad = 0, _THCurrentRoad = 0;
  float _THCurrentPercent = 0, _THOldPercent = 0;
  float _THPosXForChest1 = 0, _THPosXForChest2 = 0;
  bool isTHFinish = false;
};

}  // namespace lumora
