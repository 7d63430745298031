// Turns each Figure into a template, its joints' models and its portraits, once for every skin.
#include <map>

#include "bake/bake.h"
#include "bake/figure/figure.h"
#include "bake/model/model_builder.h"

namespace lumora {
namespace {

// The path of the model first made from each description: figures have many limbs in common.
using KnownModels = std::map<std::string, std::string>;

std::string ForSkin(std::string path, int skin) {
  const size_t mark = path.find('#');
  return mark == path.npos ? path : path.replace(mark, 1, std::to_string(skin));
}

// Centres the parts, and scales them to reach half of `size` from the centre.
Node Fitted(Node parts, float size) {
  const MeshData mesh = model::Build(parts, [](const std::string&) { return nullptr; });
  const Vec3 centre = mesh.ComputeBounds().center();
  float reach = 0;
  for (const MeshVertex& vertex : mesh.vertices) {
    reach = std::max(reach, glm::distance(vertex.position, centre));
  }
  const float scale = size / 2 / reach;
  return Node::Map({{"parts", std::move(parts)}, {"scale", scale}, {"at", -centre * scale}});
}

void GenerateSkin(Bake& bake, const Entry& entry, int skin, KnownModels& known) {
  const std::string path = ForSkin(entry.path, skin);
  const Figure figure(entry.body, skin);
  const auto keep = [&](const std::string& joint, Node parts) {
    if (entry.body["glow"]) parts = Node::Map({{"parts", parts}, {"glow", entry.body["glow"]}});
    if (entry.body["fit"]) parts = Fitted(std::move(parts), entry.body["fit"].Float());
    const std::string own = joint.empty() ? path : path + "/" + joint;
    const auto [model, fresh] = known.emplace(parts.Serialize(false), own);
    if (fresh || joint.empty()) bake.AddEntry("Model", own, parts.PlaceAt(entry.body));
    return model->second;
  };
  bake.AddEntry("Template", path, figure.ToObject(keep));

  for (const Node& wanted : entry.body["portraits"]) {
    Node portrait = figure.Coloured(wanted);
    portrait.Set("of", path);
    bake.AddEntry("Portrait", ForSkin(wanted.key(), skin), portrait);
  }
}

void GenerateFigures(Bake& bake) {
  KnownModels known;
  for (const Entry* entry : bake.Entries("Figure")) {
    bake.Try([&] {
      entry->body.AllowOnly({"pieces", "colors", "skins", "object", "portraits", "fit", "glow"});
      const int skins = std::max<int>(entry->body["skins"].size(), 1);
      for (int skin = 1; skin <= skins; ++skin) GenerateSkin(bake, *entry, skin, known);
    });
  }
}

LUMORA_BAKE_STEP(Generate, GenerateFigures);

}  // namespace
}  // namespace lumora
