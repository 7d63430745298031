// Bakes content/design/ into the design blob and content/strings/ into the string tables.
#include "bake/bake.h"
#include "bake/tables/design_blob.h"
#include "bake/tables/string_table.h"
#include "data/design/blob_reader.h"
#include "services/localization/localization.h"

namespace lumora {
namespace {

void BakeDesign(Bake& bake) {
  const std::filesystem::path folder = bake.contentFolder() / "design";
  // Without the folder there is nothing to bake. Once it exists, each sheet of the design needs
  // its file.
  if (!exists(folder)) return;
  bake.Write("Design/GameDesign", design::kBlobKind, BakeDesignBlob(folder));
}

void BakeStrings(Bake& bake) {
  const std::filesystem::path file = bake.contentFolder() / "strings/UIText.csv";
  if (!exists(file)) return;
  // Each heading after id becomes a table of its own, so id,en,de writes two.
  for (const auto& [locale, table] : BakeStringTable(Csv::Read(file))) {
    bake.Write(StringTablePath("UIText", locale), kStringTableKind, table);
  }
}

// Registers both functions under the same step, Produce; neither uses what the other writes.
LUMORA_BAKE_STEP(Produce, BakeDesign);
LUMORA_BAKE_STEP(Produce, BakeStrings);

}  // namespace
}  // namespace lumora
