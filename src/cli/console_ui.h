#pragma once

#include <ostream>
#include <string>

#include "base/ui.h"

namespace morvane::cli {

// Prints each message as "KIND: TEXT" (line breaks as \n) and answers questions with the answer
// the command line chose; choosers choose nothing, as no one is there to.
class ConsoleUi : public Ui {
 public:
  ConsoleUi(std::ostream& err, bool answerYes) : m_err(err), m_answerYes(answerYes) {}

  void Message(MessageKind kind, const std::string& text, const std::string& title = {}) override;
  bool AskYesNo(const std::string& text, MessageKind kind = MessageKind::Question,
                bool defaultAnswer = true) override;
  // Cancel: the console never gives work up on the person's behalf.
  ThreeWayAnswer AskThreeWay(const std::string& text, const std::string& first,
                             const std::string& second, const std::string& cancel,
                             MessageKind kind = MessageKind::Question) override;
  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& initialName) override;
  std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                            const std::string& initialName,
                                            const std::string& defaultExtension) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;

  // Whether any error was shown.
  bool ErrorShown() const { return m_errorShown; }

 private:
  std::ostream& m_err;
  bool m_answerYes;
  bool m_errorShown = false;
};

}  // namespace morvane::cli
