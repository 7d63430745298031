/*
 * Settles an endless run when the window opens: it opens the chest if one was won, moves the daily
 * quests on, and shows the score and the pickups. The run's totals come from DataCenter and the
 * best score from the save. The buttons are bound on enable and unbound on disable, so showing the
 * window again does not make one tap act twice.
 */
#include "screens/results/ui_window_endless_result.h"

#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/open_box.h"
#include "screens/run_reports.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using Quest = SaveGame::QuestNew;

constexpr int kChestDoublingScene = 7;

double Score() { return DataCenter::Instance().CurrentEndlessScore(); }

Asset<Sprite> CommonSprite(std::string_view name) {
  return ResManager::LoadSprite(ResManager::AtlasType::COMMON, name);
}

}  // namespace

LUMORA_SCREEN(UIWindowEndlessResult);

void UIWindowEndlessResult::OnInit() {
  _ScoreImage = At<Image>("TopHud/Score_Image_Center");
  _ScoreText = At<Text>("TopHud/Score_Text");
  _HistoryScoreText = At<Text>("TopHud/History_Score_Text");
  _GotoMainMenuButton = At<CoolDownButton>("ButtonBackMainMenu");
  _TryAgainButton = At<CoolDownButton>("PanelButton/Restart");
  materialGroup_ = At("TopHud/Award_Info_Layout/Award_Item");
  for (size_t i = 0; i < _ArrayAwardItem.size(); ++i) {
    // The slots are numbered from 1 in the scene, so index 0 is Award_Item_01.
    const Ref<Object> slot = materialGroup_->At(Format("Award_Item_layout/Award_Item_0{0}", i + 1));
    _ArrayAwardItem[i] = {slot->At<Text>("Item_Num"), slot->At<Image>("Item_Icon"), slot};
  }
  coinGroup_ = At("TopHud/Award_Info_Layout/Award_coin");
  _CoinNumText = coinGroup_->At<Text>("Item_Num");
}

void UIWindowEndlessResult::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  GameManagerConrol::Instance->ActualDie();
  if (DataCenter::Instance().EndlessHasGetBox()) {
    // The report manager is shared, so the labels for this chest are set before it is opened.
    ReportManager::Instance().boxType = "无尽宝箱翻倍";
    ReportManager::Instance().boxRitScene = kChestDoublingScene;
    OpenBox::GetRewardChest("无尽宝箱");
  }
  CheckDailyTaskSingleGameScore();
  CheckDailyTaskTotalScoreOneDay();
  ShowScore();
  // ShowScore has run by now, so a new best is already in the save.
  ReportEndlessEnd("uncompleted");
  RefreshAwardItem();
  _GotoMainMenuButton->onClick.Add(this, &UIWindowEndlessResult::OnClickGotoMainMenu);
  _TryAgainButton->onClick.Add(this, &UIWindowEndlessResult::OnClickTryAgain);
}

void UIWindowEndlessResult::OnDisable(const UIParams& params) {
  UIWindow::OnDisable(params);
  _GotoMainMenuButton->onClick.RemoveAll(this);
  _TryAgainButton->onClick.RemoveAll(this);
}

void UIWindowEndlessResult::ShowScore() {
  _ScoreText->text = FormatNumber(Score(), "n0");
  // The old best is shown even when this run beats it, because the save changes last. With a best
  // of 900 and a score of 950, the text reads 900, the sprite is highscore and 950 is saved. An
  // equal score is not a new best.
  _HistoryScoreText->text = FormatNumber(Player().highScore(), "n0");
  const bool best = Score() > Player().highScore();
  _ScoreImage->sprite = CommonSprite(best ? "highscore" : "score");
  if (best) Player().SetHighScore(Score());
}

void UIWindowEndlessResult::CheckDailyTaskSingleGameScore() {
  ReachDailyQuests(Quest::QuestTypeNew::_Single_Game_Score, int(Score()));
}

void UIWindowEndlessResult::CheckDailyTaskTotalScoreOneDay() {
  AdvanceDailyQuests(Quest::QuestTypeNew::_Total_Score, int(Score()));
}

void UIWindowEndlessResult::RefreshAwardItem() {
  const DataCenter& run = DataCenter::Instance();
  coinGroup_->SetActive(run.EndlessCurrentCoin() > 0);
  _CoinNumText->text = std::to_string(int(run.EndlessCurrentCoin()));

  // Kinds that were picked up are packed into the first slots. Counts of 0, 3, 0, 2 put kind 1 in
  // slot 0 and kind 3 in slot 1.
  size_t filled = 0;
  for (size_t kind = 0; kind < run.ArrayCurrentEndlessItem.size(); ++kind) {
    const int count = run.ArrayCurrentEndlessItem[kind];
    if (count <= 0) continue;
    const AwardItem& slot = _ArrayAwardItem[filled++];
    slot.num->text = std::to_string(count);
    // The sprite is looked up by kind, not by slot, so MaterialItemSprite must keep the order of
    // the run's counts.
    slot.icon->sprite = CommonSprite(ConfigConst::MaterialItemSprite[kind]);
  }
  // Goes over all the slots, so those left on by an earlier run are hidden too.
  for (size_t i = 0; i < _ArrayAwardItem.size(); ++i) _ArrayAwardItem[i].obj->SetActive(i < filled);
  materialGroup_->SetActive(filled > 0);
}

void UIWindowEndlessResult::OnClickGotoMainMenu() {
  UIManager::Instance().OpenWindow(UIWindowType::Main);
  UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
}

// No run starts here; the tap only opens the dialog of type Sellect_Run.
void UIWindowEndlessResult::OnClickTryAgain() {
  UIPanelDialog::DialogConfig config;
  config.title = "助跑道具选择";
  config.typeDialog = UIPanelDialog::TypeDialog::Sellect_Run;
  UIPanelDialog::Open(config);
}

}  // namespace lumora
