/*
 * Lets a bake skip work by means of notes, one file for each name under the notes folder. A note
 * holds the key on its first line and then what the job gave: a text for Remember, the list of
 * written files for RunUnlessDone. A note with another key counts as none. Meanwhile `current_`
 * gathers each file written or kept, and RemoveLeftovers deletes the others, reading the set
 * without the lock, so it must run after all jobs have ended.
 */
#include "bake/core/output_folder.h"

#include <sstream>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotesFolder = ".bake";

// One for each thread, so jobs running side by side do not mix their lists. A job must therefore
// write from the thread that runs it.
thread_local std::string writtenByJob;  // A file a line.
thread_local bool jobSpoilt = false;

// The line break ends the key, so that key 1 does not match a note for key 12.
std::string Heading(uint64_t key) { return fmt::format("{:x}\n", key); }

}  // namespace

fs::path OutputFolder::NoteFile(const std::string& name) const {
  return path_ / kNotesFolder / fmt::format("{:x}", std::hash<std::string>()(name));
}

std::optional<std::string> OutputFolder::Recall(const std::string& name, uint64_t key) const {
  const std::string note = ReadFile(NoteFile(name)).value_or("");
  if (!note.starts_with(Heading(key))) return std::nullopt;
  return note.substr(Heading(key).size());
}

void OutputFolder::Keep(const std::string& file) {
  const std::lock_guard lock(mutex_);
  current_.insert(file);
}

void OutputFolder::Write(const std::string& file, std::string_view bytes) {
  Keep(file);
  writtenByJob += file + "\n";
  // An unchanged file is left alone and keeps its time of modification.
  if (ReadFile(path_ / file) == bytes) return;
  if (!WriteFile(path_ / file, bytes)) throw Fault("cannot write " + (path_ / file).string());
}

std::string OutputFolder::Remember(const std::string& name, uint64_t key,
                                   const std::function<std::string()>& make) {
  if (auto known = Recall(name, key)) return std::move(*known);
  std::string made = make();
  WriteFile(NoteFile(name), Heading(key) + made);
  return made;
}

void OutputFolder::RunUnlessDone(const std::string& name, uint64_t key,
                                 const std::function<void()>& work) {
  if (const auto list = Recall(name, key)) {
    std::vector<std::string> files;
    std::istringstream lines(*list);
    for (std::string file; std::getline(lines, file);) files.push_back(file);
    // A deleted output makes the job run again although its key still fits.
    if (std::ranges::all_of(files, [&](const auto& file) { return exists(path_ / file); })) {
      for (const std::string& file : files) Keep(file);
      return;
    }
  }
  // The old note goes first, so that it cannot vouch for half-written files if `work` throws.
  fs::remove(NoteFile(name));
  writtenByJob.clear();
  jobSpoilt = false;
  work();
  if (!jobSpoilt) WriteFile(NoteFile(name), Heading(key) + writtenByJob);
}

void OutputFolder::SpoilCurrentJob() { jobSpoilt = true; }

void OutputFolder::RemoveLeftovers() {
  // Only a folder that an earlier bake marked as its own is ever cleaned.
  const fs::path mark = path_ / kNotesFolder / "resources";
  if (!exists(mark)) return void(WriteFile(mark, ""));
  // Gathered first, so that nothing is deleted under the running iterator.
  std::vector<fs::path> leftovers;
  for (const auto& file : fs::recursive_directory_iterator(path_)) {
    const std::string name = file.path().lexically_relative(path_).string();
    if (file.is_regular_file() && !name.starts_with(kNotesFolder) && !current_.contains(name)) {
      leftovers.push_back(file.path());
    }
  }
  for (const fs::path& file : leftovers) fs::remove(file);
}

}  // namespace lumora
