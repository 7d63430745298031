// The dancer screen's card: one character in one skin, what can be done about it, and its relic.
#pragma once

#include <string>

#include "collection/strip_shops/sliding_card.h"

namespace lumora {

class Button;
class Image;
class Text;

class CharacterShopInterface : public SlidingCard {
 public:
  struct Skin {
    void Describe(Fields& f);

    Ref<Button> _btSkin;
    Ref<Image> _avatar;
  };

  void Describe(Fields& f) override;

  void LoadInfo(int indexChar, int skin, bool loadModel);
  void LoadSkinInfo(int index, int skin);
  void SetRelicInfo(int indexChar);
  // Redraws the line about that character's missing shards.
  void ReloadCharShopInterface(int index);

 private:
  void Awake() override;
  // The record can change behind the card, so the button and the relic are read every frame.
  void Update() override;
  void ShowSkinButtons();
  void ShowOwnedSkin();
  void ShowLockedSkin();
  void ShowStatus(std::string text, float fontSize);
  void ShowAction(bool button, bool chosenMark);
  Color RarityTint(int indexChar) const;

  std::vector<Skin> _listSkin;  // At least as many as any character has.
  Ref<Text> _strName;
  Ref<Button> _btBuy;
  Ref<Text> _strInfoA, _strPurchase, _strPrice;  // On the button, with `_iconPrice`.
  Ref<Image> _iconPrice, _iconChoosing;
  Ref<Text> _strUnlock, _shardDescp;
  Ref<Text> GainPathInfo;  // How a character that is not for sale is won.

  Ref<Image> RelickInfoBG, _nameReli, _iconRelic, _lockRelic, _perRelic;
  Ref<Text> _strRelicHeader;
  Ref<Text> NameTitle;  // The relic's quest.
  Ref<Text> _strQuest;  // Its effect.
  Color ItemBlue{0, 0, 1, 1}, ItemBlack{0, 0, 0, 1};
  Color ItemYellow{1, 0.92157f, 0.015686f, 1}, ItemGreen{0, 1, 0, 1};

  int currentIndex = -1;  // The character; -1 until one is loaded.
  int charID = 0, skinID = 0;
};

}  // namespace lumora
