/*
 * Registers the end marker and describes its one setting, IsForceCamera.
 */
#include "track/roads/end_marker.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(EndMarker);

void EndMarker::Describe(Fields& f) { f("IsForceCamera", IsForceCamera); }

}  // namespace lumora
