// The wide catch zone that the runner carries while the coin magnet is on.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class BoxCollider;

class CoinMagnet : public Component {
 public:
  void Describe(Fields& f) override;
  void SetCoinMagnet(bool val);

 private:
  Ref<BoxCollider> _boxCollider;
};

}  // namespace lumora
