/*
 * Runs the update dialog and its background fetch against servers on the loopback interface and
 * checks what the person would see. A test shows the dialog, shortens its timer, lets Qt's event
 * loop run until a status appears, and then reads the controls. LoopbackServer serves the tests
 * that need just an answer. HeldServer keeps the request open until Release, so that a test can
 * close or destroy the dialog at a known moment between request and answer.
 */
#include "app/dlg_chk_updates.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <future>
#include <memory>

#include "../update/loopback_server.h"
#include "app/background_fetch.h"
#include "app/dialog_units.h"
#include "app/link_label.h"
#include "build_settings.h"

namespace morvane::test {
namespace {

// An upper bound for waits that end as soon as their condition holds, so a large value costs time
// only when a test fails.
constexpr int kWaitMs = 10'000;

// Answers one connection only once the test lets it, so that a request can be caught running.
class HeldServer {
 public:
  // The socket listens before the constructor returns, so a client that connects at once is queued
  // even if the thread has not reached accept yet. The port comes from the bound address, where it
  // stands in network byte order, hence ntohs.
  explicit HeldServer(std::string response) : m_response(std::move(response)) {
    sockaddr_in address;
    m_socket = LoopbackSocket(address);
    m_port = ntohs(address.sin_port);
    if (::listen(m_socket, 1) != 0) throw std::runtime_error("cannot listen");
    m_thread = std::thread([this] { Serve(); });
  }
  // The order matters. Release frees a thread that waits to answer, and shutdown wakes one still
  // blocked in accept because nobody connected; without them join could wait forever. The socket
  // is closed only after the join, so the thread never uses a descriptor that is already closed.
  ~HeldServer() {
    Release();
    ::shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    ::close(m_socket);
  }

  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/morvane/update.ini";
  }
  bool HasRequest() const { return m_hasRequest; }
  bool HasAnswered() const { return m_answered; }
  void Release() {
    // Tests call this and the destructor calls it again. A second set_value on the same promise
    // would throw, so only the first call gets through.
    if (!m_released.exchange(true)) m_release.set_value();
  }

 private:
  void Serve() {
    const int client = ::accept(m_socket, nullptr, nullptr);
    if (client < 0) return;
    char buffer[1024];
    std::string request;
    // The request may arrive in several pieces, so reading goes on until the empty line that ends
    // the headers. A GET has no body to wait for after it.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      request.append(buffer, static_cast<std::size_t>(count));
    }
    // Set before the wait below, so a test that sees it knows the request is in and the answer is
    // still held back.
    m_hasRequest = true;
    // By the time the wait ends the client may have gone. MSG_NOSIGNAL then makes send fail
    // quietly instead of raising SIGPIPE, which would end the test program.
    m_release.get_future().wait();
    ::send(client, m_response.data(), m_response.size(), MSG_NOSIGNAL);
    ::close(client);
    // Says only that the answer has left the server. The client may still have to read it and pass
    // it on, which is why tests wait a little longer before they expect that nothing changed.
    m_answered = true;
  }

  std::string m_response;
  int m_socket = -1;
  std::uint16_t m_port = 0;
  std::promise<void> m_release;
  std::atomic<bool> m_released{false};
  std::atomic<bool> m_hasRequest{false};
  std::atomic<bool> m_answered{false};
  std::thread m_thread;
};

// What the dialog shows, read from its controls.
struct Shown {
  QString status;
  QColor colour;
  QString linkText;
  QString linkAddress;
  bool exitEnabled = false;
};

// Reads the widgets and not the dialog's State(), so a state change that never reaches the screen
// fails the tests.
Shown Read(const CDlgChkUpdates& dialog) {
  const auto* status = dialog.findChild<QLabel*>("statusLabel");
  const auto* link = dialog.findChild<LinkLabel*>("updateLink");
  return {status->text(), status->palette().color(QPalette::WindowText), link->text(),
          link->Address(), dialog.findChild<QPushButton*>("exitButton")->isEnabled()};
}

QString LinkMarkup(const QString& text) {
  return "<a href=\"#\">" + text + "</a>";
}

