// The fixture of whole-game tests: the real scenes and content under the driver.
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace lumora {

// A process can launch the game once. A test that restarts it puts each launch in InOwnProcess;
// they share the data folder and the clock. Any error line that was not expected fails the test.
class PlayTest : public testing::Test {
 protected:
  static constexpr const char* kLaunchTime = "2026-03-04T12:00:00Z";

  PlayTest();
  void TearDown() override { Quit(); }

  // Starts the game, and runs no frame of it.
  void StartDriver();
  // Starts the game and waits until the loading screen has gone.
  // `editSave` is given the record as soon as it has been loaded.
  void Launch(const std::function<void()>& editSave = {});
  // The same with the opening and every lesson behind the player.
  void LaunchPastTutorial(const std::function<void()>& editSave = {});
  // A normal quit, which saves.
  void Quit();
  void InOwnProcess(const std::function<void()>& launch);

  // A driver command; one that fails ends the test.
  Json Do(const std::string& command);
  // Taps, then gives the screens time to finish moving.
  void Tap(const std::string& path);
  void Wait(double seconds) { driver->Wait(seconds); }
  Json State() { return Do("state"); }
  std::string Window();  // Empty when there is none.
  bool HasPanel(std::string_view name);
  // These wait up to `seconds` and end the test when it does not come.
  void AwaitWindow(const std::string& name, double seconds = 10);
  void AwaitPanel(const std::string& name, double seconds = 10);
  // Of the shown object whose path ends in `path`.
  bool Shows(std::string_view path);
  std::string TextOf(std::string_view path);
  // The data of the logged events of that name, oldest first.
  std::vector<Json> Events(std::string_view name) const;
  // Allows error lines that contain this text.
  void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

  TempFolder folder;
  DriverOptions options;
  std::unique_ptr<Driver> driver;

 private:
  Json FindShown(std::string_view path);

  std::vector<std::string> expectedErrors_;
  int observer_ = 0;
};

}  // namespace lumora
