/*
 * Turns a transfer failure into an exception whose text is a fixed code word and whose enum value
 * can still be read.
 */
#include "update/transfer_error.h"

namespace morvane {

namespace {

const char* CodeWord(TransferFailure failure) {
  switch (failure) {
    case TransferFailure::GenericError:
      return "GENERICERROR";
    case TransferFailure::FailedConnectServer:
      return "FAILEDCONNECTSERVER";
    case TransferFailure::ErrorReadFile:
      return "ERRORREADFILE";
  }
  // Reached only by a value outside the enum, which then reads as the generic failure.
  return "GENERICERROR";
}

}  // namespace

TransferError::TransferError(TransferFailure failure)
    : std::runtime_error(CodeWord(failure)), m_failure(failure) {}

}  // namespace morvane
