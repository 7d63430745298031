// A pet's portrait, for any screen that shows one, and a pet shop that is a scene behaviour rather
// than a window: a strip of portraits under a card. The game shows the character window instead.
#pragma once

#include <vector>

#include "core/ui/widgets/base_hud_screen.h"
#include "engine/resources/asset.h"

namespace lumora {

class Button;
class CanvasGroup;
class HudAvatarPet;
class PetInterface;
class Sprite;
class SpriteAtlas;
class Text;
class UiRect;

class HudPetShop : public BaseHUDScreen {
 public:
  enum class DirecMove { Left_To_Right, Right_To_Left };
  struct ListSprite {
    std::vector<Asset<Sprite>> _sprite;  // A pet has one look.
  };

  static inline Ref<HudPetShop> Instance;

  // Needs no shop. Null for a null atlas, or one that lacks the portrait.
  static Asset<Sprite> SetSpriteAvatar(int indexPet, const Asset<SpriteAtlas>& list);

  void Describe(Fields& f) override;

  // Builds the screen at the first call, and at every call turns it to the equipped pet, or else
  // to the first one. It equips nothing.
  void InitIn() override;
  void OnClickAvatar();
  // Summons the pet on show, or calls it back.
  void OnClickButtonBuy();
  void ReLoadPet(int index, int slot);
  void ChangePet(int indexPet, bool isFirst);

  Asset<Sprite> SetSpriteAvatar(int indexChar, int indexSkin) const;
  // The pet at a position of the strip; -1 when there is no such cell.
  int GetIndexPetByShop(int indexShop) const;
  int GetIndexPetByShop() const { return GetIndexPetByShop(_currentIndex); }
  // The position of a pet; 0 when it has no cell.
  int GetIndexPetByDes(int indexDes) const;

  Routine PlayIn(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc);
  Routine PlayOut(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc);

  Ref<HudAvatarPet> _avatarPanel;
  Ref<Button> _buyPet;
  Ref<Text> _strPrice;  // The button's label.
  Asset<Sprite> _skillCoin, _skillStar, _skillLure;

 private:
  void Awake() override;
  void OnDisable() override;
  void LoadSpriteBG();
  void InitShop();
  void InitNewPet(int index);
  Routine DestoryOldChar();
  Routine AddCharacter(int index);

  Ref<PetInterface> _item;
  std::vector<Ref<PetInterface>> _listPet;  // `_item` and its copy.
  Ref<Button> _stripButton;
  Asset<SpriteAtlas> listSprite;
  std::vector<ListSprite> _listSpritePetAvatar;

  int _currentIndex = 0;  // A position in the strip.
  bool isInited = false;
  bool _isPlayEffect = false;    // A card is moving: the button waits.
  bool _isChangeAvatar = false;  // The new card has not arrived: the strip waits.
};

}  // namespace lumora
