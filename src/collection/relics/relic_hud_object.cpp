/*
 * Builds one rig per relic and reuses the first of them for the single preview.
 */
#include "collection/relics/relic_hud_object.h"

#include "collection/relics/hud_reli_camera.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace lumora {
namespace {

const Vec3 kRigPosition{-500, 0, 0};

}  // namespace

LUMORA_COMPONENT(RelicHudObject);

void RelicHudObject::Describe(Fields& f) {
  f("_relic", _relic)("_materialGray", _materialGray)("relicParamsAsset", relicParamsAsset);
}

void RelicHudObject::Init() {
  // The asset is tested first, so a call without it leaves _isInit false and a later one can still
  // build.
  if (!relicParamsAsset || std::exchange(_isInit, true)) return;
  for (int i = 0; i < std::ssize(_listRelic()); ++i) {
    const Ref<HudReliCamera> rig = Instantiate(_relic, kRigPosition, Quat(), object());
    rig->InitRelicHud(i, false);
    rig->object()->SetActive(false);
    listHudRelic.push_back(rig);
  }
}

void RelicHudObject::InitRelicHudCharacterShop(int index) {
  SetOffAllTexture();
  HudReliCamera& rig = *listHudRelic.at(0);
  // SetOffAllTexture has just set _index to -1, so this stops only a request for -1.
  if (index == rig._index) return;
  rig.InitRelicHud(index, true);
  // InitRelicHud aimed the camera at the relic's own texture; the single preview is read from the
  // first one's.
  rig._camera->target = _listRelic().front()._texture;
  rig.StarEffecct();
}

void RelicHudObject::SetOffAllTexture() {
  for (HudReliCamera* rig : listHudRelic) {
    rig->object()->SetActive(false);
    rig->_index = -1;
  }
}

void RelicHudObject::SetOnAllTexture() {
  for (int i = 0; i < std::ssize(listHudRelic); ++i) listHudRelic[i]->InitRelicHud(i, false);
}

}  // namespace lumora
