#include "base/reported_reading.h"

#include "base/file_error.h"

namespace morvane {

OpenResult OpenReported(TextReader& reader, const std::string& path, Ui& ui) {
  try {
    return reader.Open(path) ? OpenResult::Opened : OpenResult::NotOpened;
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    return OpenResult::Failed;
  }
}

}  // namespace morvane
