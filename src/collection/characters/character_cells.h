// The cells of the dancer tab's lists, and the pictures that they share with the rest of the tab.
#pragma once

#include "collection/list_cell.h"

namespace lumora {

enum class EffectType { Effect, Trace };

bool HasSkin(int character, int skin);
bool IsSkinOwned(int character, int skin);
// Wearing none (-1) is always unlocked.
bool IsEffectUnlocked(EffectType type, int index);

// Both are grey while the thing is not owned.
void ShowPortrait(Image& image, int character, int skin);
void ShowEffectIcon(Image& image, EffectType type, int index);

struct CharacterItem : ListCell {
  CharacterItem(Ref<Object> parent, int index, Callback btnCallBack);
  void RefreshIcon() const { ShowPortrait(*icon, index, 0); }
};

struct EffectItem : ListCell {
  EffectItem(Ref<Object> parent, int index, EffectType effectType, Callback btnCallBack);
  void RefreshIcon() const { ShowEffectIcon(*icon, effectType, index); }

  EffectType effectType;
};

}  // namespace lumora
