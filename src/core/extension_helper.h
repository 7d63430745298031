// Setters for one axis of an object's place, leaving the other axes as they are.
#pragma once

#include "engine/scene/object.h"

namespace lumora::ExtensionHelper {

void SetPositionX(Ref<Object> o, float v);
void SetPositionY(Ref<Object> o, float v);
void SetPositionZ(Ref<Object> o, float v);

void SetLocalPositionX(Ref<Object> o, float v);
void SetLocalPositionY(Ref<Object> o, float v);
void SetLocalPositionZ(Ref<Object> o, float v);

void SetLocalScaleX(Ref<Object> o, float v);
void SetLocalScaleY(Ref<Object> o, float v);
void SetLocalScaleZ(Ref<Object> o, float v);

void SetEulerX(Ref<Object> o, float v);
void SetEulerY(Ref<Object> o, float v);
void SetEulerZ(Ref<Object> o, float v);

// These replace a component of the quaternion itself, not an angle, and do not normalise it.
void SetRotationX(Ref<Object> o, float v);
void SetRotationY(Ref<Object> o, float v);
void SetRotationZ(Ref<Object> o, float v);
void SetLocalRotationX(Ref<Object> o, float v);
void SetLocalRotationY(Ref<Object> o, float v);
void SetLocalRotationZ(Ref<Object> o, float v);

// Mirrors the object in x when `directionX` is negative, and scales it by `worldScale.x`.
void FlipFollowClientDirection(Ref<Object> o, float directionX, Vec3 worldScale);

}  // namespace lumora::ExtensionHelper
