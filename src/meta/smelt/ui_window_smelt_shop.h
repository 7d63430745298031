// The smelt shop: turns materials and coins into keys, boosts, characters and pets.
#pragma once

#include <array>
#include <string_view>

#include "core/ui/ui_window.h"
#include "meta/rewards/reward_param.h"

namespace lumora {

class BtnItemsInfo;
class CoolDownButton;
class Image;
class Text;

class UIWindowSmeltShop : public UIWindow {
 public:
  static constexpr int itemsTotalNum = 6;

  void OnInit() override;
  void OnEnable(const UIParams& params) override;

  // Pays a recipe and gives 0, or else pays nothing and gives the first thing that is short: 1 to 3
  // for an ingredient, 4 for coins. An id that is no material stands for no ingredient.
  static int CheckItemsNum(int itemFirst, int itemFirNum, int itemSec, int itemSecNum, int itemThr,
                           int itemThrNum, int coinCost);
  static int GetItemsNumHave(int id);
  static std::string_view GetPropName(TypeReward type);
  static void LogInfo() {}

 private:
  // Three ingredients, then the cost in coins.
  using Recipe = std::array<Ref<BtnItemsInfo>, 4>;
  enum TabId { kProp, kChar, kPets, kTabCount };
  struct Tab {
    Ref<Object> panel;
    Ref<Image> image;
    Asset<Sprite> white, grey;
  };

  void FindAllObjects();
  Recipe BindRecipe(std::string_view panel, std::string_view name,
                    void (UIWindowSmeltShop::*onBuy)());
  void LoadSprites();
  void InitValue();
  void InitText();
  void InitNumText();
  void ShowRecipe(const Recipe& recipe);
  void ShowKeysComplete();
  void ShowTab(TabId shown);

  // Pays and counts a recipe, or else tells the player what is short.
  bool Smelt(const Recipe& recipe);
  static void PaySmeltPrice(const std::array<int, itemsTotalNum>& materials, int CoinNum);
  static void PopLockInfo(int LockType);
  static void CheckSmeltQuest();

  void OnKeyBtnClick();
  void OnPropBtnClick();
  void OnCommonBtnClick();
  void OnRareBtnClick();
  void OnCharBtnClick();
  void OnPetsBtnClick();

  Recipe _keyBtnInfo, _propBtnInfo, _commonBtnInfo, _rareBtnInfo, _charBtnInfo, _petsBtnInfo;
  int _keyTurnId = -1;  // The key recipe's row, counted from 1.
  int _keyCount = 0;
  std::array<Asset<Sprite>, itemsTotalNum> _itemsPic;
  std::array<Ref<Text>, itemsTotalNum> stockTexts_;
  std::array<Tab, kTabCount> tabs_;
};

}  // namespace lumora
