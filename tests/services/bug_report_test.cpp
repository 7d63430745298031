/*
 * Posts bug reports to a loopback server and inspects the requests that arrive. TextFile mode
 * sends its parts as uploads, while Plane mode mixes uploads with JSON messages to the webhook.
 * Post only starts the series; Await then drives the HTTP client and the frames until the API says
 * it has completed. Success, the error text and the server's record of requests are read after
 * that.
 */
#include "platform/platform.h"
#include "services/debug/bug_report/bug_report_api.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"
#include "support/scoped.h"

namespace lumora {
namespace {

using enum PostModeSetting::PostModes;

class BugReportTest : public SceneTest {
 protected:
  // Returns void because ASSERT_TRUE leaves the function with a plain return; a timeout is
  // therefore recorded as a failure, but the calling test goes on.
  static void Await(const BugReportApi& api) {
    ASSERT_TRUE(PumpUntil([&] {
      platform().http->Update();
      RunFrames(1);
      return api.completed();
    }));
  }

  // Must stay above setting, whose initializer asks it for addresses: members are built in the
  // order they are declared.
  LoopbackServer server;
  SlackAPISetting setting{"secret-token", "#bugreport", server.Url("/services/secret-hook"),
                          server.Url("/api"), "Tester"};
  BugReport report{.Email = "a@b.c",
                   .UserDescription = "掉下去了",
                   .ConsoleLog = {{{"Error", "boom", "at x", 3}}},
                   .SystemInformation = {{"Device", {{"System", "Linux"}}}},
                   .ScreenshotData = "PNG"};
};

TEST_F(BugReportTest, EachModeSendsItsRequestsInOrder) {
  const struct {
    PostModeSetting::PostModes mode;
    void (*edit)(BugReport&);
    std::vector<std::string> bodies;  // A piece of each. Those of JSON go to the webhook.
  } kCases[] = {
      {TextFile,
       [](BugReport&) {},
       {"image/png\r\n\r\nPNG",
        "■Device\n[System, Linux]\n\n\n\n--------------Console-------------------\n- Error : "
        "boom\nat x3\n"}},
      {TextFile,
       [](BugReport& r) { r.SubmitScreenShot = false; },
       {"token=secret-token&channels=%23bugreport&username=Tester&title=Bug+Report&",
        "Email : a@b.c"}},
      {Plane, [](BugReport&) {}, {"ScreenShot (", "SystemInfo.json", "LogFile.txt"}},
      {Plane,
       [](BugReport& r) { r.ChannelToPost = "#bugreport", r.SubmitLogFile = false; },
       {"ScreenShot (", R"({"color":"#000000","title":"Device","text":"[System, Linux]\n"})"}},
      {Plane,
       [](BugReport& r) {
         r.ScreenshotData = "", r.SubmitSystemInfo = false, r.ConsoleLog.reset();
       },
       {R"({"text":"掉下去了"})", R"("attachments":[]})"}},
  };
  BugReportApi api(setting);
  for (const auto& [mode, edit, bodies] : kCases) {
    // The server keeps its requests across cases, so each case looks at those added after this
    // count.
    const size_t before = server.requests().size();
    BugReport edited = report;
    edit(edited);
    api.Post(edited, mode);
    // A second posting while the first is under way is refused with a Fault, and the count below
    // shows that it sends nothing.
    EXPECT_THROW(api.Post(edited, mode), Fault);
    Await(api);
    EXPECT_TRUE(api.succeeded()) << api.error();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size() - before, bodies.size()) << bodies[0];
    for (size_t i = 0; i < bodies.size(); ++i) {
      const auto& [head, body] = requests[before + i];
      EXPECT_NE(body.find(bodies[i]), body.npos) << body;
      // The expected piece also picks the address: one that ends in a brace is JSON for the
      // webhook, and any other belongs to an upload.
      EXPECT_TRUE(head.starts_with(bodies[i].ends_with('}') ? "POST /services/secret-hook "
                                                            : "POST /api/files.upload "))
          << head;
    }
  }
}

TEST_F(BugReportTest, ALaterRefusalFailsThePostingAndQuotesNoSecret) {
  ScopedErrors errors;
  ExpectErrors(1);
  server.Reply(200);
  // The refusal quotes both the token and the last part of the webhook address, so the logged
  // error must have each replaced by asterisks.
  server.Reply(403, "bad secret-token for /services/secret-hook");
  BugReportApi api(setting);
  api.Post(report, Plane);
  Await(api);
  EXPECT_FALSE(api.succeeded());
  // The same report in Plane mode makes three requests when all goes well, so a count of two shows
  // that the series stops at the refusal.
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_TRUE(errors.Take().starts_with("Bug Reporter Error: bad *** for /services/***"));
}

TEST_F(BugReportTest, NothingIsSentWhileASettingIsMissing) {
  ExpectErrors(2);
  BugReportApi unset(SlackAPISetting::Read());
  unset.Post(report, TextFile);
  EXPECT_EQ(unset.error(), "bugReports.token is not set in settings.json");

  setting.WebHookUrl = "";
  report.ScreenshotData = "PNG";
  report.ChannelToPost = setting.Channels;  // Only the second request needs the webhook.
  BugReportApi partly(setting);
  partly.Post(report, Plane);
  // The error is there without waiting, and the API is not busy: the settings for the whole series
  // are checked before its first request, although that one could have been sent.
  EXPECT_EQ(partly.error(), "bugReports.webhookUrl is not set in settings.json");
  EXPECT_FALSE(partly.busy() || partly.succeeded());
}

}  // namespace
}  // namespace lumora
