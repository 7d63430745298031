// Bakes each `Model` entry to a mesh.
#include "bake/bake.h"
#include "bake/model/model_builder.h"

namespace lumora {
namespace {

// The description with those of the models that it includes: all that its mesh depends on.
void CollectInputs(const Node& node, const model::FindModel& find, std::set<const Node*>& seen,
                   std::string& inputs) {
  for (const Node& item : node) {
    const Node* other = item.key() == "model" && item.IsScalar() ? find(item.Text()) : nullptr;
    if (!other) {
      CollectInputs(item, find, seen, inputs);
    } else if (seen.insert(other).second) {
      inputs += other->Serialize(false);
      CollectInputs(*other, find, seen, inputs);
    }
  }
}

void BakeModels(Bake& bake) {
  const model::FindModel find = [&bake](const std::string& path) {
    const Entry* entry = bake.FindEntry("Model", path);
    return entry ? &entry->body : nullptr;
  };
  for (const Entry* entry : bake.Entries("Model")) {
    std::string inputs = entry->body.Serialize(false);
    std::set<const Node*> seen;
    CollectInputs(entry->body, find, seen, inputs);
    bake.Job("model " + entry->path, inputs, [&bake, entry, find] {
      bake.Write(entry->path, "Model", model::Build(entry->body, find).Serialize());
    });
  }
}

LUMORA_BAKE_STEP(Produce, BakeModels);

}  // namespace
}  // namespace lumora
