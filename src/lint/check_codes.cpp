/*
 * Keeps the table of check codes and builds findings from it. A check gives only the code, and
 * FindingOf looks up the severity, so changing it in the table changes it for the findings built
 * that way.
 */
#include "lint/check_codes.h"

#include <algorithm>

namespace morvane::lint {

const std::vector<CheckCode>& CheckCodes() {
  // Built at the first call and kept until the program ends. The vector is const and never grows,
  // so references and pointers to its entries stay valid. The third value is false only for the
  // code that needs --sources.
  static const std::vector<CheckCode> codes{
      {"strip-missing", Severity::Error, true, "the strip file a BITMAP line names is not there"},
      {"strip-unreadable", Severity::Error, true,
       "the strip cannot be read, or its pixel data is damaged"},
      {"strip-format", Severity::Error, true, "the strip is no BMP the resource compiler takes"},
      {"strip-cells", Severity::Error, true, "fewer strip cells than buttons"},
      {"strip-height", Severity::Error, true, "the strip lower than the buttons"},
      {"block-unclosed", Severity::Error, true, "a TOOLBAR block without its END"},
      {"toolbar-size", Severity::Error, true, "a TOOLBAR line without a usable button size"},
      {"blocks-differ", Severity::Error, true, "one toolbar ID with blocks that differ"},
      {"symbol-undefined", Severity::Error, true, "a button symbol no header defines"},
      {"symbol-clash", Severity::Error, true,
       "a button symbol with the value of another button symbol or of a framework command"},
      {"symbol-redefined", Severity::Error, true, "a symbol defined twice with different values"},
      {"header-missing", Severity::Error, true, "a script with toolbars includes no header"},
      {"generate-interrupted", Severity::Error, true,
       "an interrupted Generate's journal is beside the script"},
      {"bitmap-line-missing", Severity::Warning, true, "a toolbar without a BITMAP line"},
      {"next-command-value", Severity::Warning, true,
       "_APS_NEXT_COMMAND_VALUE, or a value just after it, already taken"},
      {"strip-extra-cells", Severity::Warning, true, "strip cells beyond the buttons"},
      {"strip-taller", Severity::Warning, true, "the strip higher than the buttons"},
      {"sibling-differs", Severity::Warning, true,
       "a toolbar and its _256 sibling with other buttons or cells"},
      {"variant-size", Severity::Warning, true,
       "a _TC, _GR or _HT variant of another size than its strip"},
      {kUnusedSymbolCode, Severity::Warning, false,
       "a button symbol no source file names (with --sources)"},
  };
  return codes;
}

// Compares the whole code, with regard to case, and gives null when the table lacks it. The
// pointer leads into the table, so the caller must not delete it.
const CheckCode* FindCheckCode(std::string_view code) {
  const std::vector<CheckCode>& codes = CheckCodes();
  const auto it = std::find_if(codes.begin(), codes.end(),
                               [&](const CheckCode& entry) { return entry.code == code; });
  return it == codes.end() ? nullptr : &*it;
}

Finding FindingOf(Place place, const std::string& code, std::string subject, std::string text,
                  std::string fix) {
  const CheckCode* entry = FindCheckCode(code);
  // A code that is not in the table still makes a finding, as an Error: "strip-taller" gives a
  // Warning, a misspelt "strip-taler" an Error. The texts were passed by value and are moved on,
  // while the code is copied.
  return {std::move(place),
          entry ? entry->severity : Severity::Error,
          code,
          std::move(subject),
          std::move(text),
          std::move(fix)};
}

}  // namespace morvane::lint
