/*
 * Exposes the banners' fields, and fills the mode banner with its text and pictures.
 */
#include "screens/banners/effect_instant.h"

#include "data/design/game_design.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(EffectUnlock);
LUMORA_COMPONENT(EffectUnlockMap);
LUMORA_COMPONENT(EffectUnlockRelic);
LUMORA_COMPONENT(EffectUnlockMode);

void EffectInstant::Describe(Fields& f) { f("_txtUnlock", _txtUnlock); }

void EffectUnlockRelic::Describe(Fields& f) {
  EffectInstant::Describe(f);
  f("_imgUnlock", _imgUnlock);
}

void EffectUnlockMode::Describe(Fields& f) {
  EffectInstant::Describe(f);
  f("_mode", _mode)("_icon", _icon)("_spriteMode", _spriteMode)("_spriteIcon", _spriteIcon);
}

// Modes other than Hard and Insane keep the sprites already set; the text is the same for every
// mode.
void EffectUnlockMode::Init(SaveGame::TypeDifficult mode) {
  using enum SaveGame::TypeDifficult;
  if (mode == Hard || mode == Insane) {
    // The comparison serves as the index: 0 for Hard, 1 for Insane.
    _mode->sprite = _spriteMode[mode == Insane];
    _icon->sprite = _spriteIcon[mode == Insane];
  }
  _txtUnlock->text = GameDesign::Instance()._FileLumora_Overall._SheetMars_Area[0].Notify;
  _mode->SetNativeSize();
  _icon->SetNativeSize();
}

}  // namespace lumora