// Only direct children are searched, so a timer inside one of the dialog's controls is not taken
// by mistake.
QTimer& CheckTimer(CDlgChkUpdates& dialog) {
  return *dialog.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// The check's timer is let go at once instead of after its delay.
void FireCheckTimer(CDlgChkUpdates& dialog) {
  // Starting a running QTimer again replaces its interval. The time-out still comes through the
  // event loop, so nothing happens before the test's next wait.
  CheckTimer(dialog).start(0);
}

bool WaitForStatus(const CDlgChkUpdates& dialog, const QString& text) {
  return QTest::qWaitFor([&] { return Read(dialog).status == text; }, kWaitMs);
}

TEST(UpdateDialog, WaitsWithExitDisabledForItsOneShotTimer) {
  // The event loop does not run in this test, so the timer cannot fire and the address is not
  // contacted.
  CDlgChkUpdates dialog("http://127.0.0.1:9/");
  dialog.show();
  const Shown shown = Read(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Checking for updates");
  EXPECT_EQ(shown.status, "Wait...");
  EXPECT_FALSE(shown.exitEnabled);
  EXPECT_EQ(shown.linkText, LinkMarkup("Morvane home page"));
  EXPECT_EQ(shown.linkAddress, build::HomePageUrl);
  const QTimer& timer = CheckTimer(dialog);
  EXPECT_TRUE(timer.isActive());
  EXPECT_TRUE(timer.isSingleShot());
  EXPECT_EQ(timer.interval(), 1500);
}

struct OutcomeCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string body;  // empty: nobody listens on the port
  QString status;
  QColor colour;
  QString linkText;
  QString linkAddress;
};

class UpdateDialogOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(UpdateDialogOutcome, ShowsTheServersAnswer) {
  const OutcomeCase& test = GetParam();
  std::unique_ptr<LoopbackServer> server;
  // Used as it stands by the case without a body, where the connection is meant to be refused; the
  // other cases replace it with their server's address.
  std::string url = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/update.ini";
  if (!test.body.empty()) {
    server = std::make_unique<LoopbackServer>(HttpResponse("200 OK", test.body));
    url = server->Url();
  }
  CDlgChkUpdates dialog(url);
  dialog.show();
  FireCheckTimer(dialog);
  ASSERT_TRUE(WaitForStatus(dialog, test.status));
  const Shown shown = Read(dialog);
  EXPECT_EQ(shown.colour, test.colour);
  EXPECT_EQ(shown.linkText, LinkMarkup(test.linkText));
  EXPECT_EQ(shown.linkAddress, test.linkAddress);
  EXPECT_TRUE(shown.exitEnabled);
  EXPECT_TRUE(dialog.isVisible());  // the outcome stays until the person closes the dialog
}

const QString kHome = build::HomePageUrl;

// The program's own version is 1.500, so 1.600 is newer and 1.500 is not. The file address still
// gives the green status, but the link stays on the home page because only http and https
// addresses are offered. The HTML body does not start with a bar and so counts as an error.
INSTANTIATE_TEST_SUITE_P(
    Replies, UpdateDialogOutcome,
    ::testing::Values(
        OutcomeCase{"NewVersion", "|1.600|1.6|https://example.com/morvane-1.6.zip|\r\n",
                    "New version available!", QColor(70, 200, 70), "Download 1.6",
                    "https://example.com/morvane-1.6.zip"},
        OutcomeCase{"NewVersionElsewhere", "|1.600|1.6|file:///etc/passwd|",
                    "New version available!", QColor(70, 200, 70), "Morvane home page", kHome},
        OutcomeCase{"SameVersion", "|1.500|1.5|https://example.com/|", "No update available yet!",
                    QColor(255, 100, 0), "Morvane home page", kHome},
        OutcomeCase{"NotAnUpdateFile", "<html>404</html>", "Error connecting to server",
                    QColor(255, 0, 0), "Morvane home page", kHome},
        OutcomeCase{"ClosedPort", "", "Error connecting to server", QColor(255, 0, 0),
                    "Morvane home page", kHome}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateDialog, DownloadLinkTakesTheWidthOfItsText) {
  LoopbackServer server(HttpResponse("200 OK", "|2.0|2.0 with a much longer link text|http://a/|"));
  CDlgChkUpdates dialog(server.Url());
  dialog.show();
  const auto* link = dialog.findChild<LinkLabel*>("updateLink");
  EXPECT_EQ(link->width(), DialogUnits(dialog, 155, 8).width());
  FireCheckTimer(dialog);
  ASSERT_TRUE(WaitForStatus(dialog, "New version available!"));
  EXPECT_EQ(link->maximumWidth(), link->sizeHint().width());
  // Makes sure the text really is wider than the original 155 units; otherwise the check above
  // could not tell a resized link from an unchanged one.
  EXPECT_GT(link->sizeHint().width(), DialogUnits(dialog, 155, 8).width());
}

TEST(UpdateDialog, ShowsConnectingWhileTheRequestRunsWithoutBlocking) {
  // Version 1.400 is older than the program's, so the released answer ends in "No update available
  // yet!".
  HeldServer server(HttpResponse("200 OK", "|1.400|1.4|http://a/|"));
  CDlgChkUpdates dialog(server.Url());
  dialog.show();
  FireCheckTimer(dialog);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.HasRequest(); }, kWaitMs));
  QTest::qWait(50);  // the interface keeps running while the request waits for its answer
  const Shown shown = Read(dialog);
  EXPECT_EQ(shown.status, "Connecting to server ...");
  EXPECT_TRUE(shown.exitEnabled);
  server.Release();
  EXPECT_TRUE(WaitForStatus(dialog, "No update available yet!"));
}

