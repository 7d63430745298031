/*
 * Checks that mistakes in content are reported with their place, first in templates built straight
 * into a scene and then through the baking program, by its exit status and error output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

TEST_F(SceneTest, AMistakeInATemplateNamesItsLine) {
  // Each mistake stands on the second line, in some cases after an empty first one, so a report
  // that merely named the start would fail. The source name "test" comes from Build.
  const std::pair<const char*, const char*> cases[] = {
      {"name: a\nBoxColider: {}", "test:2: unknown component 'BoxColider'"},
      {"BoxCollider:\n  sise: 2", "test:2: unknown field 'sise'"},
      {"children:\n  - positon: 1", "test:2: an object has no 'positon'"},
      {"\nScrollView: {content: Nowhere}", "test:2: no object at 'Nowhere'"},
      {"\nMeshRenderer: {mesh: No/Such}", "test:2: missing resource"},
      {"\nImage: {sprite: Common/nothing}", "test:2: "},
      {"\nAnimator: {clip: No/Such}", "test:2: missing resource"},
  };
  // If nothing is thrown the text stays empty and the comparison fails.
  for (const auto& [yaml, expected] : cases) {
    std::string said;
    try {
      Build(yaml);
    } catch (const ContentError& mistake) {
      said = mistake.what();
    }
    EXPECT_TRUE(said.starts_with(expected)) << said;
  }
}

// The real program on a copy of the real content, starting from what the build has baked.
TEST(Bake, StopsAtAMisspeltFieldWithFileAndLine) {
  namespace fs = std::filesystem;
  // The broken file goes into a copy, which leaves the real content untouched.
  const TempFolder temp;
  const fs::path source = ProgramFolder() / LUMORA_SOURCE_FOLDER;
  fs::copy(source / "content", temp.path() / "content", fs::copy_options::recursive);
  fs::create_directory_symlink(source / "tools", temp.path() / "tools");
  fs::copy(ProgramFolder() / "resources", temp.path() / "out", fs::copy_options::recursive);
  WriteFile(temp.path() / "content/bad.yaml", "Template Bad:\n  BoxCollider:\n    sise: 2\n");

  // The program runs inside the folder, so its relative paths and the file "said" end up there.
  const int status = std::system(fmt::format("cd '{}' && '{}/lumora-bake' content out 2>said",
                                             temp.path().string(), ProgramFolder().string())
                                     .c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string said = ReadFile(temp.path() / "said").value_or("");
  EXPECT_NE(said.find("content/bad.yaml:3: unknown field 'sise'"), said.npos) << said;
}

}  // namespace
}  // namespace lumora
