// The machine the game runs on: what it is, and the odd jobs it does for the game.
#pragma once

#include <string>

namespace lumora {

struct DeviceFacts {
  int processorMHz = 0;
  int memoryMB = 0;
  int shaderLevel = 0;   // 20 is the lowest programmable level, 35 is OpenGL ES 3.0
  int graphicsTier = 0;  // 1 to 3
  std::string system;    // on a phone, the API level follows the first "-"
};

class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceFacts facts() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual void Vibrate() = 0;
  // Opens an http or https address in the system's browser. Anything else is refused.
  virtual void OpenWebPage(const std::string& url) = 0;
};

}  // namespace lumora
