// The dialog's choice of boosts before an endless run.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {

// Describes a boost by where its data lives: the number owned is in the save record, the on/off
// choice in DataCenter. The same functions can then handle both boosts through member pointers.
struct UIPanelDialog::RunBoost {
  std::string path;
  int SaveGame::DataSaveDetailNew::*owned;
  bool DataCenter::*chosen;
  VideoOffer video;
};

const UIPanelDialog::RunBoost UIPanelDialog::kHeadStart{"SellectRun/HeadStart",
                                                        &SaveGame::DataSaveDetailNew::_numHeadStart,
                                                        &DataCenter::IsHeadStartOn,
                                                        {"解锁物品", "初始加速", 5}};
const UIPanelDialog::RunBoost UIPanelDialog::kDoubleScore{
    "SellectRun/DoubleScore",
    &SaveGame::DataSaveDetailNew::_numDoubleScore,
    &DataCenter::IsDoubleScoreOn,
    {"解锁物品", "双倍得分", 6}};

void UIPanelDialog::PrepareRunBoosts() {
  At("SellectRun")->SetActive(true);
  RefreshBoost(kHeadStart);
  RefreshBoost(kDoubleScore);
}

void UIPanelDialog::RefreshBoost(const RunBoost& boost) {
  const int owned = Player().*boost.owned;
  At(boost.path + "/stick")->SetActive(DataCenter::Instance().*boost.chosen);
  At(boost.path + "/ShowAd")->SetActive(owned <= 0);
  SetText(boost.path + "/number", FormatNumber(owned, "n0"));
  // Runs on each refresh while none is owned, because that is when a tap leads to a video.
  if (owned <= 0) boost.video.ReportButtonShown();
}

void UIPanelDialog::ToggleBoost(const RunBoost& boost) {
  // An owned boost is only switched on or off here; the number goes down later, when a run starts.
  if (Player().*boost.owned > 0) {
    bool& chosen = DataCenter::Instance().*boost.chosen;
    chosen = !chosen;
    return RefreshBoost(boost);
  }
  // The dialog may be gone when the video ends, so it is held by a Ref and tested, while the boost
  // is granted regardless. Capturing `boost` by reference works because both boosts are static
  // constants. A finished video takes the number from 0 to 1 without switching the boost on; that
  // takes another tap.
  boost.video.Accept({.onComplete = [dialog = Ref(this), &boost] {
    ++(Player().*boost.owned);
    ReportManager::Instance().GetItem("解锁物品", "广告获取", 1);
    if (dialog) dialog->RefreshBoost(boost);
  }});
}

void UIPanelDialog::OnClickBtnHeadStart() {
  const bool wasOn = DataCenter::Instance().IsHeadStartOn;
  ToggleBoost(kHeadStart);
  // Comparing before and after matters because a tap with none owned starts a video and leaves the
  // switch as it was. Only a real change from on to off resets the runner's boost.
  if (wasOn && !DataCenter::Instance().IsHeadStartOn) {
    MainCharacter::_this->ResetBoost();
  }
}

void UIPanelDialog::OnClickBtnDoubleScore() { ToggleBoost(kDoubleScore); }

void UIPanelDialog::OnClickBtnRun() {
  Close();
  StartEndlessRun();
}

void UIPanelDialog::StartEndlessRun() {
  GameManagerConrol::Instance->StartGameEndless();
  GameManagerConrol::SpendChosenBoosts();
  UIManager::Instance().OpenWindow(UIWindowType::InGame,
                                   {UIWindowInGame::INGAME_WINDOW_TYPE::ENDLESS});
  // OpenWindow replaces the shown window but does not close panels, so the menu needs a close of
  // its own.
  UIManager::Instance().CloseUIPanel(UIPanelType::Menu);
}

}  // namespace lumora
