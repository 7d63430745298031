/*
 * Looks up the object's components once, in Awake, and handles surplus singletons. A subclass that
 * overrides Awake has to call this one, or the references stay empty. CreateSingleton publishes
 * the first instance and passes later ones to OnDuplicate.
 */
#include "core/tavik/tavik_game_object.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"

namespace lumora {

void TavikGameObject::Awake() {
  C_Transform = object();
  C_RectTransform = object()->Get<UiRect>();
  C_SpriteRenderer = object()->Get<SpriteRenderer>();
  C_Render = object()->Get<Renderer>();
  C_Animator = object()->Get<Animator>();
  C_Collider = object()->Get<Collider>();
  C_ParticleSystem = object()->Get<ParticleSystem>();
}

void TavikGameObject::OnDuplicate(bool isDeleteDuplicate) {
  log::Info("{}", Format("<>==### Duplicate Singleton ###==<>: {0} isDeleteDuplicate: {1}",
                         object()->name, isDeleteDuplicate));
  // Without the flag the duplicate lives on, but `instance` still refers to the first one.
  if (!isDeleteDuplicate) return;
  // Hidden first, so that it takes no further part in the frame that destruction waits for.
  object()->SetActive(false);
  Destroy(object());
}

}  // namespace lumora
