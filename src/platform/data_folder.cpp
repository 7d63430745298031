#include "platform/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/log.h"

namespace lumora {

DataFolder::DataFolder(const std::filesystem::path& path) : path_(std::filesystem::absolute(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  // The lock is on the folder itself and held by the kernel, so a crash leaves nothing to clear up.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) {
    throw Fault(fmt::format("Cannot use the data folder {}: {}", path_.string(),
                            error ? error.message() : std::strerror(errno)));
  }
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw Fault(fmt::format("Lumora is already running with the data folder {}. Close it first.",
                            path_.string()));
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::filesystem::path DataFolder::DefaultPath() {
  char* const folder = SDL_GetPrefPath("", "Lumora");
  if (!folder) throw Fault(fmt::format("Cannot find a data folder: {}", SDL_GetError()));
  std::filesystem::path path = folder;
  SDL_free(folder);
  return path;
}

}  // namespace lumora
