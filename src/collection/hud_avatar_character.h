// A character's portrait, for any screen that shows one, and the dancer screen's strip of them.
#pragma once

#include <string>

#include "collection/strip_shops/avatar_strip.h"
#include "engine/resources/asset.h"

namespace lumora {

class Sprite;
class SpriteAtlas;

class HudAvatarCharacter : public AvatarStrip {
 public:
  static inline Ref<HudAvatarCharacter> Instance;

  // Needs no strip. Null for a null atlas, or one that lacks the portrait.
  static Asset<Sprite> SetSpriteAvatar(int indexChar, int indexSkin,
                                       const Asset<SpriteAtlas>& atlas);

  void Describe(Fields& f) override;

  // Makes the cells, once: a character that is listed only later gets none.
  void InitListAvatarNew();
  // Least advanced first. ReloadListAvatar then draws the list from its end.
  void SortListAvatar();
  void ReloadListAvatar();
  void ChangeAvatarCharacterChoosing(int indexChar, int skin, bool first);
  void ChangeSelectIndex(int oldIndex, int newIndex) { MoveMark(oldIndex, newIndex); }

  // Whether the character's shards are complete. It cuts a surplus off the record.
  static bool isReadyToUnlock(int index);
  static float getProcessFloat(int index);
  static std::string getProcessStr(int index);

  Routine MoveToCenter(int index, bool isFirst);
  static float GetTargetPos(int /*index*/) { return 0; }
  // Of the bottom left corner.
  static float GetWorldCornersX(const UiRect& rect);

  Ref<UiRect> _rectNotAvaille;  // Holds every cell.

 private:
  void Awake() override { Instance = this; }
  void SortChar();

  std::vector<int> _sortList;  // The characters, owned ones first.
};

}  // namespace lumora
