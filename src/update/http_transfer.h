#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "update/web_address.h"

namespace morvane {

// One HTTP GET on libcurl, used once: SetUrl, Open, Send, then ReadChunk until it returns 0.
// The object owns its handles; CloseHandles and the destructor release them. Failing steps
// throw TransferError. Each call blocks, bounded by the time-outs below; the server's
// certificate is verified for secure requests.
class HttpTransfer {
 public:
  static constexpr std::chrono::milliseconds kConnectTimeout{10'000};
  static constexpr std::chrono::milliseconds kTotalTimeout{30'000};

  HttpTransfer() = default;
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Stores the address and splits it; an address without scheme is tried once more with
  // "http://" in front. False when neither splits: the server stays empty and Open fails.
  bool SetUrl(const std::string& url);
  // Prepares the session and the request. GENERICERROR when the session cannot be made,
  // FAILEDCONNECTSERVER when the request cannot (an empty server included).
  void Open();
  // Sends the request with extra header lines (separated by CR LF, may be empty) and waits
  // for the answer to begin. FAILEDCONNECTSERVER when no answer comes.
  void Send(const std::string& headers = {});
  // At most maxCount bytes of the body as text (a zero byte ends the text early); returns the
  // number of bytes taken, 0 at the end of the body and when no request is open.
  // ERRORREADFILE when the body breaks off.
  std::size_t ReadChunk(std::string& text, std::size_t maxCount);
  // Releases the request, then the session.
  void CloseHandles();
  // The HTTP status of the answer (of the last one, after redirects); 0 before one arrived
  // and when no request is open.
  long StatusCode() const;

  const std::string& Url() const { return m_url; }
  const std::string& Server() const { return m_address.server; }
  const std::string& ObjectPath() const { return m_address.objectPath; }
  std::uint16_t Port() const { return m_address.port; }
  // TLS is used for https addresses and for any address on port 443.
  bool IsSecure() const;

 private:
  static std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* self);
  template <typename Value>
  void SetOption(CURLoption option, Value value);
  void AddHeader(const std::string& line);
  void ConfigureRequest();
  std::string RequestUrl() const;
  void RunUntilBodyOrEnd();
  void Step();

  std::string m_url;
  WebAddress m_address;
  CURLM* m_session = nullptr;
  CURL* m_request = nullptr;
  curl_slist* m_headers = nullptr;
  bool m_sent = false;
  std::string m_body;                // received, not yet read
  std::optional<CURLcode> m_result;  // set when the transfer has ended
};

}  // namespace morvane
