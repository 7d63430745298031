// The notice banners that EffectInstantGame slides onto the screen.
#pragma once

#include <array>

#include "data/save/save_game.h"
#include "engine/resources/asset.h"

namespace lumora {

class Image;
class Sprite;
class Text;

// Its object carries a UiRect and a CanvasGroup.
class EffectInstant : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Ref<Text> _txtUnlock;
  RoutineHandle showing;  // The keeper's routine that moves it.
};

class EffectUnlock : public EffectInstant {};

class EffectUnlockMap : public EffectInstant {};

class EffectUnlockRelic : public EffectInstant {
 public:
  void Describe(Fields& f) override;

  Ref<Image> _imgUnlock;
};

// Announces a harder endless mode. It stands apart from the keeper.
class EffectUnlockMode : public EffectInstant {
 public:
  void Describe(Fields& f) override;
  void Init(SaveGame::TypeDifficult mode);

  Ref<Image> _mode, _icon;
  std::array<Asset<Sprite>, 2> _spriteMode, _spriteIcon;  // Hard, insane.
};

}  // namespace lumora
