// A base for behaviours that want their object's usual components at hand.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace lumora {

class Animator;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class UiRect;

class TavikGameObject : public Behaviour {
 public:
  virtual void DestroyTavikGameObject(float delay) { DestroyAfter(object(), delay); }

  // Each is empty when the object has none.
  Ref<Object> C_Transform;
  Ref<UiRect> C_RectTransform;
  Ref<SpriteRenderer> C_SpriteRenderer;
  Ref<Renderer> C_Render;
  Ref<Animator> C_Animator;
  Ref<Collider> C_Collider;
  Ref<ParticleSystem> C_ParticleSystem;

 protected:
  void Awake() override;

  // Publishes this behaviour, which must be a T, unless `instance` holds one already.
  template <class T>
  void CreateSingleton(Ref<T>& instance, bool isDontDestroyOnUnload, bool isDeleteDuplicate) {
    if (instance) return OnDuplicate(isDeleteDuplicate);
    instance = static_cast<T*>(this);
    if (isDontDestroyOnUnload) KeepAlive(object());
  }

 private:
  void OnDuplicate(bool isDeleteDuplicate);
};

}  // namespace lumora
