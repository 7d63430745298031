/*
 * Turns what one camera sees into draws on a target. Draw settles the air, the light and the level
 * of detail, renders the shadow map, and has Gather sort the visible renderers into a near and a
 * distant list. The painter then gets them in three flushes: solid near things, the sky with
 * distant things, and last the near things that fade or blend. All steps share the view, the
 * painter and the shadow map, so their order matters.
 */
#include "engine/render/gl/camera_pass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/sky.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skybox.h"

namespace lumora::gl {
namespace {

// The share of the depth range that the world has; the sky has the rest, behind it.
constexpr float kWorldDepth = 0.9f;
// Things begin to fade at this share of the camera's fade distance.
constexpr float kFadeStart = 0.6f;
constexpr float kLog2E = 1.442695f;
// Resizing a window would otherwise leave a surface behind for every size that it went through.
constexpr size_t kMostSurfaces = 8;
// For a camera that meets no light: from above, in front and to one side, as in a studio.
const Vec3 kStudioDirection = glm::normalize(Vec3(-0.4f, -0.7f, 0.6f));
constexpr float kStudioIntensity = 0.5f;

const Material& MaterialOf(const Renderer& renderer) {
  static const Material plain;
  return renderer.material ? *renderer.material : plain;
}

Color ColorOf(const MeshRenderer& renderer) {
  return renderer.color * MaterialOf(renderer).color * MaterialOf(renderer).tint;
}

bool Shows(const Camera& camera, const Renderer& renderer) {
  return !renderer.hiddenByDetail && camera.Sees(renderer.object()->layer());
}

float Distance(Vec3 point, const Bounds& box) {
  return glm::distance(point, glm::clamp(point, box.min, box.max));
}

// The distance to the farthest corner: a centre 10 away along x, with extents of 2, 0 and 0, gives
// 12.
float FarthestDistance(Vec3 point, const Bounds& box) {
  return glm::length(glm::abs(box.center() - point) + box.extents());
}

const Light* LightFor(const Camera& camera) {
  const Light* brightest = nullptr;
  for (const Light* light : Light::All()) {
    if (!camera.Sees(light->object()->layer())) continue;
    if (!brightest || light->intensity > brightest->intensity) brightest = light;
  }
  return brightest;
}

float FadeDistance(const Camera& camera, const Environment& environment) {
  return environment.fog ? camera.fadeDistance.value_or(INFINITY) : INFINITY;
}

void SetAir(ViewBlock& block, const Environment& air, float fadeDistance) {
  block.horizon = block.zenith = block.nadir = air.fogColor.rgba();
  if (const Material* sky = air.skybox.get()) {
    block.zenith = {ZenithColor(*sky), 1};
    block.nadir = glm::mix(block.horizon, block.zenith * sky->below.rgba(), sky->below.a);
  }
  block.fog = {0, 1, 0, 0};
  // fog.x and fog.y are a line that is 1 at the start and 0 at the end: from 0 to 300 they are
  // -1/300 and 1. The floor of 0.01 avoids dividing by zero when both distances are equal.
  if (air.fogMode == FogMode::Linear) {
    block.fog.x = -1 / std::max(air.fogEndDistance - air.fogStartDistance, 0.01f);
    block.fog.y = -air.fogEndDistance * block.fog.x;
  } else if (air.fogMode == FogMode::Exponential) {
    block.fog.z = air.fogDensity * kLog2E;
  } else {
    block.fog.w = air.fogDensity * air.fogDensity * kLog2E;
  }
  // A line that is 1 where fading starts and 0 at the full distance: for 100 it gives 1 at 60 and
  // 0.5 at 80. An infinite distance leaves a constant 2.5.
  block.fade = Vec4(-1 / fadeDistance, 1, 0, 0) / (1 - kFadeStart);
}

void SetLighting(ViewBlock& block, const Environment& air, const Light* light, const View& view) {
  block.ambientSky = air.ambientSkyColor.rgba();
  block.ambientEquator = air.ambientEquatorColor.rgba();
  block.ambientGround = air.ambientGroundColor.rgba();
  if (air.ambientMode == AmbientMode::Flat) {
    block.ambientEquator = block.ambientGround = block.ambientSky;
  } else if (air.ambientMode == AmbientMode::Skybox) {
    // SetAir must have run before this, as these colours come from the horizon, zenith and nadir
    // that it put in the block.
    block.ambientSky = (block.zenith + block.horizon) * 0.4f;
    block.ambientEquator = block.horizon * 0.65f;
    block.ambientGround = block.nadir * 0.5f;
  }
  // Multiplying from the left by the view's rotation undoes it, so the studio light turns with the
  // camera.
  const Vec3 direction =
      light ? light->object()->forward() : kStudioDirection * glm::mat3(view.view);
  block.toLight = {-direction, 0};
  block.lightColor = light ? light->color.rgba() * light->intensity : Vec4(kStudioIntensity);
  // A shadow is the ground as the sky alone lights it, but never too faint to be seen.
  const Vec3 sky = Vec3(block.ambientSky) + 0.01f;
  const Vec3 hue = sky / std::max({sky.r, sky.g, sky.b});
  // With 0.5 for the sky and 1 for the light, the share is a third, which ends as 0.41; the result
  // stays between 0.12 and 0.824.
  block.shadowColor = {
      glm::min(sky / (sky + Vec3(block.lightColor)), hue * hue * 0.8f) * 0.88f + 0.12f, 0};
}

}  // namespace

bool CameraPass::DrawsInPlace(const Camera& camera, const Settings& settings) {
  return camera.clear == Camera::Clear::Depth || settings.samples == 0;
}

void CameraPass::Draw(const Camera& camera, const Surface& target, const Settings& settings) {
  // A copy, as the next line may put the camera's own sky in it and the shared environment has to
  // stay as it is.
  Environment air = camera.environment.value_or(Environment::Current());
  if (const Ref<Skybox> own = camera.object()->Get<Skybox>()) air.skybox = own->material;
  const Light* light = LightFor(camera);
  view_ = camera.CurrentView();
  for (LodGroup* group : LodGroup::All()) group->Choose(view_);
  // Before Gather and the view block, which read the features, matrix and texel size of the map
  // drawn here.
  CastShadows(camera, light, settings);
  Gather(camera, air);

  ViewBlock block{view_.projection * view_.view, shadowMap_.matrix(), {view_.position, 1}};
  SetAir(block, air, FadeDistance(camera, air));
  SetLighting(block, air, light, view_);
  block.shadowColor.w = shadowMap_.texelSize() * 1.5f;
  ViewBlock skyBlock = block;
  skyBlock.viewProjection = glm::perspectiveLH_NO(camera.fieldOfView * kDegToRad, camera.aspect(),
                                                  kSkyNearClip, kSkyFarClip) *
                            view_.view;

  // A camera that draws over another's picture has to do so in place, without anti-aliasing.
  const bool clearsColor = camera.clear != Camera::Clear::Depth;
  const Surface* surface = &target;
  if (!DrawsInPlace(camera, settings)) {
    if (multisampled_.size() > kMostSurfaces) multisampled_.clear();
    // A texture borrows a corner of any surface that is large enough, as a rule the screen's.
    glm::ivec2 size = target.size();
    for (const auto& [key, made] : multisampled_) {
      // True when the surface is at least as large both ways: for 256x256, one of 540x960 serves
      // and one of 200x960 does not.
      if (camera.target && glm::max(made.size(), size) == made.size()) size = made.size();
    }
    Surface& fine = multisampled_[{size.x, size.y}];
    fine.Resize(size, settings.samples);
    surface = &fine;
  }
  // The viewport is x, y, width and height as shares of the target: 0, 0, 0.5, 1 on 540x960 gives
  // a box 270 wide and 960 high.
  const glm::ivec4 box = glm::round(camera.viewport * Vec4(target.size(), target.size()));
  const Material* sky = camera.clear == Camera::Clear::Sky ? air.skybox.get() : nullptr;
  const Color background = camera.clear == Camera::Clear::Sky ? air.fogColor : camera.background;
  surface->Bind();
  glViewport(box.x, box.y, box.z, box.w);
  glScissor(box.x, box.y, box.z, box.w);
  // glClear ignores the viewport, so in place the scissor keeps it off the rest of the picture; a
  // surface of the camera's own is cleared whole.
  Switch(GL_SCISSOR_TEST, surface == &target && camera.viewport != Vec4(0, 0, 1, 1));
  glClearColor(background.r * background.a, background.g * background.a,
               background.b * background.a, background.a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);

  // The sky comes after what is solid, so that it is not shaded where it is hidden.
  glDepthRangef(0, kWorldDepth);
  SetView(block);
  AddSolid(near_, false);
  // Adding only queues; the draws happen here, and so before the depth range and the view change.
  painter_.Flush(true);

  glDepthRangef(kWorldDepth, 1);
  SetView(skyBlock);
  AddSolid(distant_, false);
  if (sky) AddSky(*sky, view_.position, painter_);
  AddBlended(distant_);
  painter_.Flush(true);

  glDepthRangef(0, kWorldDepth);
  SetView(block);
  // Fading meshes blend with what is behind them, so the sky has to be there first.
  AddSolid(near_, true);
  AddBlended(near_);
  // Renderers without a mesh count as blended, so the near ones are drawn here alone and need the
  // fog passed; meshes carry it in their state.
  painter_.Flush(true, air.fog);
  glDepthRangef(0, 1);

  if (surface != &target) surface->ResolveTo(target, {box.x, box.y, box.z, box.w});
}

void CameraPass::CastShadows(const Camera& camera, const Light* light, const Settings& settings) {
  std::vector<const MeshRenderer*> casters;
  if (!light || !light->shadows || !settings.shadows) return shadowMap_.Draw({}, {}, {}, painter_);
  // No test against the view's edges: something outside it can throw a shadow into it.
  for (const Renderer* renderer : Renderer::All()) {
    const MeshRenderer* caster = renderer->castShadows ? renderer->AsMesh() : nullptr;
    if (caster && caster->mesh && Shows(camera, *caster) &&
        Distance(view_.position, *caster->WorldBounds()) < camera.shadowDistance) {
      casters.push_back(caster);
    }
  }
  std::ranges::sort(casters, {}, [](const MeshRenderer* caster) { return caster->mesh.get(); });
  const Vec3 direction = Normalized(Lerp(light->object()->forward(), -kUp, light->shadowSteepness));
  shadowMap_.Draw(casters, direction, *settings.shadows, painter_);
}

void CameraPass::Gather(const Camera& camera, const Environment& environment) {
  near_.clear();
  distant_.clear();
  const Frustum frustum(view_.projection * view_.view);
  const float fadeDistance = FadeDistance(camera, environment);
  for (Renderer* renderer : Renderer::All()) {
    if (!Shows(camera, *renderer)) continue;
    if (renderer->distant && camera.clear != Camera::Clear::Sky) continue;
    const std::optional<Bounds> bounds = renderer->WorldBounds();
    if (bounds && !renderer->distant &&
        (Distance(view_.position, *bounds) > fadeDistance || !frustum.Touches(*bounds))) {
      continue;
    }
    const Vec3 center = bounds ? bounds->center() : renderer->object()->position();
    Item item{renderer, glm::distance(view_.position, center), {}, true};
    if (const MeshRenderer* shown = renderer->AsMesh()) {
      const float alpha = ColorOf(*shown).a;
      if (!shown->mesh || alpha <= 0) continue;
      uint32_t features = 0;
      if (environment.fog && !shown->distant) features |= kFog;
      if (shown->receiveShadows) features |= shadowMap_.FeaturesFor(*bounds);
      item.state = MeshState::Of(*shown->mesh, MaterialOf(*shown), features);
      item.state.mirrored = glm::determinant(glm::mat3(shown->object()->worldMatrix())) < 0;
      if (alpha < 1 && item.state.blend == Blend::Opaque) item.state.blend = Blend::Alpha;
      // At a fade distance of 100, a box whose farthest corner is 61 away fades and one at 59 does
      // not.
      item.state.fading = (item.state.features & kFog) &&
                          FarthestDistance(view_.position, *bounds) > fadeDistance * kFadeStart;
      item.blended = item.state.blend != Blend::Opaque;
    }
    (renderer->distant ? distant_ : near_).push_back(item);
  }
}

// Equal states go together, and the groups from near to far, so that less is painted over.
void CameraPass::AddSolid(std::vector<Item>& items, bool fading) {
  std::ranges::sort(items, {}, &Item::distance);
  std::map<MeshState, size_t> groupOf;
  std::vector<std::pair<size_t, const Item*>> order;
  for (const Item& item : items) {
    if (item.blended || item.state.fading != fading) continue;
    order.emplace_back(groupOf.try_emplace(item.state, groupOf.size()).first->second, &item);
  }
  // Pairs compare by group, then by address, which follows the sorted items, so a group stays in
  // order of distance.
  std::ranges::sort(order);
  for (const auto& [group, item] : order) Add(*item);
}

void CameraPass::AddBlended(std::vector<Item>& items) {
  // The solid items are gone after this, so AddSolid has to run on the list first.
  std::erase_if(items, [](const Item& item) { return !item.blended; });
  // By sorting order, then farthest first: orders 0, 0 and 1 at 5, 20 and 50 away are drawn as 20,
  // 5, 50.
  std::ranges::stable_sort(items, {}, [](const Item& item) {
    return std::pair(item.renderer->sortingOrder, -item.distance);
  });
  for (const Item& item : items) Add(item);
}

void CameraPass::Add(const Item& item) {
  if (const MeshRenderer* shown = item.renderer->AsMesh()) {
    painter_.AddMesh(item.state, shown->object()->worldMatrix(), ColorOf(*shown),
                     MaterialOf(*shown).emission);
  } else {
    Guarded([&] { item.renderer->Draw(painter_.list(), view_); });
  }
}

}  // namespace lumora::gl
