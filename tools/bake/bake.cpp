/*
 * Runs the bake: it reads the YAML files into entries, then takes the registered steps through the
 * phases and collects the mistakes. Steps read entries and queue jobs, and RunPhase carries the
 * jobs out once the phase's steps have returned. Entries, queue, output folder and errors live in
 * one State. Only the errors have a lock here, so entries and jobs must be added from the main
 * thread.
 */
#include "bake/bake.h"

#include <map>
#include <mutex>
#include <set>

#include "bake/core/expander.h"
#include "bake/core/output_folder.h"
#include "bake/core/parallel.h"
#include "bake/core/yaml_reader.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// `sourceFile` is a view of the text given to Register, which must outlive the bake; the step
// macro passes a literal.
struct Step {
  BakePhase phase;
  std::string_view sourceFile;
  void (*run)(Bake&);
};

struct PendingJob {
  std::string name;
  uint64_t key;
  std::function<void()> work;
  bool mainThread;
};

// Being local to the function, the list is created on first use, so registrations from other
// files' static initialisers work in whatever order they run.
std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}

uint64_t Hash(std::string_view bytes, uint64_t seed) {
  return std::hash<std::string_view>()(bytes) ^ (seed * 0x9e3779b97f4a7c15);
}

// Stands for the code of a step, so that changing the code redoes its jobs.
uint64_t HashSourcesBeside(const fs::path& top, std::string_view sourceFile) {
  // A path ending in tools/bake/sound/x.cpp leads to tools/bake/sound below `top`. Without that
  // part, or when the folder is absent, the sum is 0.
  const size_t start = sourceFile.find("tools/bake/");
  if (start == sourceFile.npos) return 0;
  uint64_t sum = 0;
  std::error_code absent;
  for (const auto& file :
       fs::directory_iterator((top / sourceFile.substr(start)).parent_path(), absent)) {
    // Adding makes the result independent of the order in which the folder lists its files. Names
    // are not hashed, and subfolders are not entered.
    if (file.is_regular_file()) sum += Hash(ReadFile(file.path()).value_or(""), 0);
  }
  return sum;
}

}  // namespace

struct Bake::State {
  State(fs::path content, fs::path output)
      : content(std::move(content)), output(std::move(output)) {}

  // The first entry under a kind and path stays; a second one fails at its own place and names the
  // first.
  void Insert(Entry entry) {
    const auto key = std::pair(entry.kind, entry.path);
    if (const auto other = entries.find(key); other != entries.end()) {
      entry.body.Fail(fmt::format("{} '{}' is already at {}", entry.kind, entry.path,
                                  other->second.body.Place()));
    }
    entries.emplace(key, std::move(entry));
  }

  fs::path content;
  OutputFolder output;
  Expander expander;
  // Sorted by kind, then path. Adding to a map does not move its elements, so pointers handed out
  // by Entries stay valid while steps add more.
  std::map<std::pair<std::string, std::string>, Entry> entries;
  std::set<std::string, std::less<>> knownKinds;
  std::vector<PendingJob> jobs;
  // Belongs to the step now running; Job mixes it into the keys.
  uint64_t stepHash = 0;
  std::mutex errorMutex;
  // A set, so the same mistake noted twice is reported once.
  std::set<std::string> errors;
};

Bake::Bake(fs::path contentFolder, fs::path outputFolder)
    : state_(std::make_unique<State>(fs::absolute(contentFolder), fs::absolute(outputFolder))) {}

Bake::~Bake() = default;

bool Bake::Register(BakePhase phase, const char* sourceFile, void (*step)(Bake&)) {
  Steps().push_back({phase, sourceFile, step});
  return true;
}

std::vector<std::string> Bake::Run() {
  using enum BakePhase;
  SetResourceFolder(state_->output.path());
  Try([this] { ReadEntries(); });
  for (const BakePhase phase : {Generate, Produce, Render, Pack, Check}) {
    // Also stops before the first phase when reading the entries failed.
    if (!state_->errors.empty()) break;
    if (phase == Check) state_->output.RemoveLeftovers();
    RunPhase(phase);
  }
  // knownKinds is complete only after all phases have run. After an early stop, kinds that belong
  // to later steps would be reported wrongly.
  if (state_->errors.empty()) {
    for (const Entry* entry : AllEntries()) {
      if (state_->knownKinds.contains(entry->kind)) continue;
      Error(fmt::format("{}: unknown kind '{}'", entry->body.Place(), entry->kind));
    }
  }
  return {state_->errors.begin(), state_->errors.end()};
}

