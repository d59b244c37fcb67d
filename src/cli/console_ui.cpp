#include "cli/console_ui.h"

namespace morvane::cli {

namespace {

const char* KindWord(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return "error";
    case MessageKind::Warning:
      return "warning";
    case MessageKind::Information:
      return "information";
    case MessageKind::Question:
    case MessageKind::Plain:
      break;
  }
  return "question";
}

// Keeps one message on one output line: "a\r\nb" becomes a\nb with a visible backslash and n.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    line += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return line;
}

}  // namespace

void ConsoleUi::Message(MessageKind kind, const std::string& text, const std::string&) {
  m_err << KindWord(kind) << ": " << OneLine(text) << '\n';
  m_errorShown = m_errorShown || kind == MessageKind::Error;
}

// A run without a person answers what the command line says, not the dialog's default button.
bool ConsoleUi::AskYesNo(const std::string& text, MessageKind kind, bool) {
  Message(kind, text);
  return m_answerYes;
}

ThreeWayAnswer ConsoleUi::AskThreeWay(const std::string& text, const std::string&,
                                      const std::string&, const std::string&, MessageKind kind) {
  Message(kind, text);
  return ThreeWayAnswer::Cancel;
}

std::optional<std::string> ConsoleUi::ChooseOpenFile(const std::string&, const std::string&) {
  return std::nullopt;
}

std::optional<std::string> ConsoleUi::ChooseSaveFile(const std::string&, const std::string&,
                                                     const std::string&) {
  return std::nullopt;
}

std::optional<std::string> ConsoleUi::ChooseFolder(const std::string&) {
  return std::nullopt;
}

}  // namespace morvane::cli
