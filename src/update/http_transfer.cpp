/*
 * Pulls an HTTP body in pieces on the caller's own thread, by running one libcurl easy handle
 * inside a multi handle. Open sets the request up, Send starts it, and Step does the network work:
 * ReceiveBody appends arriving bytes to m_body, and m_result is set when the transfer ends. Send
 * and ReadChunk both wait until one of the two is there, and ReadChunk hands out buffered bytes
 * before it looks at the result.
 */
#include "update/http_transfer.h"

#include <algorithm>
#include <sstream>

#include "update/transfer_error.h"

namespace morvane {

namespace {

// The program's name, sent as user agent.
constexpr char kUserAgent[] = "morvane";
constexpr int kMaxRedirects = 5;
constexpr int kPollMilliseconds = 200;

// libcurl's process-wide set-up, done once before the first handle (thread-safe in C++).
bool CurlReady() {
  // The outcome is kept, so a failed set-up is not tried again in this process.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

[[noreturn]] void Fail(TransferFailure failure) {
  throw TransferError(failure);
}

}  // namespace

HttpTransfer::~HttpTransfer() {
  CloseHandles();
}

bool HttpTransfer::SetUrl(const std::string& url) {
  m_url = url;
  auto address = SplitWebAddress(url);
  // Only an address without scheme is retried: "http://" before a rejected one would make
  // its scheme the host.
  if (!address && url.find("://") == std::string::npos) {
    address = SplitWebAddress("http://" + url);
  }
  // A failed split also clears the address of an earlier call, so that Open cannot request the old
  // server.
  m_address = address.value_or(WebAddress{});
  return address.has_value();
}

bool HttpTransfer::IsSecure() const {
  return m_address.service == ServiceType::Https || m_address.port == 443;
}

void HttpTransfer::Open() {
  CloseHandles();
  if (!CurlReady()) Fail(TransferFailure::GenericError);
  m_session = curl_multi_init();
  if (!m_session) Fail(TransferFailure::GenericError);
  if (m_address.server.empty()) Fail(TransferFailure::FailedConnectServer);
  m_request = curl_easy_init();
  if (!m_request) Fail(TransferFailure::FailedConnectServer);
  ConfigureRequest();
}

// curl_easy_setopt is variadic and cannot convert its argument, so Value must be the type libcurl
// reads for the option; this is why numbers are passed as long.
template <typename Value>
void HttpTransfer::SetOption(CURLoption option, Value value) {
  if (curl_easy_setopt(m_request, option, value) != CURLE_OK) {
    Fail(TransferFailure::FailedConnectServer);
  }
}

void HttpTransfer::AddHeader(const std::string& line) {
  curl_slist* headers = curl_slist_append(m_headers, line.c_str());
  if (!headers) Fail(TransferFailure::FailedConnectServer);
  m_headers = headers;
}

// The certificate checks stay at libcurl's defaults, which verify peer and host.
void HttpTransfer::ConfigureRequest() {
  // libcurl copies string options, so this temporary may go; the header list set in Send is not
  // copied and must outlive the request.
  SetOption(CURLOPT_URL, RequestUrl().c_str());
  SetOption(CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure request is never redirected to a plain one.
  SetOption(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure() ? "https" : "http,https");
  SetOption(CURLOPT_FOLLOWLOCATION, 1L);
  SetOption(CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
  SetOption(CURLOPT_HTTPGET, 1L);
  SetOption(CURLOPT_USERAGENT, kUserAgent);
  SetOption(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kConnectTimeout.count()));
  SetOption(CURLOPT_TIMEOUT_MS, static_cast<long>(kTotalTimeout.count()));
  // Time-outs without signals, so that a request may run on any thread.
  SetOption(CURLOPT_NOSIGNAL, 1L);
  SetOption(CURLOPT_WRITEFUNCTION, &HttpTransfer::ReceiveBody);
  SetOption(CURLOPT_WRITEDATA, this);
  // Always the server's current file, never a cached copy.
  for (const char* line : {"Accept: */*", "Cache-Control: no-cache", "Pragma: no-cache"}) {
    AddHeader(line);
  }
}

std::string HttpTransfer::RequestUrl() const {
  return std::string(IsSecure() ? "https://" : "http://") + m_address.server + ":" +
         std::to_string(m_address.port) + m_address.objectPath;
}

void HttpTransfer::Send(const std::string& headers) {
  if (!m_request || m_sent) Fail(TransferFailure::FailedConnectServer);
  std::istringstream lines(headers);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) AddHeader(line);
  }
  SetOption(CURLOPT_HTTPHEADER, m_headers);
  if (curl_multi_add_handle(m_session, m_request) != CURLM_OK) {
    Fail(TransferFailure::FailedConnectServer);
  }
  // Set once the handle is in the session, since CloseHandles goes by it when deciding whether to
  // take the handle out.
  m_sent = true;
  // When this returns with an empty body the transfer has ended, so m_result holds a value and may
  // be read.
  RunUntilBodyOrEnd();
  // A transfer that broke off after the server answered fails in ReadChunk instead.
  if (m_body.empty() && *m_result != CURLE_OK && StatusCode() == 0) {
    Fail(TransferFailure::FailedConnectServer);
  }
}

std::size_t HttpTransfer::ReadChunk(std::string& text, std::size_t maxCount) {
  text.clear();
  if (!m_request) return 0;
  if (!m_sent) Fail(TransferFailure::ErrorReadFile);
  RunUntilBodyOrEnd();
  if (m_body.empty()) {
    if (*m_result != CURLE_OK) Fail(TransferFailure::ErrorReadFile);
    return 0;
  }
  // For a body of "ab", a zero byte and "cd", a maxCount of 10 gives the text "ab" and returns 5.
  // Loops must test the count, not the text, and pass a maxCount above 0, or 0 would not mean the
  // end.
  const std::size_t count = std::min(maxCount, m_body.size());
  text.assign(m_body, 0, count);
  text.erase(std::min(text.find('\0'), text.size()));
  m_body.erase(0, count);
  return count;
}

// The request leaves the session before either is freed, and the header list goes after the
// request that points to it. Pointers are set to null, so a repeated call finds nothing to free.
void HttpTransfer::CloseHandles() {
  if (m_request) {
    if (m_sent) curl_multi_remove_handle(m_session, m_request);
    curl_easy_cleanup(m_request);
    m_request = nullptr;
  }
  curl_slist_free_all(m_headers);
  m_headers = nullptr;
  if (m_session) {
    curl_multi_cleanup(m_session);
    m_session = nullptr;
  }
  m_sent = false;
  m_body.clear();
  m_result.reset();
}

std::size_t HttpTransfer::ReceiveBody(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<HttpTransfer*>(self)->m_body.append(data, size * count);
  // A count other than the one received would make libcurl abort the transfer.
  return size * count;
}

void HttpTransfer::RunUntilBodyOrEnd() {
  while (m_body.empty() && !m_result) Step();
}

void HttpTransfer::Step() {
  int running = 0;
  if (curl_multi_perform(m_session, &running) != CURLM_OK) {
    m_result = CURLE_RECV_ERROR;
    return;
  }
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(m_session, &queued)) {
    if (message->msg == CURLMSG_DONE) m_result = message->data.result;
  }
  // With nothing running and no final message, RunUntilBodyOrEnd would loop forever if no result
  // were set here.
  if (running == 0 && !m_result) m_result = CURLE_RECV_ERROR;
  // Waits for network activity only when this step brought neither data nor an end; otherwise
  // bytes already here could be held back for up to 200 ms.
  if (!m_result && m_body.empty()) {
    curl_multi_poll(m_session, nullptr, 0, kPollMilliseconds, nullptr);
  }
}

long HttpTransfer::StatusCode() const {
  long code = 0;
  if (m_request) curl_easy_getinfo(m_request, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

}  // namespace morvane