void Bake::ReadEntries() {
  const std::vector<fs::path> files = Files(".yaml");
  std::vector<Node> documents(files.size());
  // Each thread fills just its own slot, and a file that fails does not keep the others from being
  // read.
  ParallelFor(files.size(), [&](size_t i) {
    Try([&] {
      const std::string text = ReadContent(files[i]);
      const std::string shown = (state_->content.filename() / files[i]).string();
      // A remembered tree and a freshly parsed one both pass through Deserialize, so later code
      // sees the same form.
      documents[i] = Node::Deserialize(state_->output.Remember(
          shown, Hash(text, 0), [&] { return ReadYaml(text, shown).Serialize(); }));
    });
  });

  // Macros and constants are all defined before anything is expanded, so a file may use those of a
  // later file. The pointers lead into `documents`, which must not change from here on.
  std::vector<const Node*> written;
  for (const Node& document : documents) {
    for (const Node& member : document) {
      Try([&] {
        if (!state_->expander.Define(member)) written.push_back(&member);
      });
    }
  }

  std::vector<std::vector<Entry>> expanded(written.size());
  ParallelFor(written.size(), [&](size_t i) {
    Try([&] { expanded[i] = state_->expander.ExpandEntries(*written[i]); });
  });
  // Inserting after the threads are done, in file order, makes it predictable which of two
  // duplicates is reported.
  for (auto& entries : expanded) {
    for (Entry& entry : entries) Try([&] { state_->Insert(std::move(entry)); });
  }
}

void Bake::RunPhase(BakePhase phase) {
  for (const Step& step : Steps()) {
    if (step.phase != phase) continue;
    // Must be set before the step runs, as its calls to Job read it.
    state_->stepHash = HashSourcesBeside(state_->content.parent_path(), step.sourceFile);
    Try([&] { step.run(*this); });
  }
  // Empties the queue, so the next phase starts without these jobs.
  const std::vector<PendingJob> jobs = std::exchange(state_->jobs, {});
  const auto run = [&](const PendingJob& job) {
    Try([&] { state_->output.RunUnlessDone(job.name, job.key, job.work); });
  };
  ParallelFor(jobs.size(), [&](size_t i) {
    if (!jobs[i].mainThread) run(jobs[i]);
  });
  // These run one at a time, after the parallel ones.
  for (const PendingJob& job : jobs) {
    if (job.mainThread) run(job);
  }
}

const fs::path& Bake::contentFolder() const { return state_->content; }

std::vector<fs::path> Bake::Files(std::string_view extension) const {
  std::vector<fs::path> files;
  for (const auto& file : fs::recursive_directory_iterator(state_->content)) {
    if (file.path().extension() != extension) continue;
    files.push_back(file.path().lexically_relative(state_->content));
  }
  // Folder iteration has no fixed order; sorting gives the same order on each run.
  std::ranges::sort(files);
  return files;
}

std::string Bake::ReadContent(const fs::path& file) const {
  std::optional<std::string> text = ReadFile(state_->content / file);
  if (!text) PlaceIn(file, 1).Fail("cannot be read");
  return std::move(*text);
}

Node Bake::PlaceIn(const fs::path& file, int line) const {
  Node place;
  place.SetPlace((state_->content.filename() / file).string(), line);
  return place;
}

std::vector<const Entry*> Bake::Entries(std::string_view kind) {
  // Asking marks the kind as known even when it has no entries. AllEntries and FindEntry do not
  // mark it.
  state_->knownKinds.emplace(kind);
  std::vector<const Entry*> entries = AllEntries();
  std::erase_if(entries, [&](const Entry* entry) { return entry->kind != kind; });
  return entries;
}

std::vector<const Entry*> Bake::AllEntries() const {
  std::vector<const Entry*> entries;
  for (const auto& [key, entry] : state_->entries) entries.push_back(&entry);
  return entries;
}

const Entry* Bake::FindEntry(std::string_view kind, std::string_view path) const {
  const auto found = state_->entries.find({std::string(kind), std::string(path)});
  return found != state_->entries.end() ? &found->second : nullptr;
}

// Macros are expanded here, so steps that read the entry see a finished body. A duplicate throws
// to the caller.
void Bake::AddEntry(std::string kind, std::string path, const Node& body) {
  state_->Insert({std::move(kind), std::move(path), state_->expander.Expand(body)});
}

void Bake::Write(std::string_view path, std::string_view kind, std::string_view bytes) {
  state_->output.Write(fmt::format("{}.{}", path, kind), bytes);
}

// `work` runs after the step has returned, so it must not hold references to the step's local
// variables.
void Bake::Job(std::string name, std::string_view inputs, std::function<void()> work,
               bool mainThread) {
  state_->jobs.push_back(
      {std::move(name), Hash(inputs, state_->stepHash), std::move(work), mainThread});
}

void Bake::Error(std::string message) {
  const std::lock_guard lock(state_->errorMutex);
  state_->errors.insert(std::move(message));
  OutputFolder::SpoilCurrentJob();
}

// Catches what derives from std::exception; anything else passes through.
void Bake::Try(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    Error(fault.what());
  }
}

}  // namespace lumora
