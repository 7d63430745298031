// The one pop-up for every question, notice and small offer:
//
//   UIPanelDialog::Open({.title = "金币不足",
//                        .typeDialog = UIPanelDialog::TypeDialog::AdOrBuy,
//                        .typePromotion = UIPanelDialog::TypePromotion::Coin});
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/ui_window.h"
#include "engine/tween/tween.h"
#include "meta/rewards/type_reward.h"

namespace lumora {

class UIPanelDialog : public UIPanel {
 public:
  enum class TypeDialog {
    Normal,
    Ratting,
    Ask_Push_Notify,
    Sellect_Run,
    ShardCharacter,
    AdOrBuy,
    Reward,
    SkipRoad,
  };
  enum class TypePromotion { Labour, Coin, Star, Invincible, Slow, CoinMagnet };
  enum class RewardType {
    Coin,
    Star,
    Char,
    Pet,
    Invincible,
    Slow,
    CoinMagnet,
    HeadStart,
    DoubleScore,
    _Effect,
    _Track,
  };

  struct DialogConfig {
    std::string title;
    std::string body;
    TypeDialog typeDialog = TypeDialog::Normal;
    std::optional<TypePromotion> typePromotion;  // Coins, if absent.
    std::optional<TypeReward> typeReward;        // Coins, if absent.
    std::optional<int> charIndex;
    std::function<void()> confirm;  // After yes, a claim, a shard purchase or a video.
    std::function<void()> cancel;   // After an offer is bought, and on leaving a SkipRoad dialog.
    std::function<void()> exit;     // When the player leaves.
    bool isAllowBuy = false;
    bool isActiveBtnNo = false;
    std::string localDesc;  // Where it was opened from, for analytics.
  };

  // Replaces whatever the dialog shows.
  static void Open(DialogConfig config);
  static void Offer(std::string title, TypePromotion promotion, std::string localDesc = "");
  // A plain message. If it displaces another dialog, dismissing it leaves that one as its own exit
  // button would have, so that whoever waits for an answer gets one.
  static void Notice(std::string title, std::string body);
  // With the boosts that have been switched on.
  static void StartEndlessRun();

  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  void Bind(std::string_view path, void (UIPanelDialog::*handler)());
  void SetText(std::string_view path, std::string text) const;
  void PrepareArea();
  std::function<void()> LeavePath() const;
  static void Close();
  static void CloseThen(std::function<void()> action);

  void Exit() { CloseThen(LeavePath()); }
  void Confirm() { CloseThen(config.confirm); }
  void OnClickYes();
  void OnConfirmPushNotify();
  void GotoAppStoreRate();
  void PrepareReward(TypeReward type);
  void OnClickClameReward();
  void OnClickADSkipRoad();

  // A good for a video, or for coins or stars.
  void PrepareOffer(TypePromotion promotion);
  void OnClickBuyWithAd();
  void OnClickBuyWithCoin();
  void ShowShortage(TypePromotion lacking);

  // A character's missing shards.
  void PrepareShards();
  void RefreshShards();
  int MissingShards() const;
  bool PayForShards();
  void OnClickBtnMinus();
  void OnClickBtnAdd();
  void OnClickBuyShard();
  void OnClickBuyAllShard();

  // The boosts to start an endless run with.
  struct RunBoost;
  static const RunBoost kHeadStart, kDoubleScore;
  void PrepareRunBoosts();
  void RefreshBoost(const RunBoost& boost);
  void ToggleBoost(const RunBoost& boost);
  void OnClickBtnHeadStart();
  void OnClickBtnDoubleScore();
  void OnClickBtnRun();

  DialogConfig config;
  int charIndex = 0;
  int _numShard = 1;
  TypePromotion _currentTypePromo = TypePromotion::Coin;
  Tween exitButtonFade_;
};

}  // namespace lumora
