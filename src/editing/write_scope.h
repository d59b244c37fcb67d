#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

// Whether path lies inside folder once both are resolved: links followed and "." and ".."
// taken out, so that "res/../.." and a link that leads elsewhere count as outside.
bool IsInsideFolder(const std::string& path, const std::string& folder);

// Before Generate writes anything: every strip file it would write (the strip, the checked
// variants) lies inside the script's folder tree or the temp folder, or was chosen by the person in
// a file dialog. One that does not is refused with a message, or asked about (No by default), or
// let through, as m_outsideWrites says. True when Generate may go on.
bool ConfirmWriteScope(Editor& editor);

}  // namespace morvane
