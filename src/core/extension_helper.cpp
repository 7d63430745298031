/*
 * Changes one component of an object's position, scale, angles or quaternion. Each setter reads
 * the whole value, lets `X`, `Y` or `Z` replace the component in a copy, and writes the whole back
 * through the object's own setter. Nothing is kept between calls.
 */
#include "core/extension_helper.h"

namespace lumora::ExtensionHelper {
namespace {

// Takes its argument by value, so the object is unchanged until the caller hands the result to a
// setter. Being a template, it serves both vectors and quaternions.
template <class T>
T X(T vector, float x) {
  vector.x = x;
  return vector;
}

template <class T>
T Y(T vector, float y) {
  vector.y = y;
  return vector;
}

template <class T>
T Z(T vector, float z) {
  vector.z = z;
  return vector;
}

}  // namespace

void SetPositionX(Ref<Object> o, float v) { o->SetPosition(X(o->position(), v)); }
void SetPositionY(Ref<Object> o, float v) { o->SetPosition(Y(o->position(), v)); }
void SetPositionZ(Ref<Object> o, float v) { o->SetPosition(Z(o->position(), v)); }

void SetLocalPositionX(Ref<Object> o, float v) { o->SetLocalPosition(X(o->localPosition(), v)); }
void SetLocalPositionY(Ref<Object> o, float v) { o->SetLocalPosition(Y(o->localPosition(), v)); }
void SetLocalPositionZ(Ref<Object> o, float v) { o->SetLocalPosition(Z(o->localPosition(), v)); }

void SetLocalScaleX(Ref<Object> o, float v) { o->SetLocalScale(X(o->localScale(), v)); }
void SetLocalScaleY(Ref<Object> o, float v) { o->SetLocalScale(Y(o->localScale(), v)); }
void SetLocalScaleZ(Ref<Object> o, float v) { o->SetLocalScale(Z(o->localScale(), v)); }

void SetEulerX(Ref<Object> o, float v) { o->SetEulerAngles(X(o->eulerAngles(), v)); }
void SetEulerY(Ref<Object> o, float v) { o->SetEulerAngles(Y(o->eulerAngles(), v)); }
void SetEulerZ(Ref<Object> o, float v) { o->SetEulerAngles(Z(o->eulerAngles(), v)); }

// The other three components stay, so the length may change: the identity (0, 0, 0, 1) with `v` 1
// becomes (1, 0, 0, 1).
void SetRotationX(Ref<Object> o, float v) { o->SetRotation(X(o->rotation(), v)); }
void SetRotationY(Ref<Object> o, float v) { o->SetRotation(Y(o->rotation(), v)); }
void SetRotationZ(Ref<Object> o, float v) { o->SetRotation(Z(o->rotation(), v)); }

void SetLocalRotationX(Ref<Object> o, float v) { o->SetLocalRotation(X(o->localRotation(), v)); }
void SetLocalRotationY(Ref<Object> o, float v) { o->SetLocalRotation(Y(o->localRotation(), v)); }
void SetLocalRotationZ(Ref<Object> o, float v) { o->SetLocalRotation(Z(o->localRotation(), v)); }

void FlipFollowClientDirection(Ref<Object> o, float directionX, Vec3 worldScale) {
  // The absolute value drops the present sign, so a repeated direction does not flip the object
  // back: with a world scale of 1, x = -2 stays -2 for direction -1 and becomes 2 for direction 1.
  // Direction 0 counts as positive.
  SetLocalScaleX(o, (directionX < 0 ? -1 : 1) * std::abs(o->localScale().x) * worldScale.x);
}

}  // namespace lumora::ExtensionHelper
