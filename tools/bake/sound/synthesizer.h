// Plays one track of a score on the sampled instruments.
#pragma once

#include <vector>

#include "bake/sound/score.h"
#include "engine/base/math.h"

namespace lumora {

// Frames of left and right, at audio::kSampleRate.
using Samples = std::vector<Vec2>;

Samples Synthesize(const Score::Track& track, size_t frames);

}  // namespace lumora
