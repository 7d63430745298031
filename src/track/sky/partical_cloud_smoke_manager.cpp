#include "track/sky/partical_cloud_smoke_manager.h"

#include "engine/base/random.h"
#include "runner/main_character.h"
#include "track/sky/partical_cloud_smoke.h"

namespace lumora {

LUMORA_COMPONENT(ParticalCloudSmokeManager);

void ParticalCloudSmokeManager::Describe(Fields& f) {
  f("_model", _model)("Cached", Cached)("Width", Width)("Height", Height)("Far", Far);
  f("DeltaY", DeltaY);
}

void ParticalCloudSmokeManager::OnStart() {
  for (int i = 0; i < Cached; ++i) {
    const Ref<Object> puff =
        i ? Instantiate(_model, Vec3{0}, Quat(), object()) : object()->child(0);
    _listPartical.push_back(puff->Get<ParticalCloudSmoke>());
  }
  Respawn();
}

void ParticalCloudSmokeManager::Respawn() {
  for (const auto& puff : _listPartical) {
    puff->object()->SetActive(true);
    AddPartical(*puff);
  }
}

void ParticalCloudSmokeManager::AddPartical(ParticalCloudSmoke& puff) {
  const Object& runner = MainCharacter::_this ? *MainCharacter::_this->object() : *object();
  Vec3 point = runner.position() + runner.forward() * Random::Range(0.f, Far);
  point -= runner.up() * (Random::Range(0.f, Height) + DeltaY);
  point += runner.right() * Random::Range(-Width / 2, Width / 2);
  puff.Init(point, runner.eulerAngles().y, *this);
}

void ParticalCloudSmokeManager::ReloadTheme() {
  for (const auto& puff : _listPartical) {
    if (puff) puff->ReloadTheme();
  }
}

}  // namespace lumora
