/*
 * Runs the shop window, with its stock of boosts, daily chest, star gifts and coin packs. OnInit
 * finds the widgets and binds the buttons; OnEnable refreshes stock, chest and gifts from the
 * player's record, which holds the due times and the gift count. The chest runs on local time and
 * is watched by OnUpdate, while the gifts run on NetTime::Now and are checked only on opening and
 * after a video. Rewards go to the player through OpenBox.
 */
#include "meta/shop/ui_window_shop.h"

#include "core/net_time.h"
#include "core/time_util.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_util.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "meta/rewards/open_box.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

constexpr int kGiftsPerDay = 4;
constexpr int kGiftStars = 5;
constexpr char kGiftName[] = "商店星星宝箱";
const VideoOffer kGiftOffer{"多倍奖励", kGiftName, 24};
constexpr int kChestDoublingScene = 9;

struct CoinPack {
  const char* object;
  int stars;
  int coins;
};
// Bigger packs give more coins for a star: 4800 / 12 = 400, 12000 / 24 = 500 and 21600 / 36 = 600.
constexpr CoinPack kCoinPacks[] = {
    {"Coin pack", 12, 4800}, {"Coin pack (1)", 24, 12000}, {"Coin pack (2)", 36, 21600}};

void BuyCoinPack(const CoinPack& pack) {
  constexpr char kMethod[] = "商店购买金币";
  auto& player = Player();
  // A failed payment ends the purchase here, before anything is reported or given.
  if (!ConfigUtil::SpendStars(pack.stars, kMethod)) {
    return UIPanelDialog::Open({.title = "获取更多星星吧",
                                .typeDialog = UIPanelDialog::TypeDialog::AdOrBuy,
                                .typePromotion = UIPanelDialog::TypePromotion::Star,
                                .isAllowBuy = true,
                                .localDesc = "商店购买"});
  }
  ReportManager& report = ReportManager::Instance();
  // Reported before the reveal is asked for, so the pack is added by hand: a balance of 1000 goes
  // out as 5800 for the smallest pack.
  report.GetCoins("金币", kMethod, pack.coins, int(player.currentCoin() + pack.coins));
  report.ShopTrade("金币", fmt::format("{}金币", pack.coins), pack.coins, "星星", pack.stars);
  OpenBox::GetReward({.type = TypeReward::_Coin,
                      .value = pack.coins,
                      .isCloseAllDouble = true,
                      .getWay = "商店购买"});
}

}  // namespace

LUMORA_SCREEN(UIWindowShop);

void UIWindowShop::OnInit() {
  const Ref<Object> content = At("Scroll View/Viewport/Content");
  const auto stock = [&](const char* boost) {
    return content->At<Text>(fmt::format("PropView/{}/ItemsLayout/_strValue", boost));
  };
  _timeShiftNum = stock("TimeShiftInfo");
  _coinMagnetNum = stock("Coinmagnet");
  _doubleScore = stock("DoubleScore");
  _invincibleNum = stock("Invincible");
  _headStartNum = stock("HeadStart");

  dailyShopBoxNotify = content->At("ShopOpenChest/Notify");
  _dailyShopBoxCountDown = content->At<Text>("ShopOpenChest/ChestText");
  _chectInShopDaily = content->At<CoolDownButton>("ShopOpenChest");
  _chectInShopDaily->onClick.Add(this, &UIWindowShop::GetDailyShopBox);

  _freeGiftCount = content->At<Text>("FreeGift/Count");
  _freeGiftCollectInfo = content->At("FreeGift/bottomInfo");
  _freeGiftButton = content->At<CoolDownButton>("FreeGift");
  _freeGiftButton->onClick.Add(this, &UIWindowShop::GetFreeGift);

  for (const CoinPack& pack : kCoinPacks) {
    const Ref<Object> board = content->At(fmt::format("Coin pack group/{}/board", pack.object));
    board->At<Text>("Amount")->text = FormatNumber(pack.coins, "n0");
    board->At<Text>("Price/Text")->text = std::to_string(pack.stars);
    // The captured reference outlives the loop because it points into the static kCoinPacks array.
    board->At<CoolDownButton>("")->onClick.Add(this, [&pack] { BuyCoinPack(pack); });
  }
}

