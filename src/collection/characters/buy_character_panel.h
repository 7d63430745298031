// The panel in which a character's shards are completed and compounded. It is opened with the
// character's index.
#pragma once

#include <array>

#include "core/ui/ui_window.h"
#include "data/save/save_game.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;

class BuyCharacterPanel : public UIPanel {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  // The values index _ArrayBuyShardComponent and follow the order of the template's ways. A new
  // way goes before kWayCount, which sizes the array.
  enum Way { kVideo, kSome, kAll, kWayCount };

  // The controls of one way. OnInit fills it by position, so reordering the fields means
  // reordering that list too.
  struct BuyShardComponent {
    Ref<Object> _Obj;
    Ref<CoolDownButton> _DoBtn, _MinusBtn, _AddBtn;
    Ref<Text> _CoinNum, _CoinBaseNum, _CoinNowNum, _ShardNumText;
  };

  // A reference into the player's record, so writing through it changes the save data.
  SaveGame::CharacterShop& Character() const;
  int LeftCanBuyNum() const;
  int DiscountedPrice() const;

  void RegisterEventListener();
  void UnRegisterEventListener();
  void RefreshShow();
  void OnClickAddBtn(Way way);
  void OnClickMinusBtn(Way way);
  void OnClickDoBtn(Way way);
  void WatchVideo();
  void BuyShards(int count, int cost);
  void OnClickCompoundBtn();
  void OnClickExitBtn();

  Ref<Text> _CharacterNameText, _ShardProgressText;
  Ref<Image> _CharacterIconImage, _ShardProgressImage;
  Ref<CoolDownButton> _ExitBtn, _CompoundBtn;
  std::array<BuyShardComponent, kWayCount> _ArrayBuyShardComponent;
  int _CharacterId = 0;
  // The number chosen for kSome; back to 1 on each valid opening and after each purchase.
  int _CoinBuyNum = 1;
  int _AllShardNum = 0;
  // Coins for one shard, before the discount.
  int _PreShardCost = 0;
};

}  // namespace lumora
