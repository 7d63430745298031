// The pet shop's strip of portraits.
#pragma once

#include "collection/strip_shops/avatar_strip.h"

namespace lumora {

class HudAvatarPet : public AvatarStrip {
 public:
  static inline Ref<HudAvatarPet> Instance;

  void Describe(Fields& f) override;

  // Makes the cells, once: a pet that is listed only later gets none.
  void InitListAvatar();
  void ReloadListAVavatar();
  void ChangeAvatarCharacterChoosing(int indexPet, bool first);
  void ChangeSelect(int oldIndex, int newIndex) { MoveMark(oldIndex, newIndex); }
  // Only notes which cell was tapped.
  void OnClickAvatar();

  Routine MoveToCenter(int index, bool isFirst);
  static float GetTargetPos(int /*index*/) { return -100; }

  Ref<UiRect> _rectAvailable;     // A heading for the owned pets.
  Ref<UiRect> _rectNotAvailable;  // Holds every cell.
  int _currentIndex = 0;
  int countAvailable = 0;  // The pets that were owned when the cells were made.

 private:
  void Awake() override { Instance = this; }
};

}  // namespace lumora
