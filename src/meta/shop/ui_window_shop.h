// The shop: the player's boosts, a free chest each day, stars for videos, and coins for stars.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Text;

class UIWindowShop : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  void OnUpdate() override;

  // The chest, which comes back at local midnight.
  void GetDailyShopBox();
  void SetDailyBoxActive(bool active);
  void RefreshDailyBoxNotify();

  // The star gifts, which come back at midnight UTC.
  void ConfigFreeGift();
  void UpdateStarBonus();
  void SetFreeGiftAvailable();
  void SetFreeGiftUnavailable();
  void GetFreeGift();
  void GrantFreeGift();

  Ref<Text> _timeShiftNum, _coinMagnetNum, _doubleScore, _invincibleNum, _headStartNum;
  Ref<Object> dailyShopBoxNotify;
  Ref<CoolDownButton> _chectInShopDaily;
  Ref<Text> _dailyShopBoxCountDown;
  Ref<CoolDownButton> _freeGiftButton;
  Ref<Text> _freeGiftCount;
  Ref<Object> _freeGiftCollectInfo;
  bool isDailyShopBoxActive = false;
};

}  // namespace lumora
