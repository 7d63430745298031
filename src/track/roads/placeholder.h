// How a road's placeholders hold what they make.
#pragma once

#include "engine/scene/object.h"

namespace lumora {

// Shows `made` exactly where its parent, the placeholder, stands.
inline void SeatInPlaceholder(Object& made, Vec3 scale = Vec3{1}) {
  made.SetLocalPosition(Vec3{0});
  made.SetLocalRotation(Quat());
  made.SetLocalScale(scale);
  made.SetActive(true);
}

// Forgets it at once, since the placeholder may be filled again before the frame ends.
inline void EmptyPlaceholder(Ref<Object>& made) {
  if (made) made->SetActive(false);
  Destroy(made);
  made = nullptr;
}

}  // namespace lumora
