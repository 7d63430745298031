// Keeps the relics' preview rigs. Building them, as the scene starts, is also what puts a finished
// relic into effect. A screen shows the single preview through the texture "Relics/Preview_1".
#pragma once

#include "collection/relics/relic_params.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class HudReliCamera;

class RelicHudObject : public Behaviour {
 public:
  static inline Ref<RelicHudObject> _this;

  void Describe(Fields& f) override;

  const std::vector<RelicStruct>& _listRelic() const { return relicParamsAsset->_listParams; }

  void Init();
  // The single preview; -1 only hides every rig.
  void InitRelicHudCharacterShop(int index);
  void SetOffAllTexture();
  void SetOnAllTexture();

  Ref<HudReliCamera> _relic;  // The template of a rig.
  std::vector<Ref<HudReliCamera>> listHudRelic;
  Asset<Material> _materialGray;
  Asset<RelicParams> relicParamsAsset;

 private:
  void Awake() override { _this = this; }
  void OnStart() override { Init(); }

  bool _isInit = false;
};

}  // namespace lumora
