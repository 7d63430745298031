// Templates, scenes and described assets are written as they stand, then checked by loading them.
#include "bake/bake.h"
#include "engine/resources/asset.h"
#include "engine/scene/template.h"

namespace lumora {
namespace {

// Kinds that AssetType does not know are not written here. The set makes each kind come up once,
// however many entries it has.
void WriteTrees(Bake& bake) {
  std::set<std::string> kinds{"Template", "Scene"};
  for (const Entry* entry : bake.AllEntries()) {
    if (AssetType::Find(entry->kind)) kinds.insert(entry->kind);
  }
  for (const std::string& kind : kinds) {
    for (const Entry* entry : bake.Entries(kind)) {
      bake.Write(entry->path, kind, entry->body.Serialize());
    }
  }
}

// Reading is the whole check, so what gets built is dropped. An entry of any other kind passes
// through untouched.
void Load(const Entry& entry) {
  if (entry.kind == "Template") {
    RequireTemplate(entry.path);
  } else if (entry.kind == "Scene") {
    entry.body.AllowOnly({"objects"});
    BuildObjects(entry.body["objects"], *Object::Create(entry.path, &TemplateRoot()));
  } else if (const AssetType* type = AssetType::Find(entry.kind)) {
    type->read(type->create().get(), entry.body);
  }
}

// Mistakes are caught entry by entry, so one does not hide the next. A ContentError is reported as
// it stands, while a Fault gets the entry's place put in front.
void LoadTrees(Bake& bake) {
  for (const Entry* entry : bake.AllEntries()) {
    try {
      Load(*entry);
    } catch (const ContentError& mistake) {
      bake.Error(mistake.what());
    } catch (const Fault& fault) {
      bake.Error(fmt::format("{}: {}", entry->body.Place(), fault.what()));
    }
  }
}

LUMORA_BAKE_STEP(Produce, WriteTrees);
LUMORA_BAKE_STEP(Check, LoadTrees);

}  // namespace
}  // namespace lumora
