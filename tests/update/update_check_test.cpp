/*
 * Runs CheckForUpdate from the request to the shown outcome, against a loopback server or a port
 * where nobody listens. Each case gives the raw response with the expected return value, final
 * status and links. The test body starts the server if there is a response, passes its URL to the
 * check and compares what the display recorded. The cases separate a usable update file from
 * answers that merely look like one.
 */
#include "update/update_check.h"

#include <gtest/gtest.h>

#include <memory>

#include "loopback_server.h"
#include "recording_display.h"

namespace morvane {
namespace {

using test::LoopbackServer;
using test::RecordingDisplay;

// The first field decides whether the version is newer: 1.600 is, while 1.500 in the EqualVersion
// case is not. The second field ends up in the link text, as "Download 1.6", and the third is the
// link's address. The line end after the last bar does no harm.
constexpr char kReply[] = "|1.600|1.6|https://morvane.selvik.example/dl/morvane-1.6.zip|\r\n";

// What the server does; none means that nobody listens.
struct ServerCase {
  // Becomes part of the gtest name, so it must be unique among the cases and hold only letters,
  // digits and underscores.
  const char* name;
  std::optional<std::string> response;
  // The expected return value: whether the server gave a usable reply, not whether there is an
  // update. EqualVersion expects true with no link.
  bool usable;
  RecordingDisplay::Status outcome;
  std::vector<RecordingDisplay::Link> links;
};

class CheckForUpdateTest : public testing::TestWithParam<ServerCase> {};

TEST_P(CheckForUpdateTest, ShowsConnectingThenTheOutcome) {
  const ServerCase& c = GetParam();
  // Declared outside the branch so that the server lives until the check is over; its destructor
  // then ends the blocked accept and joins the thread.
  std::unique_ptr<LoopbackServer> server;
  // The address for a case without a response: the port was free a moment ago and has been closed
  // again, so connecting is refused. A running server's URL replaces it below.
  std::string url =
      "http://127.0.0.1:" + std::to_string(test::ClosedLoopbackPort()) + "/morvane/update.ini";
  if (c.response) {
    server = std::make_unique<LoopbackServer>(*c.response);
    url = server->Url();
  }
  RecordingDisplay display;
  // The check has finished when the call returns, so the display can be read at once without
  // waiting.
  EXPECT_EQ(CheckForUpdate(display, url), c.usable);
  // Comparing the whole list also proves that nothing else is shown between the connecting
  // message, which has no colour, and the outcome.
  EXPECT_EQ(display.statuses, (std::vector<RecordingDisplay::Status>{
                                  {"Connecting to server ...", std::nullopt}, c.outcome}));
  EXPECT_EQ(display.links, c.links);
}

// The outcome of each case that is not usable: a refused connection, a status outside 2xx and a
// cut body look the same to the user.
const RecordingDisplay::Status kError{"Error connecting to server", imagekit::Rgb{255, 0, 0}};

// Statuses spelled with their type: in nested braces GCC 12 at -O3 warns of a string that may be
// used uninitialized.
INSTANTIATE_TEST_SUITE_P(
    Servers, CheckForUpdateTest,
    testing::Values(
        ServerCase{"Reply",
                   test::HttpResponse("200 OK", kReply),
                   true,
                   RecordingDisplay::Status{"New version available!", imagekit::Rgb{70, 200, 70}},
                   {{"https://morvane.selvik.example/dl/morvane-1.6.zip", "Download 1.6"}}},
        ServerCase{"EqualVersion",
                   test::HttpResponse("200 OK", "|1.500|1.5|https://morvane.selvik.example/|"),
                   true,
                   RecordingDisplay::Status{"No update available yet!", imagekit::Rgb{255, 100, 0}},
                   {}},
        ServerCase{
            "NotFoundPage",
            test::HttpResponse("404 Not Found", "<html><body><h1>Not Found</h1></body></html>"),
            false,
            kError,
            {}},
        // Only a 2xx answer is the update file, even when an error page's body looks like one.
        ServerCase{"NotFoundPageLikeAnUpdateFile",
                   test::HttpResponse("404 Not Found", kReply),
                   false,
                   kError,
                   {}},
        ServerCase{"ServerErrorLikeAnUpdateFile",
                   test::HttpResponse("500 Internal Server Error", kReply),
                   false,
                   kError,
                   {}},
        ServerCase{"RedirectWithoutAnAddressLikeAnUpdateFile",
                   test::HttpResponse("302 Found", kReply),
                   false,
                   kError,
                   {}},
        ServerCase{"AnyTwoHundredStatus",
                   test::HttpResponse("203 Non-Authoritative Information", kReply),
                   true,
                   RecordingDisplay::Status{"New version available!", imagekit::Rgb{70, 200, 70}},
                   {{"https://morvane.selvik.example/dl/morvane-1.6.zip", "Download 1.6"}}},
        ServerCase{"ClosedPort", std::nullopt, false, kError, {}},
        // The whole reply arrives, but the body was announced longer: it is not used.
        ServerCase{"CutInTheMiddleOfTheBody", test::CutResponse(kReply, 200), false, kError, {}}),
    [](const testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
