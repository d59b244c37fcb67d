#pragma once

#include <QString>
#include <string>

namespace morvane {

// A filter of the "Text (*.x)|*.x|...||" form as a QFileDialog filter ("Text (*.x);;...").
QString FileDialogFilter(const std::string& filter);

}  // namespace morvane
