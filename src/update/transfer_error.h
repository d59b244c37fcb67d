#pragma once

#include <stdexcept>

namespace morvane {

// Why an HTTP transfer failed. The person never sees these: every failure of the update check
// is shown as one error text.
enum class TransferFailure { GenericError, FailedConnectServer, ErrorReadFile };

// A failed step of HttpTransfer; what() is the failure's code word ("GENERICERROR",
// "FAILEDCONNECTSERVER" or "ERRORREADFILE").
class TransferError : public std::runtime_error {
 public:
  explicit TransferError(TransferFailure failure);
  TransferFailure Failure() const { return m_failure; }

 private:
  TransferFailure m_failure;
};

}  // namespace morvane
