/*
 * Runs a column of relic icons, each a small state machine that fades in, pulses, fades out and
 * then rests as finished. AddEffect makes an icon or restarts a running one, and UpdateEffect
 * steps the column's icons once per call. RelicHudObject has to be ready, as it supplies both the
 * sprite and the rig that is hidden at the end.
 */
#include "collection/relics/relic_effect_items.h"

#include "collection/relics/hud_reli_camera.h"
#include "collection/relics/notice_fade.h"
#include "collection/relics/relic_hud_object.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace lumora {
namespace {

constexpr double kShownSeconds = 2;
constexpr float kItemPulseStep = 0.01f, kItemPulseFloor = 0.5f;

}  // namespace

LUMORA_COMPONENT(RelicEffectItems);
LUMORA_COMPONENT(RelicEffectCoin);
LUMORA_COMPONENT(RelicEffectRight);

void RelicEffectItems::Describe(Fields& f) { f("_alpha", _alpha)("_icon", _icon); }

void RelicEffectItems::Init(SaveGame::Relic::typeRelic type) {
  _type = type;
  _icon->sprite = RelicHudObject::_this->_listRelic().at(int(type))._icon;
  _icon->SetNativeSize();
  _icon->object()->SetActive(true);
  _alpha->alpha = 0;
  falling_ = true;
  _state = State::FadingIn;
  // The two seconds count from here, so they include the fade-in.
  timeWaite = NetTime::Now();
}

void RelicEffectItems::UpdateEffcet() {
  switch (_state) {
    case State::FadingIn:
      if (notice_fade::In(_alpha->alpha)) _state = State::Shown;
      break;
    case State::Shown:
      notice_fade::Pulse(_alpha->alpha, falling_, kItemPulseStep, kItemPulseFloor);
      if ((NetTime::Now() - timeWaite).TotalSeconds() > kShownSeconds) _state = State::FadingOut;
      break;
    case State::FadingOut:
      if (!notice_fade::Out(_alpha->alpha)) break;
      _icon->object()->SetActive(false);
      RelicHudObject::_this->listHudRelic.at(int(_type))->object()->SetActive(false);
      _state = State::Finished;
      break;
    case State::Finished:
      break;
  }
}

void RelicEffectColumn::Describe(Fields& f) { f("_item", _item); }

void RelicEffectColumn::UpdateEffect() {
  for (RelicEffectItems* icon : _listEffect) icon->UpdateEffcet();
}

void RelicEffectCoin::AddEffect(SaveGame::Relic::typeRelic type) {
  const auto found =
      std::ranges::find_if(_listEffect, [type](const auto& icon) { return icon->_type == type; });
  if (found == _listEffect.end()) {
    _listEffect.emplace_back(Instantiate(_item, object()))->Init(type);
  } else if (RelicEffectItems& icon = **found; icon._state == RelicEffectItems::State::Finished) {
    Destroy(icon.object());
    // Once the entry is gone, the next call finds no icon of this type and makes one.
    _listEffect.erase(found);
  } else {
    icon.Init(type);
    // Init sets alpha to 0; putting it back to 1 keeps a running icon from blinking, and the next
    // step goes straight to Shown.
    icon._alpha->alpha = 1;
  }
}

}  // namespace lumora
