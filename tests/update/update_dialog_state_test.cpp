/*
 * Drives the update dialog's state by hand, with no window, real timer or network. Start leads to
 * Waiting, the check timer to Checking and Finish to Done, while Close leads to Closed. OnTimer
 * returns true when the check is to run now, and the test then plays the caller's part by handing
 * a result to Finish. After each step the tests read back the texts, colour, link and enabled
 * controls.
 */
#include "update/update_dialog_state.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The reply's fields are the version, the text for the link and the address, in that order.
const UpdateCheckResult kNewVersion{UpdateOutcome::NewVersion,
                                    {"1.600", "1.6", "https://morvane.selvik.example/dl"}};

TEST(UpdateDialogState, WaitsForTheTimerThenChecksOnce) {
  UpdateDialogState state("https://home.example/");
  state.Start();
  EXPECT_EQ(state.Phase(), UpdateDialogPhase::Waiting);
  EXPECT_EQ(state.Caption(), "Checking for updates");
  EXPECT_EQ(state.StatusText(), "Wait...");
  EXPECT_TRUE(state.IsTimerRunning());
  EXPECT_FALSE(state.IsExitEnabled());
  EXPECT_EQ(state.LinkAddress(), "https://home.example/");
  EXPECT_EQ(state.LinkText(), "Morvane home page");

  // A foreign timer id must also leave the state as it was: the next line still expects the check
  // to start.
  EXPECT_FALSE(state.OnTimer(kCheckTimerId + 1)) << "only the check timer starts the check";
  // ASSERT rather than EXPECT, since the expectations after it mean nothing if the check has not
  // started.
  ASSERT_TRUE(state.OnTimer(kCheckTimerId));
  EXPECT_EQ(state.Phase(), UpdateDialogPhase::Checking);
  EXPECT_FALSE(state.IsTimerRunning());
  EXPECT_TRUE(state.IsExitEnabled());
  EXPECT_EQ(state.StatusText(), "Connecting to server ...");
  EXPECT_EQ(state.StatusColour(), std::nullopt);
  EXPECT_FALSE(state.OnTimer(kCheckTimerId)) << "the check runs once";
}

TEST(UpdateDialogState, ANewVersionTurnsTheLinkIntoTheDownloadLink) {
  UpdateDialogState state("https://home.example/");
  state.Start();
  ASSERT_TRUE(state.OnTimer(kCheckTimerId));
  // False while the link shows the home page; it turns true once the download link has taken its
  // place.
  EXPECT_FALSE(state.LinkFitsText());
  state.Finish(kNewVersion);
  EXPECT_EQ(state.Phase(), UpdateDialogPhase::Done);
  EXPECT_EQ(state.StatusText(), "New version available!");
  EXPECT_EQ(state.StatusColour(), (imagekit::Rgb{70, 200, 70}));
  EXPECT_EQ(state.LinkAddress(), "https://morvane.selvik.example/dl");
  EXPECT_EQ(state.LinkText(), "Download 1.6");
  EXPECT_TRUE(state.LinkFitsText());
  EXPECT_TRUE(state.IsExitEnabled());
}

TEST(UpdateDialogState, AnErrorKeepsTheHomePageLink) {
  UpdateDialogState state("https://home.example/");
  state.Start();
  ASSERT_TRUE(state.OnTimer(kCheckTimerId));
  // A default-constructed result counts as an error, so a result that was never filled in cannot
  // pass for an update.
  state.Finish(UpdateCheckResult{});
  EXPECT_EQ(state.StatusText(), "Error connecting to server");
  EXPECT_EQ(state.StatusColour(), (imagekit::Rgb{255, 0, 0}));
  EXPECT_EQ(state.LinkAddress(), "https://home.example/");
  EXPECT_EQ(state.LinkText(), "Morvane home page");
}

TEST(UpdateDialogState, ClosingWhileWaitingMeansNoCheck) {
  UpdateDialogState state;
  state.Start();
  state.Close();
  EXPECT_FALSE(state.OnTimer(kCheckTimerId));
  // A result that comes after Close is dropped: the phase stays Closed, and the status and link
  // keep what they showed while waiting.
  state.Finish(kNewVersion);
  EXPECT_EQ(state.Phase(), UpdateDialogPhase::Closed);
  EXPECT_EQ(state.StatusText(), "Wait...");
  // Without an argument the constructor takes the home page from the build settings.
  EXPECT_EQ(state.LinkAddress(), build::HomePageUrl);
}

TEST(UpdateDialogState, StatusWithoutColourKeepsTheColourAndLinkWithoutTextShowsTheAddress) {
  UpdateDialogState state;
  state.ShowStatus("first", imagekit::Rgb{1, 2, 3});
  // No colour means "leave it as it is", not "back to the default", so the colour of the first
  // status remains.
  state.ShowStatus("second", std::nullopt);
  EXPECT_EQ(state.StatusText(), "second");
  EXPECT_EQ(state.StatusColour(), (imagekit::Rgb{1, 2, 3}));
  state.ShowDownloadLink("https://morvane.selvik.example/dl", "");
  EXPECT_EQ(state.LinkText(), "https://morvane.selvik.example/dl");
}

}  // namespace
}  // namespace morvane
