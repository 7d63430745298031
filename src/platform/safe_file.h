// File operations for data that must survive a crash, a power cut or a full disk.
#pragma once

#include <filesystem>
#include <string_view>

namespace lumora {

// Whatever happens, the file afterwards holds either all its old bytes or all the new ones.
// Throws std::system_error when it still holds the old ones.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Renames a file to "<name>.unreadable-N", with the first N that is free, and returns the new path.
// Throws std::system_error when the file is still where it was.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace lumora
