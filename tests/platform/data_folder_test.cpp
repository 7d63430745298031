/*
 * Checks that a data folder is made on demand and held by one owner at a time, and that settings
 * fall back to defaults while the error log names the problem without its value. Each test works
 * in its own temporary folder.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/settings.h"
#include "support/scoped.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

TEST(DataFolder, BelongsToOneGameAtATime) {
  TempFolder folder;
  std::optional<DataFolder> first(folder.path() / "not/made/yet");
  EXPECT_THROW(DataFolder{folder.path() / "not/made/yet"}, Fault);
  first.reset();
  // Destroying the first holder has to release the folder, or this second claim would throw as the
  // one above did.
  EXPECT_NO_THROW(DataFolder{folder.path() / "not/made/yet"});

  WriteFile(folder.path() / "file", "");
  EXPECT_THROW(DataFolder{folder.path() / "file"}, Fault);
}

TEST(Settings, FallBackWithAMessageThatQuotesNoValue) {
  TempFolder folder;
  ScopedErrors errors;
  const auto file = folder.path() / "settings.json";
  EXPECT_EQ(Settings::Load(file).Int("slot", 7), 7);
  EXPECT_EQ(errors.Take(), "") << "the file is optional";

  WriteFile(file, R"({"slot":"secret","remote":{"chests":2.5}})");
  const Settings settings = Settings::Load(file);
  EXPECT_EQ(settings.Number("remote.chests"), 2.5);
  EXPECT_EQ(settings.Int("slot", 7), 7);
  EXPECT_EQ(errors.Take(), "Ignoring the setting \"slot\": expected a number\n");

  // The text breaks off inside a string, so even the readable slot of 1 is dropped and 7 comes
  // back.
  WriteFile(file, R"({"slot":1,"token":"secret)");
  EXPECT_EQ(Settings::Load(file).Int("slot", 7), 7);
  const std::string message = errors.Take();
  EXPECT_NE(message.find("settings.json"), message.npos);
  EXPECT_EQ(message.find("secret"), message.npos);
}

}  // namespace
}  // namespace lumora
