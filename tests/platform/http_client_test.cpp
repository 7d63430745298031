/*
 * Runs the HTTP client against a server on the loopback interface whose replies are queued before
 * the request. Fetch sends one request and updates the client until the call is done; the tests
 * then look at the response or at the request the server recorded last.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace lumora {
namespace {

class HttpClientTest : public testing::Test {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    int completions = 0;
    const auto call = client.Send(std::move(request), [&](const HttpResponse&) { ++completions; });
    EXPECT_EQ(completions, 0) << "an answer never comes inside the call";
    EXPECT_TRUE(PumpUntil([&] {
      client.Update();
      return call->done;
    }));
    EXPECT_EQ(completions, 1);
    return call->response;
  }

  bool LastHeadHas(std::string_view text) {
    return server.requests().back().head.find(text) != std::string::npos;
  }

  LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, GetsBytesThroughARedirect) {
  // The explicit length keeps the zero byte and the "b" after it, which a plain literal would
  // lose.
  const std::string bytes("a\0b", 3);
  server.ReplyRaw("HTTP/1.1 302 Found\r\nLocation: /there?x=1\r\nContent-Length: 0\r\n\r\n");
  server.Reply(200, bytes);
  const HttpResponse response = Fetch(HttpRequest::Get(server.Url()));
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body, bytes);
  // The last recorded request is the one that followed the redirect, with its relative location
  // and query intact.
  EXPECT_TRUE(LastHeadHas("GET /there?x=1 "));
}

TEST_F(HttpClientTest, PostsFormsFilesAndJson) {
  Fetch(HttpRequest::PostForm(server.Url(), {{"entry.1", "a b&c=云"}, {"empty", ""}}));
  EXPECT_TRUE(LastHeadHas("Content-Type: application/x-www-form-urlencoded\r\n"));
  EXPECT_EQ(server.requests().back().body, "entry.1=a+b%26c%3D%E4%BA%91&empty=");

  // The file's content contains the boundary numbered 0, so the client has to move on to 1. The
  // quote in the file name is dropped, as it would end the quoted name early.
  Fetch(HttpRequest::PostForm(server.Url(), {{"title", "T"}},
                              {{"file", "a\".txt", "text/plain", "lumora-form-boundary-0"}}));
  EXPECT_TRUE(LastHeadHas("multipart/form-data; boundary=lumora-form-boundary-1\r\n"));
  EXPECT_EQ(server.requests().back().body,
            "--lumora-form-boundary-1\r\n"
            "Content-Disposition: form-data; name=\"title\"\r\n\r\nT\r\n"
            "--lumora-form-boundary-1\r\n"
            "Content-Disposition: form-data; name=\"file\"; filename=\"a.txt\"\r\n"
            "Content-Type: text/plain\r\n\r\nlumora-form-boundary-0\r\n"
            "--lumora-form-boundary-1--\r\n");

  HttpRequest json = HttpRequest::PostJson(server.Url(), "{}");
  // Without its line break the value stays one header and cannot begin a second.
  json.headers.emplace_back("data", "one\r\nInjected: two");
  Fetch(json);
  EXPECT_TRUE(LastHeadHas("Content-Type: application/json\r\n"));
  EXPECT_TRUE(LastHeadHas("data: oneInjected: two\r\n"));
  EXPECT_EQ(server.requests().back().body, "{}");
}

TEST_F(HttpClientTest, NoFailureCountsAsSuccess) {
  server.Reply(503, "busy");
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url())).Problem(), "HTTP status 503");

  // The head promises 99 bytes but 9 arrive before the end, so a status of 200 alone must not
  // count as success.
  server.ReplyRaw("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short");
  // The temporary server is gone by the end of this statement, which leaves an address without a
  // listener.
  const std::string nobodyListens = LoopbackServer().Url();
  for (const std::string& url :
       {server.Url(), nobodyListens, std::string("file:///etc/passwd"), std::string()}) {
    const HttpResponse response = Fetch(HttpRequest::Get(url));
    EXPECT_FALSE(response.ok()) << url;
    EXPECT_NE(response.error, "") << url;
  }
}

}  // namespace
}  // namespace lumora
