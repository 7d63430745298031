// Small values that outlive the process but are no part of the player's record.
#pragma once

#include <string>

namespace lumora {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
};

}  // namespace lumora
