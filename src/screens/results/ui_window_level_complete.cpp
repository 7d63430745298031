/*
 * Settles a finished level when the window opens: it shows and saves the lucky coins, pays the
 * level's own reward for a full set, and on a first clear moves the bar of the level's band by one
 * step. ShowLuckyCoins must run before ShowCommonReward, because it fills in the coins of a boss
 * level. The save decides what follows: changed coins bring up the common reward, and a new
 * highest level brings up the great one. The bar moves in a coroutine that locks both buttons
 * until it is done.
 */
#include "screens/results/ui_window_level_complete.h"

#include "collection/hud_character_3d_model.h"
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "core/resources/res_manager.h"
#include "core/time_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "meta/rewards/level_rewards.h"
#include "meta/rewards/open_box.h"
#include "meta/rewards/pending_rewards.h"
#include "meta/rewards/reward_report.h"
#include "screens/run_reports.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using LuckyCoins = SaveGame::RateStarLevel;

constexpr float kUnearnedAlpha = 0.25f;
// The animation divides by this, so it must stay above zero.
constexpr float kGreatStepSeconds = 1;
// After this level's great reward a new player is led back to the hub.
constexpr int kLevelBeforeBuildGuide = 3;

// Whether the run changed any of them.
bool SaveLuckyCoins(const LuckyCoins& run, LuckyCoins& saved) {
  bool changed = false;
  saved.Init();
  for (int i = 0; i < LuckyCoins::starNum; ++i) {
    // Compared before the saved state is overwritten. Once one coin differs the result stays true,
    // whatever the later ones do.
    changed |= saved.starStates[i] != run.GetStarState(i);
    saved.starStates[i] = run.GetStarState(i);
    EventCenter::BroadCast(EventTypes::LuckyCoin);
  }
  return changed;
}

}  // namespace

LUMORA_SCREEN(UIWindowLevelComplete);

void UIWindowLevelComplete::OnInit() {
  _LevelText = At<Text>("LevelEndTxt");
  for (size_t i = 0; i < _ArrayBigCoinImage.size(); ++i) {
    _ArrayBigCoinImage[i] = At<Image>(Format("RateStarLayout/BigCoin_{0}", i + 1));
  }
  _NextLevelButton = At<CoolDownButton>("NextLevelBtn");
  _GotoMainMenuButton = At<CoolDownButton>("GoToMainMenuBtn");
  guidePicture_ = At("GetReward/GetRewardImage");
  commonReward_ = At("LevelReward/CommonReward");
  _CommonRewardNumText = commonReward_->At<Text>("RewardNum");
  _CommonRewardImage = commonReward_->At<Image>("RewardImage");
  _CommonRewardModelImage = commonReward_->At<RawImage>("RewardModel");
  greatReward_ = At("GreatReward");
  _GreatRewardProgressText = greatReward_->At<Text>("ProcessText");
  _GreatRewardProgressImage = greatReward_->At<Image>("jndutiaoBG/jindutiao");
  notEnough_ = At("NotEnoughStar");
}

void UIWindowLevelComplete::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  // The tutorial hides a button while it shows a copy of it.
  _GotoMainMenuButton->object()->SetActive(true);
  // Switched on before ShowCommonReward may load a model into it; OnDisable switches it off again.
  HudCharacter3dModel::_this->object()->SetActive(true);
  GameManagerConrol::Instance->ActualDie();

  // The last level has no next one. If the maximum were 60, level 59 would show the button and
  // level 60 would hide it.
  _NextLevelButton->object()->SetActive(CurrentLevelNumber() < SaveGame::GetMaxLevel());
  _NextLevelButton->onClick.Add(this, &UIWindowLevelComplete::OnClickNextLevel);
  _GotoMainMenuButton->onClick.Add(this, &UIWindowLevelComplete::OnClickGotoMainMenu);
  _LevelText->text = Format("第{0}关", CurrentLevelNumber());
  ShowLuckyCoins();
  // The two reward steps below can return early without touching their groups, so all four start
  // hidden, whatever the last opening left on.
  for (const auto& group : {commonReward_, guidePicture_, greatReward_, notEnough_}) {
    group->SetActive(false);
  }

  ReportLevelEnd("success");
  ReportManager::Instance().Progress(CurrentLevelNumber(), 2, 0, 1);
  ShowCommonReward();
  ShowGreatReward();
}

