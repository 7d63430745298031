#include "track/pickups/coin_hit_character.h"

#include "core/net_time.h"

namespace lumora {
namespace {

constexpr float kEffectSeconds = 0.5f;

}  // namespace

LUMORA_COMPONENT(CoinHitCharacter);

void CoinHitCharacter::Describe(Fields& f) { f("_model", _model)("timeAddCoin", timeAddCoin); }

void CoinHitCharacter::OnStart() { _timeAdd.fill(NetTime::Now()); }

void CoinHitCharacter::AddHitCoin() {
  const DateTime now = NetTime::Now();
  // The clock can be corrected backwards, which must not hold the effect off until it catches up.
  const auto slot = std::ranges::find_if(_timeAdd, [&](DateTime used) {
    return std::abs((now - used).TotalSeconds()) >= timeAddCoin;
  });
  if (slot == _timeAdd.end()) return;
  *slot = now;
  _listEffect.push_back({Instantiate(_model, object()), _currentIndex});
  CallAfter(this, kEffectSeconds, [this, index = _currentIndex++] { RemoveHit(index); });
}

void CoinHitCharacter::RemoveHit(int index) {
  const auto hit = std::ranges::find(_listEffect, index, &CoinHit::_index);
  Destroy(hit->_effect);
  _listEffect.erase(hit);
}

}  // namespace lumora
