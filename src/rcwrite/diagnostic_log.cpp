/*
 * Holds one process-wide hook, built on first use, and passes diagnostics to it; while it is empty
 * they are dropped.
 */
#include "rcwrite/diagnostic_log.h"

#include <utility>

namespace morvane {

namespace {

DiagnosticHook& Hook() {
  static DiagnosticHook hook;
  return hook;
}

}  // namespace

void SetDiagnosticHook(DiagnosticHook hook) {
  Hook() = std::move(hook);
}

void DiagnosticLog(const std::string& text, int severity) {
  if (Hook()) Hook()(text, severity);
}

}  // namespace morvane
