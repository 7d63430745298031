// The HUD of an endless run: score, multiplier, combo, chest and trick shots.
#include <cmath>

#include "core/data_center.h"
#include "core/resources/res_manager.h"
#include "core/time_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

// Channels run from 0 to 1, so 238 becomes about 0.93. The `f` matters: 238 / 255 in integers
// would be 0.
const Color kScoreColor{238 / 255.f, 225 / 255.f, 214 / 255.f, 1};
const Color kBestScoreColor{0, 1, 0, 1};
// The hold is counted from the start of the fade-in, so the picture stands at full strength for 1
// - 0.5 = 0.5 seconds.
constexpr float kHighScoreFadeSeconds = 0.5f, kHighScoreHoldSeconds = 1;
// From this combo on the number stands without its "x".
constexpr int kLongCombo = 10;

}  // namespace

// The tips hang outside the endless bar, so switching the bar on or off does not touch them.
void UIWindowInGame::FindEndlessBar() {
  endlessBar_ = At("Top/HudMapDetails/Endless");
  chestCollect_ = endlessBar_->At("HudRight/ChestCollect");
  relicGroup_ = endlessBar_->At("HudCenter/RelicUnlockSatus");
  relicFill_ = relicGroup_->At<Image>("RelicUnlock_Bg/IconRelic_Bg");
  relicText_ = relicGroup_->At<Text>("RelicUnlock_Bg/RelicUnlock_Text");
  scoreText_ = endlessBar_->At<Text>("HudCenter/ScoreRun/_strScore");
  multiGroup_ = endlessBar_->At("HudCenter/ScoreRun/baseScore");
  multiText_ = multiGroup_->At<Text>("baseXscore/_scoreMullti");
  comboGroup_ = endlessBar_->At("ComboEndless");
  comboText_ = comboGroup_->At<Text>("ComboNum");
  comboInfoButton_ = comboGroup_->At<CoolDownButton>("BtnInfoEndless");
  comboInfo_ = comboGroup_->At("ComboInfo");

  newHighScore_ = At("Tips/NewHighScore");
  newHighScoreImage_ = newHighScore_->At<Image>("NewHighScoreImage");
  trickShotTips_ = At<Animator>("Center/TrickShotTips");
  trickShotText_ = At<Text>("Center/TrickShotTips/TrickShotText");
  trickShotImage_ = At<Image>("Center/TrickShotTips/TrickShotImage");
}

// Undoes what the last run left behind, the green score and the record flag included. The chest,
// combo and multiplier groups start hidden and are brought back by their own handlers.
void UIWindowInGame::EnableEndlessWindow() {
  _HasShowBeyondHighScore = false;
  endlessBar_->SetActive(true);
  for (const auto& group : {chestCollect_, comboInfo_, comboGroup_, multiGroup_, relicGroup_}) {
    group->SetActive(false);
  }
  scoreText_->text = FormatNumber(DataCenter::Instance().CurrentEndlessScore(), "n0");
  scoreText_->color = kScoreColor;
  trickShotTips_->object()->SetActive(true);
  trickShotText_->text.clear();
}

// Celebrates a record once a run. With a best of 1000, a score of 1000 does nothing, 1001 turns
// the number green and plays the banner, and from then on the flag lets only the text change.
void UIWindowInGame::OnChangeEndlessScore() {
  const double score = DataCenter::Instance().CurrentEndlessScore();
  scoreText_->text = FormatNumber(score, "n0");
  if (_HasShowBeyondHighScore || score <= Player().highScore()) return;
  _HasShowBeyondHighScore = true;
  scoreText_->color = kBestScoreColor;
  // A fade still running on the picture would fight the new one over its alpha.
  tween::Kill(newHighScoreImage_);
  TimeManager::Instance().StartCoroutine(PlayNewHighScoreAnimation());
}

// Fades in until 0.5 seconds, stands until 1, fades out until 1.5 and is then switched off. The
// alpha is set to 0 before the object is shown, or the picture would flash up at full strength.
Routine UIWindowInGame::PlayNewHighScoreAnimation() {
  newHighScoreImage_->color = Color(1, 1, 1, 0);
  newHighScore_->SetActive(true);
  tween::Fade(newHighScoreImage_, 1, kHighScoreFadeSeconds).RealTime();
  co_await Seconds(kHighScoreHoldSeconds);
  tween::Fade(newHighScoreImage_, 0, kHighScoreFadeSeconds).RealTime();
  co_await Seconds(kHighScoreFadeSeconds);
  newHighScore_->SetActive(false);
}

// A multiplier of 1 changes nothing and is hidden; 1.5 shows as "x 1.50".
void UIWindowInGame::OnChangeMultiScore() {
  const float multiplier = DataCenter::Instance().MultiScore();
  multiGroup_->SetActive(multiplier > 1);
  multiText_->text = Format("x {0:n2}", multiplier);
}

// A combo of 0 hides the group, 9 reads "x9" and 10 reads "10".
void UIWindowInGame::OnChangeEndlessCombo() {
  const int combo = DataCenter::Instance().CurrentComboNumEndless();
  comboGroup_->SetActive(combo != 0);
  comboText_->text = Format(combo < kLongCombo ? "x{0}" : "{0}", combo);
}

void UIWindowInGame::OnClickComboInfoBtn() { comboInfo_->SetActive(!comboInfo_->activeSelf()); }

void UIWindowInGame::OnGetBox() { chestCollect_->SetActive(true); }

void UIWindowInGame::OnTrickShotComplete() {
  const DataCenter& run = DataCenter::Instance();
  trickShotText_->text = run.TrickShotString();
  trickShotImage_->sprite =
      ResManager::LoadSprite(ResManager::AtlasType::DAILY_REWARD, run.TrickShotImage);
  // Comes last, so that the animation begins with the new text and picture in place.
  trickShotTips_->Restart("EffectTrickShot");
}

// An index without a row in the sheet leaves the display as it was. The player's relic list is
// read at the same index, so the two have to agree.
void UIWindowInGame::OnChangeRelicUnlockValue() {
  const int index = MainCharacter::_this->_indexRelicQuest;
  const auto& relics = GameDesign::Instance()._FileLumora_Relic._SheetRelics;
  if (!relics.Has(index)) return;
  const LocalizedResourcesManager& strings = LocalizedResourcesManager::Instance();
  // Rounded up, so that the text does not say 0 before the goal is met: 100 - 97.4 leaves 2.6 and
  // shows 3.
  const double toGo = std::ceil(relics[index].value - Player()._listRelic.at(index).CurrentValue());
  relicFill_->fillAmount = SaveGame::_this->GetPercentRelicQuest(index);
  relicText_->text = Format(strings.GetRelicQuest(index), toGo, strings.GetCharacterName(index));
}

}  // namespace lumora