void UIWindowLevelComplete::OnDisable(const UIParams& params) {
  UIWindow::OnDisable(params);
  HudCharacter3dModel::_this->object()->SetActive(false);
  _NextLevelButton->onClick.RemoveAll(this);
  _GotoMainMenuButton->onClick.RemoveAll(this);
}

void UIWindowLevelComplete::ShowLuckyCoins() {
  LuckyCoins& coins = DataCenter::Instance().CurrentStarData;
  // A boss level has none on its road: beating the boss earns all three.
  if (ConfigConst::CheckIfBossLevel()) {
    // This writes to the run's shared data, not to a copy, so ShowCommonReward saves and pays for
    // these coins like collected ones.
    coins.starStates.assign(LuckyCoins::starNum, LuckyCoins::StarState::Got);
  }
  for (int i = 0; i < LuckyCoins::starNum; ++i) {
    _ArrayBigCoinImage[i]->object()->SetActive(coins.GetStarState(i) == LuckyCoins::StarState::Got);
  }
}

// A full set never changes again, which is what keeps the reward from being paid twice.
void UIWindowLevelComplete::ShowCommonReward() {
  const int index = Player()._current_level_mode_lvl;
  const LuckyCoins& coins = DataCenter::Instance().CurrentStarData;
  // The coins are saved before any return below, so they are kept even when no reward row is
  // found. An unchanged set stops here, with no panel and no payment.
  if (!SaveLuckyCoins(coins, Player()._levelRateStarNum.at(index))) return;
  const design::CommonRewardRow* row = FindCommonReward(index);
  if (!row) return log::Error("No common reward, please check. level id {}", index);

  commonReward_->SetActive(true);
  guidePicture_->SetActive(true);
  ShowCommonRewardLook(*row);
  // With two coins of three, the reward is drawn at a quarter of full opacity next to notEnough_
  // and nothing is paid. With three it is opaque and paid at once.
  const bool earned = coins.GetTotalNum() == LuckyCoins::starNum;
  notEnough_->SetActive(!earned);
  _CommonRewardImage->color = _CommonRewardNumText->color = _CommonRewardModelImage->color =
      Color(1, 1, 1, earned ? 1 : kUnearnedAlpha);
  if (earned) SendCommonReward(*row);
}

void UIWindowLevelComplete::ShowCommonRewardLook(const design::CommonRewardRow& row) {
  // A row that RewardOf cannot turn into a reward falls back to a default one with the row's
  // amount, so there is still something to draw. SendCommonReward pays nothing for such a row.
  const RewardParam reward = RewardOf(row).value_or(RewardParam{.value = row.value});
  const bool hasModel = reward.IsModel();
  _CommonRewardImage->object()->SetActive(!hasModel);
  _CommonRewardModelImage->object()->SetActive(hasModel);
  _CommonRewardNumText->text = hasModel ? RewardCaption(reward) : Format("x{0}", reward.value);
  // Pets are tested first because they load by index alone, while other models also need a skin.
  if (reward.type == TypeReward::_UnlockPet) {
    HudCharacter3dModel::_this->InitPetModel(reward.charIndex);
  } else if (hasModel) {
    HudCharacter3dModel::_this->InitModel(reward.charIndex, reward.skinIndex);
  } else if (reward.type == TypeReward::_Coin) {
    _CommonRewardImage->sprite = ResManager::LoadSprite(ResManager::AtlasType::SHOP, "icon_coin2");
  } else {
    _CommonRewardImage->sprite = RewardIcon(reward);
  }
}

// The coins are not checked here: the caller must make sure that the full set is held.
void UIWindowLevelComplete::SendCommonReward(const design::CommonRewardRow& row) {
  const std::optional<RewardParam> reward = RewardOf(row);
  if (!reward) return;
  ReportReward(*reward, "关卡奖励");
  GrantReward(*reward);
}

