/*
 * Switches the catch zone by enabling or disabling its collider, leaving the object's own active
 * state alone.
 */
#include "track/pickups/coin_magnet.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(CoinMagnet);

void CoinMagnet::Describe(Fields& f) { f("_boxCollider", _boxCollider); }

void CoinMagnet::SetCoinMagnet(bool val) { _boxCollider->SetEnabled(val); }

}  // namespace lumora
