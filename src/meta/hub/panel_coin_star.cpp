/*
 * Keeps the currency bar in step with the player's record and DataCenter. Each refresh method
 * reads its present values afresh and takes nothing from the event that calls it. OnEnable runs
 * each of the followed methods once and registers it for its event, and OnDisable drops the
 * registrations.
 */
#include "meta/hub/panel_coin_star.h"

#include "core/data_center.h"
#include "core/event_center.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr double kMillion = 1'000'000;

std::string Balance(double amount) {
  // From a million on, only whole millions show: 12,345,678 becomes 12M, while 999,999 is written
  // out.
  return amount < kMillion ? FormatNumber(amount, "n0") : Format("{0:n0}M", amount / kMillion);
}

void ShowMultiplier(Object& badge, Text& label, float multiplier) {
  // A multiplier of 1 changes nothing, so its badge is hidden.
  badge.SetActive(multiplier > 1);
  label.text = Format("x {0}", multiplier);
}

bool InRun(GAME_MODE mode) {
  // The mode counts only while a game is being played; outside one, this is false for every mode.
  return DataCenter::Instance().IsPlayGame() && DataCenter::Instance().CurrentGameMode() == mode;
}

}  // namespace

LUMORA_SCREEN(PanelCoinStar);

void PanelCoinStar::OnInit() {
  textCoin = At<Text>("Coin/textCoin");
  textStar = At<Text>("Star/textStar");
  coinMulti = At("Coin/baseXCoin");
  starMulti = At("Star/baseXStar");
  textCoinMulti = At<Text>("Coin/baseXCoin/textMulti");
  textStarMulti = At<Text>("Star/baseXStar/textMulti");
  textLuckyCoinNum = At<Text>("LuckyCoinNum/textLuckyCoinNum");
  textHighScoreNum = At<Text>("HighScoreNum/textHighScoreNum");
  goLuckyCoinNum = At("LuckyCoinNum");
  goHighScore = At("HighScoreNum");
}

void PanelCoinStar::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  EventCenter::UnRegisterAll(this);  // The bar is often opened while it is open.
  // Refreshes before registering, because the events report only later changes and the bar must
  // start from the present values.
  const auto follow = [this](EventTypes change, void (PanelCoinStar::*refresh)()) {
    (this->*refresh)();
    EventCenter::Register(change, this, refresh);
  };
  follow(EventTypes::CoinChange, &PanelCoinStar::RefreshCoin);
  follow(EventTypes::StarChange, &PanelCoinStar::RefreshStar);
  follow(EventTypes::CoinMulti, &PanelCoinStar::RefreshCoinMulti);
  follow(EventTypes::StarMulti, &PanelCoinStar::RefreshStarMulti);
  follow(EventTypes::LuckyCoin, &PanelCoinStar::RefreshLuckyCoinNum);
  follow(EventTypes::GameModeChange, &PanelCoinStar::RefreshLuckyCoin);
  follow(EventTypes::PlayingGame, &PanelCoinStar::CheckShowHighScore);
  follow(EventTypes::HighScore, &PanelCoinStar::RefreshHighScore);
}

void PanelCoinStar::OnDisable(const UIParams& params) {
  UIPanel::OnDisable(params);
  EventCenter::UnRegisterAll(this);
}

void PanelCoinStar::RefreshCoin() { textCoin->text = Balance(Player().currentCoin()); }
void PanelCoinStar::RefreshStar() { textStar->text = Balance(Player()._star()); }

void PanelCoinStar::RefreshCoinMulti() {
  ShowMultiplier(*coinMulti, *textCoinMulti, DataCenter::Instance().MultiCoin());
}

void PanelCoinStar::RefreshStarMulti() {
  ShowMultiplier(*starMulti, *textStarMulti, DataCenter::Instance().MultiStar());
}

void PanelCoinStar::RefreshLuckyCoinNum() {
  RefreshLuckyCoin();
  textLuckyCoinNum->text = FormatNumber(Player().RateStarTotalNum(), "n0");
}

void PanelCoinStar::RefreshLuckyCoin() {
  // Shown in the main menu and in level runs, and so hidden during an endless run, where the high
  // score may take over.
  goLuckyCoinNum->SetActive(DataCenter::Instance().IsInMainMenu() || InRun(GAME_MODE::LEVEL_BASE));
}

void PanelCoinStar::CheckShowHighScore() {
  // SegmentManager is asked only when InRun is true, so keep this order: the pointer is not
  // touched outside an endless run.
  goHighScore->SetActive(InRun(GAME_MODE::ENDLESS) && !SegmentManager::_this->_isSpecialEvent);
  // Starting or leaving a game changes whether the lucky coins belong here as well.
  RefreshLuckyCoin();
}

void PanelCoinStar::RefreshHighScore() {
  textHighScoreNum->text = FormatNumber(Player().highScore(), "n0");
}

}  // namespace lumora
