/*
 * Shows one level of detail at a time, chosen by how tall the object appears in the view, by
 * setting a flag on the renderers.
 */
#include "engine/render/lod_group.h"

namespace lumora {
namespace {

void Hide(const LodGroup::Level& level, bool hidden) {
  for (const Ref<Renderer>& renderer : level.renderers) {
    if (renderer) renderer->hiddenByDetail = hidden;
  }
}

}  // namespace

LUMORA_COMPONENT(LodGroup);

void LodGroup::SetLevels(std::vector<Level> levels) {
  // The old renderers would otherwise keep their last state. The new levels wait for `Choose` to
  // set theirs.
  for (const Level& level : levels_) Hide(level, true);
  levels_ = std::move(levels);
}

void LodGroup::Choose(const View& view) {
  const float depth = (view.projection * view.view * Vec4(object()->position(), 1)).w;
  // The share of the view's height that the object fills: size 2, scale 1, a projection factor of
  // 1 and depth 10 give 2 / 20 = 0.1. The lower limit avoids dividing by zero at the camera.
  const float height = size * std::abs(object()->worldScale().y) * view.projection[1][1] /
                       std::max(2 * std::abs(depth), 1e-3f);
  // Hides everything before showing one level, so a renderer listed in several levels ends up
  // visible if the chosen one has it.
  for (const Level& level : levels_) Hide(level, true);
  // The first match wins, so levels must run from the greatest height to the least. Below the last
  // height nothing is shown.
  const auto shown = std::ranges::find_if(levels_, [&](auto& l) { return height >= l.height; });
  if (shown != levels_.end()) Hide(*shown, false);
}

}  // namespace lumora
