#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace lumora {

LUMORA_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  Camera* lowest = nullptr;
  for (Camera* camera : All()) {
    if (camera->target) continue;
    if (camera->object()->tag == "MainCamera") return camera;
    if (!lowest || camera->depth < lowest->depth) lowest = camera;
  }
  return lowest;
}

void Camera::Describe(Fields& f) {
  f("depth", depth)("clear", clear)("background", background)("layers", layers_)("hide", hide_);
  f("fieldOfView", fieldOfView)("orthographic", orthographic)("orthographicSize", orthographicSize);
  f("nearClip", nearClip)("farClip", farClip)("fadeDistance", fadeDistance);
  f("shadowDistance", shadowDistance)("viewport", viewport)("target", target);
  f("environment", environment);
}

void Camera::OnLoaded() {
  layerMask = layers_.empty() ? ~0u : 0;
  for (const std::string& name : layers_) layerMask |= LayerBit(name);
  for (const std::string& name : hide_) layerMask &= ~LayerBit(name);
}

Vec2 Camera::targetSize() const {
  return target ? Vec2(target->width(), target->height()) : Display::size();
}

float Camera::aspect() const { return targetSize().x * viewport.z / (targetSize().y * viewport.w); }

Mat4 Camera::Projection(float nearPlane, float farPlane) const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearPlane, farPlane);
  }
  const float y = orthographicSize, x = y * aspect();
  return glm::orthoLH_NO(-x, x, -y, y, nearPlane, farPlane);
}

View Camera::CurrentView() const {
  const Vec3 position = object()->position();
  const Quat rotation = object()->rotation();
  return {position,
          rotation * kRight,
          rotation * kUp,
          rotation * kForward,
          glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position),
          Projection(nearClip, farClip)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const View view = CurrentView();
  const Vec4 local = view.view * Vec4(point, 1), clip = view.projection * local;
  return {(clip.w == 0 ? Vec2{0} : Vec2(clip) / clip.w) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const View view = CurrentView();
  const Vec2 offset = (Vec2(point) * 2.f - 1.f) * (orthographic ? 1 : point.z) /
                      Vec2(view.projection[0][0], view.projection[1][1]);
  return view.position + view.right * offset.x + view.up * offset.y + view.forward * point.z;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 share = WorldToViewport(point);
  return {(Vec2(viewport) + Vec2(share) * Vec2(viewport.z, viewport.w)) * targetSize(), share.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(
      {(Vec2(point) / targetSize() - Vec2(viewport)) / Vec2(viewport.z, viewport.w), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, nearClip});
  return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

}  // namespace lumora