void UIWindowShop::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  const auto& player = Player();
  SetDailyBoxActive(
      TimeUtil::IsNextDayDue(player.DailyShopBoxOpenTime, NetTime::NowCurrentTimeZone()));
  ConfigFreeGift();
  _timeShiftNum->text = std::to_string(player.NumTimeShift());
  _coinMagnetNum->text = std::to_string(player.NumActiveCoin());
  _doubleScore->text = std::to_string(player._numDoubleScore);
  _invincibleNum->text = std::to_string(player.NumInvincible());
  _headStartNum->text = std::to_string(player._numHeadStart);
}

void UIWindowShop::OnUpdate() {
  if (isDailyShopBoxActive) return;
  // The due time was stored in local time, so local time is taken off it; NetTime::Now would shift
  // the wait by the zone's offset. For a chest taken at 21:30:00 the countdown starts at 02:30:00.
  const TimeSpan wait = Player().DailyShopBoxOpenTime - NetTime::NowCurrentTimeZone();
  if (wait <= TimeSpan()) return SetDailyBoxActive(true);
  _dailyShopBoxCountDown->text =
      fmt::format("{:02}:{:02}:{:02}", wait.hours(), wait.minutes(), wait.seconds());
}

void UIWindowShop::GetDailyShopBox() {
  // The new due time must be stored before the next update, or OnUpdate would find the old one
  // past and switch the chest on again.
  Player().DailyShopBoxOpenTime = TimeUtil::GetNextDay(NetTime::NowCurrentTimeZone());
  ReportManager::Instance().boxType = "商店宝箱翻倍";
  ReportManager::Instance().boxRitScene = kChestDoublingScene;
  OpenBox::GetRewardChest("商店宝箱");
  SetDailyBoxActive(false);
}

void UIWindowShop::SetDailyBoxActive(bool active) {
  isDailyShopBoxActive = active;
  _chectInShopDaily->interactable = active;
  // While the chest is away, OnUpdate writes the countdown into this same text.
  if (active) _dailyShopBoxCountDown->text = "每日免费宝箱";
  RefreshDailyBoxNotify();
}

void UIWindowShop::RefreshDailyBoxNotify() { dailyShopBoxNotify->SetActive(isDailyShopBoxActive); }

void UIWindowShop::ConfigFreeGift() {
  const DateTime now = NetTime::Now();
  // A due refill comes first and sets the count afresh, so gifts do not pile up: with one left
  // from the day before, the count becomes 4, not 5. After a refill at 15:00 the next one falls
  // due at 00:00.
  if (TimeUtil::IsNextDayDue(Player().FreeGiftNextUpdate, now)) {
    UpdateStarBonus();
    Player().FreeGiftNextUpdate = now.Date().AddDays(1);
  } else if (Player().FreeGiftCount > 0) {
    SetFreeGiftAvailable();
  } else {
    SetFreeGiftUnavailable();
  }
}

void UIWindowShop::UpdateStarBonus() {
  Player().FreeGiftCount = kGiftsPerDay;
  SetFreeGiftAvailable();
}

void UIWindowShop::SetFreeGiftAvailable() {
  Player().SetNotifyFreeGift(true);
  _freeGiftCount->text = fmt::format("今日可领取次数：{}", Player().FreeGiftCount);
  _freeGiftButton->interactable = true;
  _freeGiftCollectInfo->SetActive(true);
  ReportManager::Instance().AdButtonShow("解锁物品", kGiftName);
}

void UIWindowShop::SetFreeGiftUnavailable() {
  Player().SetNotifyFreeGift(false);
  _freeGiftCount->text = "今日已领完";
  _freeGiftButton->interactable = false;
  _freeGiftCollectInfo->SetActive(false);
}

void UIWindowShop::GetFreeGift() {
  kGiftOffer.Accept({.onComplete = [this] {
    // The last gift may have gone since the tap.
    if (Player().FreeGiftCount > 0) GrantFreeGift();
    // This runs whether or not a gift was granted, so the button and text match the count. A
    // refill that fell due during the video comes after the gift was taken off the old count.
    ConfigFreeGift();
  }});
}

// The caller must have checked that a gift is left, as the count is lowered without a check. The
// gift also counts as an opened chest for the daily quests.
void UIWindowShop::GrantFreeGift() {
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Open_Chest);
  --Player().FreeGiftCount;
  OpenBox::GetReward({.type = TypeReward::_Star, .value = kGiftStars, .getWay = kGiftName});
  // This counts on the stars not being in the record yet, since it adds them to the balance: 20
  // stars go out as 25.
  ReportManager::Instance().GetCoins("星星", kGiftName, kGiftStars,
                                     int(Player()._star() + kGiftStars));
}

}  // namespace lumora
