// Draws what one camera sees.
#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/painter.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/surface.h"
#include "engine/render/view.h"

namespace lumora {
class Camera;
class Light;
class Renderer;
struct Environment;
}  // namespace lumora

namespace lumora::gl {

class CameraPass {
 public:
  struct Settings {
    int samples;
    std::optional<ShadowMap::Settings> shadows;
  };

  void Draw(const Camera& camera, const Surface& target, const Settings& settings);
  // Whether it draws on `target` itself, which then needs depth, rather than on a surface of its
  // own that is resolved onto it.
  static bool DrawsInPlace(const Camera& camera, const Settings& settings);

 private:
  struct Item {
    Renderer* renderer;
    float distance;
    MeshState state;  // Without a mesh, the renderer draws itself.
    bool blended;
  };

  void CastShadows(const Camera& camera, const Light* light, const Settings& settings);
  void Gather(const Camera& camera, const Environment& environment);
  void AddSolid(std::vector<Item>& items, bool fading);
  void AddBlended(std::vector<Item>& items);
  void Add(const Item& item);

  View view_;
  Painter painter_;
  ShadowMap shadowMap_;
  std::vector<Item> near_, distant_;
  std::map<std::pair<int, int>, Surface> multisampled_;  // By size.
};

}  // namespace lumora::gl
