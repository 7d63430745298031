// Copies the typeface from the system, so that the resources stand alone.
#include "bake/bake.h"
#include "engine/base/files.h"
#include "engine/ui/font.h"

namespace lumora {
namespace {

constexpr char kInstalledFont[] = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

void CopyFont(Bake& bake) {
  bake.Job(font::kPath, kInstalledFont, [&bake] {
    const std::optional<std::string> bytes = ReadFile(kInstalledFont);
    if (!bytes)
      throw Fault(fmt::format("{} is missing: install fonts-lxgw-wenkai", kInstalledFont));
    bake.Write(font::kPath, font::kKind, *bytes);
  });
}

LUMORA_BAKE_STEP(Produce, CopyFont);

}  // namespace
}  // namespace lumora
