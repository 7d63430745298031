// Shows one of several levels of detail, by how large the object appears.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace lumora {

class LodGroup : public Component, public Roster<LodGroup> {
 public:
  struct Level {
    void Describe(Fields& f) { f("height", height)("renderers", renderers); }

    float height = 0;  // Shown down to this share of the picture's height.
    std::vector<Ref<Renderer>> renderers;
  };

  void Describe(Fields& f) override { f("levels", levels_)("size", size)("fadeMode", fadeMode); }

  // The most detailed first. Renderers that the new levels leave out are no longer shown.
  const std::vector<Level>& levels() const { return levels_; }
  void SetLevels(std::vector<Level> levels);
  void Choose(const View& view);

  float size = 1;    // The object's height.
  int fadeMode = 0;  // Levels always change at once.

 protected:
  void OnEnable() override { Join(); }
  void OnDisable() override { Leave(); }

 private:
  std::vector<Level> levels_;
};

}  // namespace lumora
