// The folder that holds what the player keeps. One running game has it to itself, as on a phone.
#pragma once

#include <filesystem>
#include <string_view>

namespace lumora {

class DataFolder {
 public:
  // Makes the folder if need be and locks it until this object or the process ends. Throws a Fault,
  // worded for the player, when the folder cannot be used or another copy of the game has it.
  explicit DataFolder(const std::filesystem::path& path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // The user's own folder for this game.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace lumora
