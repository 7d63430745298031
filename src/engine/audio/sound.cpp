/*
 * Builds a sound from its resource node: its path, its wav file and its beat and grid lengths,
 * without reading samples.
 */
#include "engine/audio/sound.h"

#include "engine/resources/resources.h"

namespace lumora {

Asset<Sound> Sound::Load(std::string_view path) {
  const Node facts = ReadResourceNode(path, "Sound");
  return std::make_shared<Sound>(Sound{std::string(path),
                                       ResourceFile(path, "wav"),
                                       {facts["beat"].Float(), facts["grid"].Float()}});
}

}  // namespace lumora
