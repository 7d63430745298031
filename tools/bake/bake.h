// The bake turns content/ into resources. Each kind of content has a step, in a folder of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/node.h"

namespace lumora {

// One `Kind Some/Path:` of a YAML file, with its macros expanded.
struct Entry {
  std::string kind;
  std::string path;
  Node body;
};

// A phase's steps run one after another on the main thread, then all their jobs side by side.
// The bake stops after the first phase that found a mistake.
enum class BakePhase {
  Generate,  // Entries from other entries, such as a template from a road.
  Produce,   // Resources from entries and files.
  Render,    // Resources made by loading those, such as portraits.
  Pack,      // Resources that gather all of the above, such as atlases.
  Check,     // Everything is written and can be loaded as the game loads it.
};

class Bake {
 public:
  Bake(std::filesystem::path contentFolder, std::filesystem::path outputFolder);
  ~Bake();

  // Answers the mistakes found, each beginning with its file and line.
  std::vector<std::string> Run();

  const std::filesystem::path& contentFolder() const;
  // The content's files with an extension such as ".svg", in order, relative to contentFolder.
  std::vector<std::filesystem::path> Files(std::string_view extension) const;
  std::string ReadContent(const std::filesystem::path& file) const;
  // An empty node at that line of a content file, to Fail at.
  Node PlaceIn(const std::filesystem::path& file, int line) const;

  // A kind that no step ever asks for is a mistake.
  std::vector<const Entry*> Entries(std::string_view kind);
  std::vector<const Entry*> AllEntries() const;
  const Entry* FindEntry(std::string_view kind, std::string_view path) const;
  // The body may use macros.
  void AddEntry(std::string kind, std::string path, const Node& body);

  // Writes the resource "path.kind"; from any thread.
  void Write(std::string_view path, std::string_view kind, std::string_view bytes);
  // Work that is skipped while `inputs` and the sources in the step's folder stay the same, so it
  // must have no effect but its Writes. It runs on another thread, or with `mainThread` on this
  // one.
  void Job(std::string name, std::string_view inputs, std::function<void()> work,
           bool mainThread = false);

  // Notes a mistake and goes on; from any thread. `Try` notes whatever `work` throws.
  void Error(std::string message);
  void Try(const std::function<void()>& work);

  static bool Register(BakePhase phase, const char* sourceFile, void (*step)(Bake&));

 private:
  struct State;
  void ReadEntries();
  void RunPhase(BakePhase phase);

  std::unique_ptr<State> state_;
};

#define LUMORA_BAKE_STEP(phase, function)                   \
  [[maybe_unused]] static const bool registered##function = \
      ::lumora::Bake::Register(::lumora::BakePhase::phase, __FILE__, function)

}  // namespace lumora
