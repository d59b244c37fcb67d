#pragma once

#include <functional>
#include <string>

namespace morvane {

// Where the symbol writer's diagnostics go. Nothing records them unless a hook is set.
using DiagnosticHook = std::function<void(const std::string& text, int severity)>;

void SetDiagnosticHook(DiagnosticHook hook);
void DiagnosticLog(const std::string& text, int severity);

}  // namespace morvane
