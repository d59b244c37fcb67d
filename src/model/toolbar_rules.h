#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/button_entry.h"

namespace morvane {

// What a command symbol or toolbar ID may be, as the balloon and the messages say it.
inline constexpr char kSymbolRuleMessage[] =
    "Only letters, digits and _ are allowed (1 to 64 of them, not starting with a digit or _APS_)";

// Whether text may name a command or a toolbar: a C identifier that is none of the names the
// resource editor keeps its next-value counters under, whose lines a definition would break.
bool IsAllowedSymbol(std::string_view text);

// The symbol an Id cell's text stands for: trimmed, blanks as underscores.
std::string CommandSymbol(const std::string& text);

// A button is 1 to 256 pixels each way: larger ones are no toolbar any program draws, and their
// strips would take more memory than a picture may.
inline constexpr int kMaxButtonSide = 256;

// Nothing when every button of the entries has a symbol, else the message naming the first row
// (counted from 1) of a button without one: its BUTTON line would not compile.
std::optional<std::string> MissingSymbolProblem(const std::vector<ButtonEntry>& entries);

// Nothing for a button size within the limits, else the message that says so.
std::optional<std::string> ButtonSizeProblem(int width, int height);

}  // namespace morvane
