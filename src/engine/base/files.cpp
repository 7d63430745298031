/*
 * Reads and writes whole files as bytes, and finds the folder of the running program.
 */
#include "engine/base/files.h"

#include <cstdio>

namespace lumora {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  std::error_code error;
  // The size only saves reallocations; the loop reads until the end whatever it says.
  if (const auto size = std::filesystem::file_size(path, error); !error) bytes.reserve(size);
  char block[1 << 14];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  // A zero count means the end or an error, and only the open file can tell which.
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool whole = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  // Closing writes out buffered bytes, so it can fail too.
  return std::fclose(file) == 0 && whole;
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace lumora
