// Whole files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Makes the folders on the way. It writes in place: not for data that must survive a crash.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::filesystem::path ProgramFolder();

}  // namespace lumora
