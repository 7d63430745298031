/*
 * Registers the hint marker, which has no behaviour of its own.
 */
#include "track/hints/high_jump_hint.h"

namespace lumora {

LUMORA_COMPONENT(HighJumpHint);

}  // namespace lumora
