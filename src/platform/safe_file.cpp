/*
 * Replaces a file by writing a sibling temporary, flushing it, renaming it over the target and
 * then flushing the folder. MoveAside shares that last folder flush after its own rename.
 * Descriptor owns each open descriptor and closes it on every path out, including a throw.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lumora {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }

  bool Write(std::string_view bytes) {
    // A write may take only part of the bytes or be interrupted by a signal, so the loop carries
    // on with what is left.
    while (fd_ >= 0 && !bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return fd_ >= 0;
  }
  bool Flush() { return fd_ >= 0 && fsync(fd_) == 0; }

 private:
  int fd_;
};

// Makes a rename last. Its failure is not reported, since the rename itself has been done.
void FlushFolderOf(const fs::path& path) {
  // A bare file name has an empty parent path; made absolute first, it gives a folder that can be
  // opened.
  Descriptor(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = path.string() + ".tmp";
  Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The flush must precede the rename, or a power cut could leave the final name on incomplete
  // content.
  if (!file.Write(bytes) || !file.Flush() || rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved at once, because unlink may overwrite errno.
    const int cause = errno;
    unlink(temporary.c_str());
    throw std::system_error(cause, std::generic_category(), path.string());
  }
  FlushFolderOf(path);
}

fs::path MoveAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path aside = path.string() + ".unreadable-" + std::to_string(number);
    // Links are not followed, so a dangling one also counts as taken and is not replaced by the
    // rename.
    if (fs::exists(fs::symlink_status(aside))) continue;
    fs::rename(path, aside);
    FlushFolderOf(path);
    return aside;
  }
}

}  // namespace lumora
