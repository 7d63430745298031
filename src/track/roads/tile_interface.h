// The catalogue of platform tiles.
#pragma once

#include <map>

#include "engine/scene/behaviour.h"

namespace lumora {

class TileInterface : public Component {
 public:
  struct TileDetail {
    void Describe(Fields& f);

    std::string Name;
    Ref<Object> _model;
    float _modelWidth = 6;
  };

  static inline Ref<TileInterface> _this;

  void Describe(Fields& f) override;
  void Init();
  // A new tile under the parent, or nothing for a name that is not in the catalogue.
  Ref<Object> InitPrefab(const std::string& className, Ref<Object> tranformParent) const;
  // The same for design tools: an unknown name is an error, and every level of detail is shown.
  Ref<Object> InitPrefabEditor(const std::string& className, Ref<Object> tranformParent) const;
  const TileDetail* getTileWithName(const std::string& name) const;
  static std::string GetHeadClassName(std::string_view currentitle);

 private:
  void Awake() override { _this = this; }

  std::vector<TileDetail> _listTile;
  std::map<std::string, const TileDetail*> _dicNameToTile;
};

}  // namespace lumora
