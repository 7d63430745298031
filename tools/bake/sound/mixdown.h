// Turns a score into a finished sound file.
#pragma once

#include <string>

#include "bake/sound/synthesizer.h"

namespace lumora {

// The tracks balanced by loudness and brought to the score's peak. What rings on past the end of a
// loop is laid over its start, so that it joins without a seam; any other sound fades out.
Samples MixDown(const Score& score);

// A 16-bit stereo WAVE file.
std::string EncodeWave(const Samples& samples);

}  // namespace lumora
