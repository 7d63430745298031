// A character shop that is a scene behaviour rather than a window: a strip of portraits under the
// card of the one that is picked. The game shows the character window instead.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class Button;
class CanvasGroup;
class CharacterShopInterface;
class HudAvatarCharacter;
class IDragDetect;
class Sprite;
class SpriteAtlas;
class UiRect;

class HudDancer : public Behaviour {
 public:
  enum class DirecMove { Left_To_Right, Right_To_Left };
  struct ListSprite {
    std::vector<Asset<Sprite>> _sprite;  // One for each skin.
  };

  static inline Ref<HudDancer> Instance;

  void Describe(Fields& f) override;

  // Builds the screen at the first call, and turns it to the character in play at every call.
  void InitIn();

  void OnClickAvatar();
  void OnClickButtonSkin(int skin);
  void OnClickButtonBuy();
  void OnClickButtonDancer();
  void OnClickButtonCollect();
  void OnClickButtonPurchasingShard() {}
  void OnValueChange(Vec2) {}
  void ResetDrag() {}

  void UnlockCharacterNow();
  void ReLoadCharacter(int index, int slot);
  void ReloadCurrentCharacter() { ReLoadCharacter(GetIndexCharByShop(), _skinChoose); }
  void SetStatusRelicModel(bool status);

  Asset<Sprite> SetSpriteAvatar(int indexChar, int indexSkin) const;
  Asset<Sprite> GetSpriteAvatar(std::string_view name) const;
  // Null when that look has no background.
  Asset<Sprite> LoadCharacterBG(int indexChar, int skin) const;

  // From a position in the strip to a character, and back; -1 when there is no such cell.
  int GetIndexCharByShop(int indexShop) const;
  int GetIndexCharByShop() const { return GetIndexCharByShop(_currentIndex); }
  int GetIndexCharByDes(int indexDes) const;

  Routine PlayIn(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc);
  Routine PlayOut(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc);

  Ref<HudAvatarCharacter> _avatarPanel;
  double _price = 0;  // Of the last locked skin that a card showed, in stars.
  Asset<Sprite> _iconStar, _iconCoin;

 private:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void LoadSpriteBG();
  void InitShop();
  void ChangeCharacterAndSkin(int indexChar, int skin, bool isFirst);
  void OfferSkin(int character, int skin);
  void BuySkin(int character, int skin);
  void OfferShards(int character);

  // Changing the card and the model: hud_dancer_swap.cpp.
  void InitNewChar(int indexChar);
  void InitNewCharWithTagChange(int indexChar);
  Routine DestoryOldChar();
  void DestroyOldCharacterWithTagChange();
  Routine AddCharacter(int indexChar, int skin);
  Routine AddCharacterWithTagChange(int indexChar, int skin);
  void CoverModels(float seconds);
  void ShowRelicOf(int indexChar);

  Ref<CharacterShopInterface> _item;
  std::vector<Ref<CharacterShopInterface>> _listCharacter;  // `_item` and its copy.
  Ref<CanvasGroup> _loading, _modelChar, _modelRelic;
  Ref<Button> _stripButton;
  Ref<IDragDetect> _dragDetect;
  Asset<SpriteAtlas> listSprite;
  std::vector<ListSprite> _listSpriteCharAvatar;
  std::vector<Asset<Sprite>> characterBGSprites;  // Each named like a character's model.
  std::map<std::string, Asset<Sprite>> _dictCharacterBGSprites;

  int _currentIndex = -1;  // A position in the strip.
  int _skinChoose = 0;
  bool isInited = false;
  bool _isPlayEffect = false;    // A card is moving: the buttons wait.
  bool _isChangeAvatar = false;  // The new model is not yet shown: the strip waits.
};

}  // namespace lumora
