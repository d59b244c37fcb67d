#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "build_settings.h"
#include "imagekit/rgb.h"
#include "update/update_check.h"
#include "update/update_display.h"

namespace morvane {

// The update dialog's life: waiting for its one-shot timer, checking, done; or closed.
enum class UpdateDialogPhase { Created, Waiting, Checking, Done, Closed };

inline constexpr char kUpdateDialogCaption[] = "Checking for updates";
inline constexpr char kStatusWaiting[] = "Wait...";
inline constexpr char kHomePageLinkText[] = "Morvane home page";
inline constexpr int kCheckTimerId = 1;
// The delay lets the dialog be seen before the request may block it.
inline constexpr std::chrono::milliseconds kCheckDelay{1500};

// Everything the update dialog shows, and its reactions. The dialog draws this state after
// each call and forwards its timer and its closing; the request itself is FetchUpdate, which
// it may run on another thread before handing the result to Finish.
class UpdateDialogState : public UpdateDisplay {
 public:
  explicit UpdateDialogState(std::string homePage = build::HomePageUrl);

  // The dialog is shown: status "Wait...", the timer kCheckTimerId starts for kCheckDelay.
  void Start();
  // A timer fired. True, once, when the check must run now: the timer is stopped, "Exit" is
  // enabled and the status reads "Connecting to server ...".
  bool OnTimer(int timerId);
  // The check's outcome; ignored unless a check is running.
  void Finish(const UpdateCheckResult& result);
  // "Exit", the close box or Escape; a check that has not begun never will.
  void Close();

  void ShowStatus(const std::string& text, std::optional<imagekit::Rgb> colour) override;
  void ShowDownloadLink(const std::string& address, const std::string& text) override;

  UpdateDialogPhase Phase() const { return m_phase; }
  bool IsTimerRunning() const { return m_phase == UpdateDialogPhase::Waiting; }
  bool IsExitEnabled() const;
  const std::string& Caption() const { return m_caption; }
  const std::string& StatusText() const { return m_statusText; }
  // Nothing: the label's own text colour.
  std::optional<imagekit::Rgb> StatusColour() const { return m_statusColour; }
  const std::string& LinkAddress() const { return m_linkAddress; }
  const std::string& LinkText() const { return m_linkText; }
  // Whether the link is sized to its text (after it became the download link).
  bool LinkFitsText() const { return m_linkFitsText; }

 private:
  UpdateDialogPhase m_phase = UpdateDialogPhase::Created;
  std::string m_caption = kUpdateDialogCaption;
  std::string m_statusText = kUpdateDialogCaption;  // the label's words until Start
  std::optional<imagekit::Rgb> m_statusColour;
  std::string m_linkAddress;
  std::string m_linkText = kHomePageLinkText;
  bool m_linkFitsText = false;
};

}  // namespace morvane
