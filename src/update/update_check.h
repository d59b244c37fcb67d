#pragma once

#include <string>
#include <string_view>

#include "build_settings.h"
#include "update/update_display.h"
#include "update/update_reply.h"

namespace morvane {

// What the update check says when the program was built without an update file address.
inline constexpr char kNoUpdateAddressMessage[] = "No update address is configured.";

enum class UpdateOutcome { NewVersion, NoUpdate, Error };

struct UpdateCheckResult {
  UpdateOutcome outcome = UpdateOutcome::Error;
  UpdateReply reply;  // the server's fields, empty on error
};

// The link text for a new version: "Download" and the server's link text.
std::string DownloadLinkText(const std::string& linkText);

// The server's body judged against this program's version.
UpdateCheckResult JudgeUpdateReply(std::string_view body);

// Fetches the update file and compares its version with this program's. Blocks until the
// answer is in or a time-out ends the request; keeps no state between calls, so it may run on
// any thread.
UpdateCheckResult FetchUpdate(const std::string& url = build::UpdateFileUrl);

// The outcome's status text and colour; for a new version also the download link, but only
// when the server's address is an http or https one.
void ShowUpdateResult(const UpdateCheckResult& result, UpdateDisplay& display);

// The whole check as one blocking call: "Connecting to server ...", the request, the outcome.
// True when the server gave a usable answer, newer or not.
bool CheckForUpdate(UpdateDisplay& display, const std::string& url = build::UpdateFileUrl);

}  // namespace morvane
