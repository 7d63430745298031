// Where the picture goes: a portrait window, or memory alone.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/math.h"

namespace lumora {

class Display {
 public:
  // Opens a window that fits the desktop. Throws a Fault of one plain line when there is no
  // display or no OpenGL ES 3.
  static void OpenWindow(const std::string& title, int width, int height);
  // The state at start, at 540x960: no window, and no graphics either until a frame is drawn.
  static void UseOffscreen(int width, int height);
  static void Close();

  // Of the picture in pixels: the window without the bars that a wide one gets.
  static int width();
  static int height();
  static Vec2 size() { return Vec2(width(), height()); }
  static bool windowed();
  // From a point of the window, counted from its top left, to pixels of the picture, counted from
  // its bottom left.
  static Vec2 WindowToScreen(Vec2 point);
  // Of the window, in the units that WindowToScreen takes.
  static Vec2 windowSize();

  // Frames a second; whoever runs the frames keeps to it.
  static inline int targetFrameRate = 30;
  static void SetVerticalSync(bool on);
  // The frame drawn last as a PNG; empty before the first.
  static std::string Screenshot();
  static bool SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace lumora
