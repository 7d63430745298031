// The dialog's offers of one good for a video, or for coins or stars.
#include "core/net_time.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/ui/image.h"
#include "meta/stamina/stamina.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using Promotion = UIPanelDialog::TypePromotion;
using Record = SaveGame::DataSaveDetailNew;
using enum ResManager::AtlasType;

// These amounts are what is really granted and charged, but the player reads the fixed texts in
// kTerms. Change both together: 4800 coins appear there as "+4,800", and their price of 12 stars
// as "12".
constexpr int kStaminaBought = 10;
constexpr int kStaminaPrice = 500;
constexpr int kCoinsForVideo = 2000;
constexpr int kCoinsBought = 4800;
constexpr int kCoinsPriceInStars = 12;
constexpr int kStarsForVideo = 5;
constexpr int kItemsBought = 3;
constexpr int kCoinVideosADay = 5;
constexpr int kStarVideosADay = 4;

struct Goods {
  ResManager::AtlasType atlas;
  const char* picture;  // Null when there is nothing to be had this way.
  const char* caption;
};

// A boost that is used up in a run.
struct Item {
  // Pointers to the record's getter and setter let GrantItems and BuyItems serve every boost
  // without a case for each.
  int (Record::*count)() const;
  void (Record::*setCount)(int);
  int shopRow;
  const char* name;
  const char* costMethod;
};

struct Terms {
  VideoOffer video;
  const char* windowId;
  Goods watched;
  Goods bought;
  const char* shownPrice;
  // Set for the three boosts and absent for stamina, coins and stars. The click handlers tell the
  // two groups apart by it.
  std::optional<Item> item;
};

// In the order of TypePromotion.
const Terms kTerms[] = {
    {{"体力获取", "体力", 12},
     "体力",
     {COMMON, "heartinfinity", "无限体力 5 分钟"},
     {COMMON, "heart1", "体力 +10"},
     "500"},
    {{"解锁物品", "弹窗获得金币", 16},
     "金币",
     {SHOP, "coin2", "金币 +2,000"},
     {SHOP, "coin1", "金币 +4,800"},
     "12"},
    {{"解锁物品", "弹窗获得星星", 15}, "星星", {COMMON, "3star", "星星 +5"}, {}, ""},
    {{"解锁物品", "无敌", 17},
     "道具",
     {PROMOTION, "invincible", "无敌 ×1"},
     {COMMON, "3invincible", "无敌 ×3"},
     "4500",
     Item{&Record::NumInvincible, &Record::SetNumInvincible, 6, "无敌道具", "弹窗购买慢无敌道具"}},
    {{"解锁物品", "慢动作", 11},
     "道具",
     {PROMOTION, "slomo", "慢动作 ×1"},
     {COMMON, "3slomo", "慢动作 ×3"},
     "3000",
     Item{&Record::NumTimeShift, &Record::SetNumTimeShift, 2, "慢动作", "弹窗购买慢动作"}},
    {{"解锁物品", "磁铁", 14},
     "道具",
     {PROMOTION, "coinmagnet", "磁铁 ×1"},
     {COMMON, "3coinmagnet", "磁铁 ×3"},
     "900",
     Item{&Record::NumActiveCoin, &Record::SetNumActiveCoin, 3, "磁铁", "弹窗购买磁铁"}},
};

// The enum value is the row, so Slow, which is 4, takes the fifth entry. A new promotion needs its
// row at the matching place, or this reads past the table.
const Terms& TermsOf(Promotion promotion) { return kTerms[int(promotion)]; }
ReportManager& Reports() { return ReportManager::Instance(); }

// Also starts a new day's count when one is due.
bool VideosUsedUp(Promotion promotion) {
  // Only coins and stars have a daily limit; the other offers can be watched without one.
  if (promotion != Promotion::Coin && promotion != Promotion::Star) return false;
  Record& player = Player();
  const DateTime now = NetTime::NowCurrentTimeZone();
  // The stored time is the midnight that ends the counted day. A check on the 3rd at 15:00 that
  // finds it passed clears both counts and moves it to the 4th at 00:00, so later checks on the
  // 3rd keep counting.
  if (player._ADRewardFreshTime < now) {
    player._ADRewardFreshTime = now.Date().AddDays(1);
    player.ADRewardCoinNum = player.ADRewardStarNum = 0;
  }
  // GrantForVideo raises these counts, so the fifth coin video brings the count to 5 and the next
  // offer of coins finds its video used up.
  return promotion == Promotion::Coin ? player.ADRewardCoinNum >= kCoinVideosADay
                                      : player.ADRewardStarNum >= kStarVideosADay;
}

void GrantItems(const Item& item, int count, std::string_view method) {
  (Player().*item.setCount)((Player().*item.count)() + count);
  Reports().GetItem(item.name, method, count);
}

void GrantForVideo(Promotion promotion) {
  constexpr char kMethod[] = "弹窗广告";
  Record& player = Player();
  // Stamina gets two things: a period without limit, counted from now, and a refill to the cap, so
  // the player is also full when the period ends or is left unused.
  if (promotion == Promotion::Labour) {
    player._fullLabourEndTime =
        NetTime::Now() + TimeSpan::FromMinutes(stamina::kVideoUnlimitedMinutes);
    player.SetLabourNum(stamina::Cap());
    Reports().GetCoins("体力无限", kMethod, 0, player.LabourNum());
  } else if (promotion == Promotion::Coin) {
    player.SetCurrentCoin(player.currentCoin() + kCoinsForVideo);
    ++player.ADRewardCoinNum;
    Reports().GetCoins("金币", kMethod, kCoinsForVideo, player.currentCoin());
  } else if (promotion == Promotion::Star) {
    player.SetStar(player._star() + kStarsForVideo);
    ++player.ADRewardStarNum;
    Reports().GetCoins("星星", kMethod, kStarsForVideo, player._star());
  } else {
    // The kinds left over are the three boosts, whose rows all carry an item. A new kind without
    // one needs its own branch above.
    GrantItems(*TermsOf(promotion).item, 1, kMethod);
  }
}

