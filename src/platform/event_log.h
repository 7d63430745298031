// Where analytics events go.
#pragma once

#include <string_view>

namespace lumora {

class EventLog {
 public:
  virtual ~EventLog() = default;

  // `json` is the text of one object. The caller never learns whether the event arrived.
  virtual void Send(std::string_view name, std::string_view json) = 0;
};

}  // namespace lumora
