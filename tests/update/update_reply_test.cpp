/*
 * Checks the way from a reply's text to what the user sees, with no network. ParseUpdateReply
 * splits the body into three fields, VersionNumber reads a number from text, JudgeUpdateReply
 * gives the outcome and ShowUpdateResult turns an outcome and its reply into a status and perhaps
 * a link. Each function is called directly, so a failing test points at one step. The larger sets
 * of cases are tables run through gtest parameters.
 */
#include "update/update_reply.h"

#include <gtest/gtest.h>

#include "recording_display.h"
#include "update/update_check.h"

namespace morvane {
namespace {

using test::RecordingDisplay;

struct ReplyCase {
  // Used as the suffix of the test's name, so it must be unique in the table and free of blanks
  // and punctuation.
  const char* name;
  std::string body;
  UpdateOutcome outcome;
};

class JudgeUpdateReplyTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(JudgeUpdateReplyTest, GivesTheOutcome) {
  // Compares the outcome alone; the fields the result carries are left to the parsing test.
  EXPECT_EQ(JudgeUpdateReply(GetParam().body).outcome, GetParam().outcome);
}

// A well-formed body starts with a bar and has exactly four, which enclose three fields: three or
// five bars give Error. Text after the fourth bar is ignored as long as it holds no bar. What the
// fields contain does not make a reply malformed: "||||" and a version of "new" give NoUpdate, not
// Error, since no newer version can be read from them.
INSTANTIATE_TEST_SUITE_P(
    Bodies, JudgeUpdateReplyTest,
    testing::Values(
        ReplyCase{"New", "|1.600|1.6|https://morvane.selvik.example/dl|",
                  UpdateOutcome::NewVersion},
        ReplyCase{"Equal", "|1.500|1.5|https://morvane.selvik.example/dl|",
                  UpdateOutcome::NoUpdate},
        ReplyCase{"Older", "|1.2|1.2|https://morvane.selvik.example/dl|", UpdateOutcome::NoUpdate},
        ReplyCase{"TextAfterFourthBar", "|1.600|1.6|https://morvane.selvik.example/dl|\r\n; note",
                  UpdateOutcome::NewVersion},
        ReplyCase{"FifthBar", "|1.600|1.6|https://morvane.selvik.example/dl||",
                  UpdateOutcome::Error},
        ReplyCase{"NoLeadingBar", "1.600|1.6|https://morvane.selvik.example/dl|",
                  UpdateOutcome::Error},
        ReplyCase{"ThreeBars", "|1.600|1.6|https://morvane.selvik.example/dl",
                  UpdateOutcome::Error},
        ReplyCase{"NotANumber", "|new|1.6|https://morvane.selvik.example/dl|",
                  UpdateOutcome::NoUpdate},
        ReplyCase{"LeadingBlank", "| 2.0|2.0|https://morvane.selvik.example/dl|",
                  UpdateOutcome::NewVersion},
        ReplyCase{"EmptyFields", "||||", UpdateOutcome::NoUpdate},
        ReplyCase{"HtmlPage", "<html><body><h1>404 Not Found</h1></body></html>",
                  UpdateOutcome::Error},
        ReplyCase{"Empty", "", UpdateOutcome::Error}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(ParseUpdateReply, KeepsTheThreeFieldsAsTheyStand) {
  // Nothing is trimmed: the blank before 1.600 stays, and the empty third field is kept as an
  // empty string. The line end lies after the fourth bar and belongs to no field.
  EXPECT_EQ(ParseUpdateReply("| 1.600|Morvane 1.6||\n"),
            (UpdateReply{" 1.600", "Morvane 1.6", ""}));
}

TEST(VersionNumber, ReadsLikeStrtodInTheCLocale) {
  // Leading white space, tabs and line ends included, is skipped before the number.
  EXPECT_DOUBLE_EQ(VersionNumber("\t\n 2.5"), 2.5);
  // Reading stops at the first character that cannot continue the number, and what came before it
  // counts.
  EXPECT_DOUBLE_EQ(VersionNumber("1.6beta"), 1.6);
  EXPECT_DOUBLE_EQ(VersionNumber("1,6"), 1.0) << "the decimal point is always '.'";
  EXPECT_DOUBLE_EQ(VersionNumber("+1.5"), 1.5);
  // Only one sign may come before the digits; with two there is no number, which gives 0 just as
  // empty text does.
  EXPECT_DOUBLE_EQ(VersionNumber("+-1.5"), 0.0);
  EXPECT_DOUBLE_EQ(VersionNumber("-2"), -2.0);
  EXPECT_DOUBLE_EQ(VersionNumber(""), 0.0);
}

struct ShownCase {
  const char* name;
  // Built by hand rather than parsed, so a case can pair an outcome with a reply of its choice.
  UpdateCheckResult result;
  std::vector<RecordingDisplay::Status> statuses;
  // Empty when no link may be shown; the comparison then fails on any link at all.
  std::vector<RecordingDisplay::Link> links;
};

class ShowUpdateResultTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShowUpdateResultTest, ShowsStatusColourAndLink) {
  RecordingDisplay display;
  ShowUpdateResult(GetParam().result, display);
  EXPECT_EQ(display.statuses, GetParam().statuses);
  EXPECT_EQ(display.links, GetParam().links);
}

// Used with NewVersion and with NoUpdate alike: the second shows no link although the reply
// carries an address, so the outcome decides. An address also has to be one that may be opened:
// with a file address the new version is still announced, but without a link. An empty link text
// leaves just "Download " with its blank.
const UpdateReply kNewReply{"1.600", "1.6", "https://morvane.selvik.example/dl/1.6"};

// Results and replies spelled with their type: in nested braces GCC 12 at -O3 warns of a string
// that may be used uninitialized.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShowUpdateResultTest,
    testing::Values(
        ShownCase{"NewVersion",
                  {UpdateOutcome::NewVersion, kNewReply},
                  {{"New version available!", imagekit::Rgb{70, 200, 70}}},
                  {{"https://morvane.selvik.example/dl/1.6", "Download 1.6"}}},
        ShownCase{"NewVersionWithoutLinkText",
                  {UpdateOutcome::NewVersion, UpdateReply{"2", "", "http://example.org/"}},
                  {{"New version available!", imagekit::Rgb{70, 200, 70}}},
                  {{"http://example.org/", "Download "}}},
        ShownCase{"NewVersionAtAnAddressNotToOpen",
                  {UpdateOutcome::NewVersion, UpdateReply{"1.600", "1.6", "file:///etc/passwd"}},
                  {{"New version available!", imagekit::Rgb{70, 200, 70}}},
                  {}},
        ShownCase{"NoUpdate",
                  {UpdateOutcome::NoUpdate, kNewReply},
                  {{"No update available yet!", imagekit::Rgb{255, 100, 0}}},
                  {}},
        ShownCase{"Error",
                  UpdateCheckResult{},
                  {{"Error connecting to server", imagekit::Rgb{255, 0, 0}}},
                  {}}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
