/*
 * Answers HTTP requests on a thread of its own, one connection at a time, while the test queues
 * replies and reads back what was asked. The mutex guards both lists, which the two threads share.
 * Each connection carries one request and is then closed.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

std::string Response(int status, const std::string& body) {
  return fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                     status, body.size(), body);
}

// False at the end of the stream, on an error and when the receive timeout set in `Serve` runs
// out.
bool ReadMore(int connection, std::string& text) {
  char block[4096];
  const ssize_t count = read(connection, block, sizeof block);
  if (count > 0) text.append(block, count);
  return count > 0;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);  // The machine may send its requests through a proxy.
  // The port is left at zero, so the system picks a free one, and `getsockname` then tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  LUMORA_ASSERT(bind(listener_, generic, size) == 0 && listen(listener_, SOMAXCONN) == 0 &&
                getsockname(listener_, generic, &size) == 0);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      Serve(connection);
      close(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener_, SHUT_RDWR);  // Ends the wait for the next connection.
  // The thread must be out of `accept` before the descriptor is closed, or its number could be
  // reused under it.
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::Reply(int status, const std::string& body) {
  ReplyRaw(Response(status, body));
}

void LoopbackServer::ReplyRaw(std::string bytes) {
  const std::lock_guard lock(mutex_);
  replies_.push_back(std::move(bytes));
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Serve(int connection) {
  const timeval patience{.tv_sec = 20};  // A client that stalls must not hang the test's end.
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

  std::string text;
  size_t headEnd;
  while ((headEnd = text.find("\r\n\r\n")) == text.npos) {
    if (!ReadMore(connection, text)) return;
  }
  // The +2 keeps the last header's line break, and the +4 skips the blank line. Part of the body
  // may have come with the head.
  Request request{text.substr(0, headEnd + 2), text.substr(headEnd + 4)};
  constexpr char kLength[] = "Content-Length:";
  const char* const length = strcasestr(request.head.c_str(), kLength);
  // `stoul` skips the space before the number and stops at the line break. Without the header, no
  // more is read.
  while (length && request.body.size() < std::stoul(length + std::strlen(kLength))) {
    if (!ReadMore(connection, request.body)) return;
  }

  std::string reply = Response(200, "");
  {
    const std::lock_guard lock(mutex_);
    // Recorded before the answer goes out, so a client that has its reply can count on finding the
    // request listed.
    requests_.push_back(std::move(request));
    if (!replies_.empty()) {
      reply = std::move(replies_.front());
      replies_.pop_front();
    }
  }
  // Without the flag, a client that has hung up would end the test program with SIGPIPE.
  send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

bool PumpUntil(const std::function<bool()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!step()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace lumora