// Escape and the close box while the dialog waits: the request is never made.
TEST(UpdateDialog, ClosingWhileWaitingMakesNoRequest) {
  const std::vector<std::function<void(CDlgChkUpdates&)>> closers{
      [](CDlgChkUpdates& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
      [](CDlgChkUpdates& dialog) { dialog.close(); },
  };
  for (const auto& closeDialog : closers) {
    LoopbackServer server(HttpResponse("200 OK", "|1.600|1.6|http://a/|"));
    CDlgChkUpdates dialog(server.Url());
    dialog.show();
    closeDialog(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // 200 ms more than the dialog's delay of 1500 ms, so a timer left running would have fired and
    // made its request by now.
    QTest::qWait(1700);
    EXPECT_EQ(server.LastRequest(), "");
    EXPECT_EQ(dialog.State().Phase(), UpdateDialogPhase::Closed);
  }
}

TEST(UpdateDialog, ExitDuringTheRequestLeavesTheLateAnswerUnshown) {
  HeldServer server(HttpResponse("200 OK", "|1.600|1.6|http://a/|"));
  CDlgChkUpdates dialog(server.Url());
  dialog.show();
  FireCheckTimer(dialog);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.HasRequest(); }, kWaitMs));
  QTest::mouseClick(dialog.findChild<QPushButton*>("exitButton"), Qt::LeftButton);
  // The button accepts the dialog, while Escape and the close box reject it.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  server.Release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.HasAnswered(); }, kWaitMs));
  QTest::qWait(300);
  // The closed state ignores a result that comes in, so the text from the start of the request
  // remains.
  EXPECT_EQ(Read(dialog).status, "Connecting to server ...");
}

// The dialog goes while its request runs; the sanitizers catch any touch of it afterwards.
TEST(UpdateDialog, DestroyingTheDialogDuringTheRequestIsSafe) {
  HeldServer server(HttpResponse("200 OK", "|1.600|1.6|http://a/|"));
  auto dialog = std::make_unique<CDlgChkUpdates>(server.Url());
  dialog->show();
  FireCheckTimer(*dialog);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.HasRequest(); }, kWaitMs));
  // Comes before Release on purpose: a destructor that waited for the fetch would be stuck here
  // until the request timed out.
  dialog.reset();
  server.Release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.HasAnswered(); }, kWaitMs));
  QTest::qWait(300);
}

TEST(BackgroundFetch, HandsTheResultToTheReceiversThreadUnlessItsOwnerHasGone) {
  for (const bool ownerStays : {true, false}) {
    HeldServer server(HttpResponse("200 OK", "|1.600|1.6|http://a/|"));
    QObject receiver;
    std::vector<std::pair<UpdateOutcome, bool>> calls;  // outcome, on the receiver's thread
    // Declared after the receiver and the list, so it is destroyed before them and the callback's
    // references stay valid as long as it exists.
    auto fetch = std::make_unique<BackgroundFetch>(receiver, [&](const UpdateCheckResult& result) {
      calls.emplace_back(result.outcome, QThread::currentThread() == receiver.thread());
    });
    fetch->Start(server.Url());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.HasRequest(); }, kWaitMs));
    // Destroyed while the server still holds the request, so the result can only arrive after its
    // owner has gone.
    if (!ownerStays) fetch.reset();
    server.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.HasAnswered(); }, kWaitMs));
    // Long enough for an answer that should not come; one that should ends the wait at once.
    static_cast<void>(QTest::qWaitFor([&] { return !calls.empty(); }, 500));
    // One call with the new version, on the receiver's thread, when the owner stays; no call at
    // all when it has gone.
    const std::vector<std::pair<UpdateOutcome, bool>> expected =
        ownerStays ? decltype(calls){{UpdateOutcome::NewVersion, true}} : decltype(calls){};
    EXPECT_EQ(calls, expected) << "owner stays: " << ownerStays;
  }
}

}  // namespace
}  // namespace morvane::test
