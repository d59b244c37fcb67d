/*
 * Runs the update check from request to displayed outcome. CheckForUpdate chains FetchUpdate,
 * which downloads and judges the file, with ShowUpdateResult, which turns the outcome into display
 * calls. Transfer failures and malformed replies both end as the default result, whose outcome is
 * Error.
 */
#include "update/update_check.h"

#include "update/http_transfer.h"
#include "update/transfer_error.h"
#include "update/web_address.h"

namespace morvane {

namespace {

constexpr std::size_t kChunkSize = 1024;
// The file is one short line; a longer body is no update file and is not read to its end.
constexpr std::size_t kMaxReplySize = 64 * 1024;

// Throws TransferError unless the status is 2xx: 204 / 100 is 2 and passes, 301 / 100 is 3 and
// does not.
std::string ReadUpdateFile(const std::string& url) {
  HttpTransfer transfer;
  transfer.SetUrl(url);
  transfer.Open();
  transfer.Send();
  // An error page is never the update file, whatever its body holds.
  if (transfer.StatusCode() / 100 != 2) throw TransferError(TransferFailure::FailedConnectServer);
  std::string body;
  for (std::string chunk; transfer.ReadChunk(chunk, kChunkSize) > 0;) {
    body += chunk;
    // Checked after each chunk is added, so a body of exactly 65536 bytes passes and a longer one
    // throws.
    if (body.size() > kMaxReplySize) throw TransferError(TransferFailure::ErrorReadFile);
  }
  return body;
}

}  // namespace

std::string DownloadLinkText(const std::string& linkText) {
  return "Download " + linkText;
}

UpdateCheckResult JudgeUpdateReply(std::string_view body) {
  const auto reply = ParseUpdateReply(body);
  if (!reply) return {};
  // Both versions are compared as numbers, so "1.5" equals "1.500" and is not newer.
  const bool newer = VersionNumber(reply->version) > VersionNumber(build::ProgramVersion);
  return {newer ? UpdateOutcome::NewVersion : UpdateOutcome::NoUpdate, *reply};
}

UpdateCheckResult FetchUpdate(const std::string& url) {
  std::string body;
  try {
    body = ReadUpdateFile(url);
  } catch (const TransferError&) {
    return {};
  }
  return JudgeUpdateReply(body);
}

void ShowUpdateResult(const UpdateCheckResult& result, UpdateDisplay& display) {
  switch (result.outcome) {
    case UpdateOutcome::Error:
      display.ShowStatus(kStatusError, kStatusRed);
      return;
    case UpdateOutcome::NoUpdate:
      display.ShowStatus(kStatusNoUpdate, kStatusOrange);
      return;
    case UpdateOutcome::NewVersion:
      display.ShowStatus(kStatusNewVersion, kStatusGreen);
      // When the address is refused, the new-version status stands and the link stays as it was.
      if (IsOpenableAddress(result.reply.downloadAddress)) {
        display.ShowDownloadLink(result.reply.downloadAddress,
                                 DownloadLinkText(result.reply.linkText));
      }
      return;
  }
}

bool CheckForUpdate(UpdateDisplay& display, const std::string& url) {
  // Shown first because FetchUpdate blocks until the request ends.
  display.ShowStatus(kStatusConnecting, std::nullopt);
  const UpdateCheckResult result = FetchUpdate(url);
  ShowUpdateResult(result, display);
  return result.outcome != UpdateOutcome::Error;
}

}  // namespace morvane
