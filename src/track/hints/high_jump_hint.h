// Marks where a road piece wants a jump hint. Its scale along x is the hint's width.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class HighJumpHint : public Component {};

}  // namespace lumora
