/*
 * Steps the update dialog through its phases, which decide what each event may do. Start begins
 * the wait, OnTimer the check, and Finish records the outcome by acting as the display for
 * ShowUpdateResult.
 */
#include "update/update_dialog_state.h"

#include <utility>

namespace morvane {

UpdateDialogState::UpdateDialogState(std::string homePage) : m_linkAddress(std::move(homePage)) {}

void UpdateDialogState::Start() {
  m_caption = kUpdateDialogCaption;
  ShowStatus(kStatusWaiting, std::nullopt);
  m_phase = UpdateDialogPhase::Waiting;
}

bool UpdateDialogState::OnTimer(int timerId) {
  if (timerId != kCheckTimerId || m_phase != UpdateDialogPhase::Waiting) return false;
  // Leaving Waiting makes a second tick of the same timer return false.
  m_phase = UpdateDialogPhase::Checking;
  ShowStatus(kStatusConnecting, std::nullopt);
  return true;
}

void UpdateDialogState::Finish(const UpdateCheckResult& result) {
  // A result that arrives after Close finds the phase Closed and is dropped, so the shown status
  // stays.
  if (m_phase != UpdateDialogPhase::Checking) return;
  ShowUpdateResult(result, *this);
  m_phase = UpdateDialogPhase::Done;
}

void UpdateDialogState::Close() {
  m_phase = UpdateDialogPhase::Closed;
}

bool UpdateDialogState::IsExitEnabled() const {
  return m_phase == UpdateDialogPhase::Checking || m_phase == UpdateDialogPhase::Done;
}

void UpdateDialogState::ShowStatus(const std::string& text, std::optional<imagekit::Rgb> colour) {
  if (colour) m_statusColour = colour;
  m_statusText = text;
}

void UpdateDialogState::ShowDownloadLink(const std::string& address, const std::string& text) {
  m_linkAddress = address;
  m_linkText = text.empty() ? address : text;
  m_linkFitsText = true;
}

}  // namespace morvane