// These answer false, and change nothing, when the player cannot pay.

bool BuyStamina() {
  if (!ConfigUtil::SpendCoins(kStaminaPrice, "购买体力")) return false;
  Player().SetLabourNum(std::min(Player().LabourNum() + kStaminaBought, stamina::Cap()));
  Reports().GetCoins("体力", "金币购买体力", kStaminaBought, Player().LabourNum());
  return true;
}

bool BuyCoins() {
  constexpr char kMethod[] = "弹窗购买金币";
  Record& player = Player();
  if (!ConfigUtil::SpendStars(kCoinsPriceInStars, kMethod)) return false;
  player.SetCurrentCoin(player.currentCoin() + kCoinsBought);
  Reports().GetCoins("金币", kMethod, kCoinsBought, player.currentCoin());
  return true;
}

bool BuyItems(const Item& item) {
  const auto& row = GameDesign::Instance()._FileLumora_Shop._SheetSingle_Use[item.shopRow];
  // The charge is three times the design table's unit price, while the button shows the fixed
  // shownPrice. For the magnet's "900" to be true, coin_price in row 3 has to be 300.
  if (!ConfigUtil::SpendCoins(kItemsBought * row.coin_price, item.costMethod)) return false;
  GrantItems(item, kItemsBought, fmt::format("弹窗购买{}", item.name));
  return true;
}

}  // namespace

void UIPanelDialog::PrepareOffer(TypePromotion promotion) {
  // Kept for the two buy buttons, which take no argument and look their terms up by it.
  _currentTypePromo = promotion;
  const Terms& terms = TermsOf(promotion);
  const auto show = [this](const std::string& slot, const Goods& goods) {
    // Stars cannot be bought, so their second entry has no picture and its slot is hidden. The
    // slot is switched on again for the other kinds, since the same objects serve every offer.
    At(slot)->SetActive(goods.picture != nullptr);
    if (!goods.picture) return;
    At<Image>(slot + "/Image")->sprite = ResManager::LoadSprite(goods.atlas, goods.picture);
    SetText(slot + "/Caption", goods.caption);
  };
  At("ADOrBuy")->SetActive(true);
  show("ADOrBuy/Item_1", terms.watched);
  show("ADOrBuy/Item_2", terms.bought);
  SetText("ADOrBuy/Item_2/btBuy/Text", terms.shownPrice);
  // Coins are the one good paid for in stars; stamina and boosts cost coins.
  At<Image>("ADOrBuy/Item_2/btBuy/Image")->sprite = ResManager::LoadSprite(
      PROMOTION, promotion == Promotion::Coin ? "star_yellow" : "coin_yellow");

  const bool usedUp = VideosUsedUp(promotion);
  At<CoolDownButton>("ADOrBuy/Item_1/btBuy")->interactable = !usedUp;
  SetText("ADOrBuy/Item_1/btBuy/Text", usedUp ? "广告准备中" : "免费");
  Reports().Window(terms.windowId, config.localDesc, usedUp ? "1" : "0");
  // The video button counts as shown only when it can be used, so a used-up offer is not reported.
  if (!usedUp) terms.video.ReportButtonShown();
}

void UIPanelDialog::OnClickBuyWithAd() {
  // Copied because the dialog may show another offer before the video ends, and the reward has to
  // match what was clicked.
  const Promotion promotion = _currentTypePromo;
  // The two callbacks are separate copies, so the flag lives on the heap where both can reach it.
  // This relies on onComplete running before onClose: a finished magnet video sets the flag,
  // grants one and closes the dialog, and then confirm runs.
  const auto watched = std::make_shared<bool>(false);
  const auto grant = [promotion, watched] {
    *watched = true;
    GrantForVideo(promotion);
    Close();
  };
  const auto answer = [promotion, watched, confirm = config.confirm] {
    // Confirming an item uses one, which a video cut short has not given: the offer stays.
    if (confirm && (*watched || !TermsOf(promotion).item)) confirm();
  };
  TermsOf(promotion).video.Accept({.onComplete = grant, .onClose = answer});
}

// Lacking coins for stamina leads to the coin offer, and lacking stars for coins leads on to the
// star offer, which has only a video. Each failed purchase has to return here, or the code below
// would close the offer just opened and run cancel as if something had been bought.
void UIPanelDialog::OnClickBuyWithCoin() {
  const std::optional<Item>& item = TermsOf(_currentTypePromo).item;
  if (_currentTypePromo == Promotion::Labour && !BuyStamina()) return ShowShortage(Promotion::Coin);
  if (_currentTypePromo == Promotion::Coin && !BuyCoins()) return ShowShortage(Promotion::Star);
  if (item && !BuyItems(*item)) return;
  CloseThen(config.cancel);
}

// The callbacks travel on to the new offer, so whoever opened the first one is still told when the
// player leaves. They have to be copied here because Open replaces `config`.
void UIPanelDialog::ShowShortage(TypePromotion lacking) {
  Open({.title = lacking == Promotion::Coin ? "获取更多金币吧" : "获取更多星星吧",
        .typeDialog = TypeDialog::AdOrBuy,
        .typePromotion = lacking,
        .confirm = config.confirm,
        .cancel = config.cancel,
        .exit = config.exit,
        .localDesc = config.localDesc});
}

}  // namespace lumora
