// Web requests that run beside the frame loop and are answered inside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpFile {
  std::string field;
  std::string name;
  std::string type;
  std::string bytes;
};

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest PostJson(std::string url, std::string json);
  // URL-encoded, or multipart when there are files, which then follow the fields.
  static HttpRequest PostForm(std::string url, const HttpFields& fields,
                              const std::vector<HttpFile>& files = {});

  std::string url;  // http or https
  HttpFields headers;
  std::optional<std::string> body;  // With one, the request is a POST.
  float timeoutSeconds = 30;
};

struct HttpResponse {
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
  // The error, or else the status, in words for the log.
  std::string Problem() const;

  // Why no whole answer came. It never quotes the address, which may be a secret.
  std::string error;
  int status = 0;
  std::string body;
};

// A request under way; a routine can wait until it is done.
struct HttpCall {
  bool done = false;
  float progress = 0;  // Of upload and download together, 0 to 1.
  HttpResponse response;
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  // Drops the requests under way without completing them.
  ~HttpClient();

  // Returns at once. The call always completes in a later Update, also when it cannot be sent.
  std::shared_ptr<const HttpCall> Send(HttpRequest request, Completion onDone = {});
  // Moves every request on as far as it can without waiting.
  void Update();

 private:
  struct Transfer;

  void* multi_ = nullptr;  // Made for the first request: most launches never send one.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// As a form writes it: a space becomes "+" and other reserved bytes "%XX".
std::string UrlEncode(std::string_view text);

}  // namespace lumora
