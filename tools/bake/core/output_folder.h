// The folder of baked resources, with the memory that lets a bake skip what has not changed.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace lumora {

// Safe to use from several threads.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& file, std::string_view bytes);
  // What `make` gave the last time that this name had this key, or else what it gives now.
  std::string Remember(const std::string& name, uint64_t key,
                       const std::function<std::string()>& make);
  // Keeps the files that `work` wrote under this name and key, or runs it to write them.
  void RunUnlessDone(const std::string& name, uint64_t key, const std::function<void()>& work);
  // The job running on this thread found a mistake, so it must run again next time.
  static void SpoilCurrentJob();
  // Removes the resources that this bake neither wrote nor kept.
  void RemoveLeftovers();

 private:
  std::filesystem::path NoteFile(const std::string& name) const;
  std::optional<std::string> Recall(const std::string& name, uint64_t key) const;
  void Keep(const std::string& file);

  std::filesystem::path path_;
  std::mutex mutex_;
  std::set<std::string> current_;
};

}  // namespace lumora