void UIWindowLevelComplete::ShowGreatReward() {
  const int index = Player()._current_level_mode_lvl;
  // A replay of a level already cleared stops here, so a level moves the bar once. The new highest
  // level is stored before the band is looked up, so a level outside the bands still counts as
  // cleared.
  if (Player()._current_max_level_mode_lvl >= index) return;
  Player()._current_max_level_mode_lvl = index;
  const design::GreatRewardRow* band = FindGreatReward(index);
  if (!band) return;

  // The bar starts at the count before this level. In a band from index 5 to 9, clearing index 7
  // gives done 2 and total 5, so the bar goes from 2 / 5 to 3 / 5; clearing index 9 goes from 4 /
  // 5 to full.
  const int done = index - band->beginlevel;
  const int total = band->wegth - band->beginlevel + 1;
  greatReward_->SetActive(true);
  ShowGreatProgress(done, total);
  // Must be set before the coroutine starts, which takes it as its full length.
  _AnimationCountTime = kGreatStepSeconds;
  TimeManager::Instance().StartCoroutine(_GreatRewardProgressAnimation(done, done + 1, total));
}

void UIWindowLevelComplete::ShowGreatProgress(int done, int total) {
  _GreatRewardProgressText->text = Format("{0} / {1}", done, total);
  // The cast comes before the division; whole numbers would give 0 until the bar was full.
  _GreatRewardProgressImage->fillAmount = float(done) / total;
}

Routine UIWindowLevelComplete::_GreatRewardProgressAnimation(int lastValue, int nowValue,
                                                             int maxValue) {
  // Copied because the loop counts the field down, while the fraction needs the full time.
  const float maxTime = _AnimationCountTime;
  // The level counts as cleared already, so there is no second chance at its reward.
  std::function<void()> sendReward;
  // Owe is called before the first wait, but the function it returns runs only after the bar has
  // filled. On a step that does not complete the band, sendReward stays empty.
  if (nowValue == maxValue) sendReward = pending_rewards::Owe([this] { SendGreatReward(); });
  // Locked so that no tap leaves the window while the bar is moving.
  _NextLevelButton->interactable = _GotoMainMenuButton->interactable = false;
  while (_AnimationCountTime >= 0) {
    co_await EndOfFrame();
    _AnimationCountTime -= Time::delta();
    // With 0.25 of 1 second left, the step is 0.75, so a move from 2 to 3 of 5 stands at 2.75 / 5
    // = 0.55. The last frame runs past zero: at -0.02 the step would be 1.02, and min holds it at
    // 1.
    const float step = std::min((nowValue - lastValue) * (1 - _AnimationCountTime / maxTime), 1.f);
    _GreatRewardProgressImage->fillAmount = (lastValue + step) / maxValue;
  }
  // Sets the exact end value and the text, which kept the old count during the animation.
  ShowGreatProgress(nowValue, maxValue);
  _NextLevelButton->interactable = _GotoMainMenuButton->interactable = true;
  if (sendReward) sendReward();
}

void UIWindowLevelComplete::SendGreatReward() {
  TutorialManager& tutorial = TutorialManager::Instance();
  std::function<void()> onClose;
  if (CurrentLevelNumber() == kLevelBeforeBuildGuide &&
      !tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::BackLevelWindow) &&
      !tutorial.GetTutorialCompleteByType(TUTORIAL_TYPE::BuildGuide)) {
    // The callback may run after this method has returned, so it holds its own Ref to the button
    // and does not capture the window.
    onClose = [button = _GotoMainMenuButton] {
      TutorialManager::Instance().StartTutorial(TUTORIAL_TYPE::BackLevelWindow, button->object(),
                                                button);
    };
  }
  OpenBox::GetLevelGreatReward(Player()._current_level_mode_lvl, onClose);
}

void UIWindowLevelComplete::OnClickNextLevel() {
  // The upper limit is not checked here; OnEnable hides this button on the last level.
  GameManagerConrol::Instance->StartGameLevelMode(Player()._current_level_mode_lvl + 1);
}

void UIWindowLevelComplete::OnClickGotoMainMenu() {
  UIManager::Instance().OpenWindow(UIWindowType::LevelBaseMenu);
}

}  // namespace lumora
