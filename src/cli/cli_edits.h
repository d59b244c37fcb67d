#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"

namespace morvane::cli {

// An edit the toolbar cannot take as asked (exit status 1): a picture larger than the button
// without --auto-resize, which the window would ask about.
class EditRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Applies the edits in order as edits of the document (ToolbarEdits), a picture taken as an import
// takes it. Throws UsageError for an edit the document refuses (an index outside the entries, a
// string for an entry that is no button with a symbol, a symbol or picture edit of a separator)
// or a file that is no readable picture, and EditRefused, before anything is written into the
// project.
void ApplyEdits(Session& session, const std::vector<Edit>& edits);

// Writes a button's picture file to target as BMP (the file itself) or PNG.
bool ExportPicture(const std::string& source, const std::string& target, const std::string& format);

}  // namespace morvane::cli
