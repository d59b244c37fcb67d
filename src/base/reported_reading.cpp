/*
 * Turns a FileError thrown while opening or reading into a message and a result, so callers need
 * no try block for it.
 */
#include "base/reported_reading.h"

#include "base/file_error.h"

namespace morvane {

namespace {

template <typename Open>
OpenResult Reported(Open open, Ui& ui) {
  try {
    // False gives no message here; exceptions other than FileError pass on.
    return open() ? OpenResult::Opened : OpenResult::NotOpened;
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    return OpenResult::Failed;
  }
}

}  // namespace

OpenResult OpenReported(TextReader& reader, const std::string& path, Ui& ui) {
  return Reported([&] { return reader.Open(path); }, ui);
}

OpenResult ReadReported(const std::string& path, std::string& bytes, Ui& ui) {
  return Reported([&] { return ReadFileBytes(path, bytes); }, ui);
}

}  // namespace morvane
