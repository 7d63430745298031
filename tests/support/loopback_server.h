// A real HTTP server on 127.0.0.1, for tests of whatever makes requests.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumora {

class LoopbackServer {
 public:
  struct Request {
    std::string head;  // The request line and the headers, as sent.
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path = "/") const;
  // Queues the answer to one request. With none queued, a request gets an empty 200.
  void Reply(int status, const std::string& body = "");
  // Queues bytes to be sent just as they are before the connection closes.
  void ReplyRaw(std::string bytes);
  std::vector<Request> requests() const;

 private:
  void Serve(int connection);

  int listener_;
  int port_;
  mutable std::mutex mutex_;
  std::deque<std::string> replies_;
  std::vector<Request> requests_;
  std::thread thread_;
};

// Calls `step` until it returns true, leaving the network real time in between. False on giving up.
bool PumpUntil(const std::function<bool()>& step);

}  // namespace lumora
