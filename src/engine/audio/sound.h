// A baked sound: where its samples lie and, for music, the time that it keeps.
#pragma once

#include <filesystem>

#include "engine/audio/music_sync.h"
#include "engine/resources/asset.h"

namespace lumora {

struct Sound {
  static Asset<Sound> Load(std::string_view path);

  std::string path;
  std::filesystem::path file;
  audio::SyncInfo timing;
};

}  // namespace lumora
