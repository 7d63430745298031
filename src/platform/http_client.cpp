/*
 * Builds request bodies and runs the transfers through one libcurl multi handle, without threads
 * of its own. Send wraps a request in a Transfer, which sets up an easy handle and joins it to the
 * multi handle. Update then moves the transfers on, marks those that ended and runs their
 * completions. Caller and Transfer share the HttpCall, so it stays readable after the Transfer is
 * gone. Nothing advances between Updates, so they must keep coming.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/log.h"

namespace lumora {
namespace {

constexpr size_t kMaxResponseBytes = 32 << 20;
constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

// Keeps a text from ending the header line, or the quotes, that it is put in.
std::string Without(std::string text, std::string_view characters) {
  std::erase_if(text, [characters](char c) { return characters.find(c) != characters.npos; });
  return text;
}
std::string OneLine(const std::string& text) { return Without(text, "\r\n"); }
// Drops what it cannot hold instead of escaping it: a file named a"b.png is sent as "ab.png".
std::string Quoted(const std::string& text) { return '"' + Without(text, "\r\n\"\\") + '"'; }

HttpRequest Post(std::string url, std::string type, std::string body) {
  return {std::move(url), {{"Content-Type", std::move(type)}}, std::move(body)};
}

HttpRequest PostMultipart(std::string url, const HttpFields& fields,
                          const std::vector<HttpFile>& files) {
  constexpr char kHead[] = "Content-Disposition: form-data; name=";
  std::vector<std::string> sections;
  for (const auto& [name, value] : fields) {
    sections.push_back(kHead + Quoted(name) + "\r\n\r\n" + value);
  }
  for (const HttpFile& file : files) {
    sections.push_back(kHead + Quoted(file.field) + "; filename=" + Quoted(file.name) +
                       "\r\nContent-Type: " + OneLine(file.type) + "\r\n\r\n" + file.bytes);
  }

  std::string boundary;
  const auto holdsBoundary = [&](const std::string& s) { return s.find(boundary) != s.npos; };
  // The empty boundary is found in any section, so the loop runs at least once and picks number 0.
  // If a file happens to contain that text, number 1 is tried, and so on, because a boundary
  // inside a section would cut it in two.
  for (int number = 0; std::ranges::any_of(sections, holdsBoundary); ++number) {
    boundary = fmt::format("lumora-form-boundary-{}", number);
  }

  std::string body;
  for (const std::string& section : sections) body += "--" + boundary + "\r\n" + section + "\r\n";
  body += "--" + boundary + "--\r\n";
  return Post(std::move(url), "multipart/form-data; boundary=" + boundary, std::move(body));
}

// libcurl passes 1 as the unnamed size, so `count` is the number of bytes. A body of exactly
// 33,554,432 bytes is accepted; one byte more is not.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxResponseBytes) return 0;  // Ends the transfer with an error.
  body.append(bytes, count);
  return count;
}

int NoteProgress(void* target, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal,
                 curl_off_t up) {
  // Counts both directions: 500 of 500 bytes up and 250 of 1000 down give 0.5. Until a total is
  // known, the last value stands. The cap matters when only the upload's size is known, as the
  // bytes received can then exceed the total.
  if (const curl_off_t total = downTotal + upTotal; total > 0) {
    *static_cast<float*>(target) = std::min(static_cast<float>(down + up) / total, 1.f);
  }
  // Anything but 0 would abort the transfer.
  return 0;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {std::move(url)}; }

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  HttpRequest request = Post(std::move(url), "application/json", std::move(json));
  request.headers.emplace_back("Accept", "application/json");
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields,
                                  const std::vector<HttpFile>& files) {
  if (!files.empty()) return PostMultipart(std::move(url), fields, files);
  std::string body;
  for (const auto& [name, value] : fields) {
    // The fields a = "1" and b = "x y" give a=1&b=x+y.
    body += (body.empty() ? "" : "&") + UrlEncode(name) + '=' + UrlEncode(value);
  }
  return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body));
}

std::string HttpResponse::Problem() const {
  return error.empty() ? fmt::format("HTTP status {}", status) : error;
}

struct HttpClient::Transfer {
  Transfer(CURLM* multi, HttpRequest request, Completion onDone)
      : multi(multi), request(std::move(request)), onDone(std::move(onDone)) {
    // A request that cannot start is only marked as finished here. Update then completes it like
    // any other, so the completion never runs inside Send.
    if (!Start()) Finish(CURLE_FAILED_INIT);
  }

  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // the handle refers to it until then.
    if (easy) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  bool Start() {
    if (!easy) return false;
    headers = curl_slist_append(headers, "Expect:");  // Uploads need not ask before they begin.
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, OneLine(name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this bare pointer, and the one to `progress`, for the whole transfer; `call`
    // keeps both targets alive even if the caller drops its copy.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call->response.body);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, NoteProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &call->progress);
    // An empty body still makes a POST; only a missing one makes a GET.
    if (request.body) {
      // libcurl does not copy these bytes, so `request` must stay unchanged until the handle is
      // gone. The size is given outright because a file's bytes may include zeros.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
    } else {
      // A post is never redirected: it may carry a token meant for that address alone.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  // A 404 is no error at this level: `error` stays empty and the status tells. Without any
  // response the status stays 0.
  void Finish(CURLcode result) {
    long status = 0;
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    call->response.status = static_cast<int>(status);
    if (result != CURLE_OK) call->response.error = curl_easy_strerror(result);
    finished = true;
  }

  CURLM* multi;
  HttpRequest request;
  Completion onDone;
  std::shared_ptr<HttpCall> call = std::make_shared<HttpCall>();
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  bool finished = false;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  // Each Transfer takes its handle out of `multi_` as it is destroyed, so this must come before
  // the cleanup.
  transfers_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<const HttpCall> HttpClient::Send(HttpRequest request, Completion onDone) {
  // A static local, so libcurl's global setup runs once per process, ahead of the first handle.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!multi_) multi_ = curl_multi_init();
  transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), std::move(onDone)));
  return transfers_.back()->call;
}

void HttpClient::Update() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  // The transfers are only marked in this loop. Removing a handle here would invalidate the
  // message being read.
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    for (const auto& transfer : transfers_) {
      if (transfer->easy == message->easy_handle) transfer->Finish(message->data.result);
    }
  }

  // Taken out of the list first, because a completion may send the next request.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers_) {
    if (transfer->finished) finished.push_back(std::move(transfer));
  }
  // The moves above left null pointers behind. They must go before any completion runs, since the
  // next Update looks into every entry.
  std::erase(transfers_, nullptr);
  for (const auto& transfer : finished) {
    // Set before the completion runs, so that it and anyone polling the call agree that it is
    // over. Failed calls also end with a progress of 1.
    transfer->call->done = true;
    transfer->call->progress = 1;
    if (transfer->onDone) Guarded([&] { transfer->onDone(transfer->call->response); });
  }
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes: "a é" gives a+%C3%A9.
std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain || c == ' ') {
      encoded += plain ? c : '+';
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace lumora
