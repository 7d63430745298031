// A strip of buff icons that runs by itself, for any template that names the six.

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "meta/buffs/buff_icons.h"

namespace lumora {

class HudBuff : public Behaviour, public BuffIcons {
 public:
  void Describe(Fields& f) override {
    f("_scoreBuff", _scoreBuff)("_damageBuff", _damageBuff)("_equipmentBuff", _equipmentBuff);
    f("_labourBuff", _labourBuff)("_coinBuff", _coinBuff)("_randomEquipment", _randomEquipment);
  }

 private:
  void Awake() override {
    Bind({_scoreBuff->object(), _damageBuff->object(), _equipmentBuff->object(),
          _labourBuff->object(), _coinBuff->object(), _randomEquipment->object()});
  }
  void OnEnable() override { SetAllImageDisable(); }
  void Update() override { ConfigBuff(); }

  Ref<CanvasGroup> _scoreBuff, _damageBuff, _equipmentBuff, _labourBuff, _coinBuff,
      _randomEquipment;
};

LUMORA_COMPONENT(HudBuff);

}  // namespace lumora
