/*
 * Stands in for a user. Messages and questions are recorded in shown, and answers come from the
 * front of queues filled beforehand. The three choosers share one queue and record nothing, so
 * their choices must be queued in the order the choosers are called.
 */
#include "base/scripted_ui.h"

namespace morvane {

void ScriptedUi::Message(MessageKind kind, const std::string& text, const std::string&) {
  shown.push_back({kind, text});
}

bool ScriptedUi::AskYesNo(const std::string& text, MessageKind kind, bool defaultButton) {
  shown.push_back({kind, text});
  questionDefaults.push_back(defaultButton);
  // defaultAnswer is the class's field; the caller's defaultButton is only recorded and never
  // decides the answer.
  if (answers.empty()) return defaultAnswer.value_or(false);
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

ThreeWayAnswer ScriptedUi::AskThreeWay(const std::string& text, const std::string&,
                                       const std::string&, const std::string&, MessageKind kind) {
  shown.push_back({kind, text});
  if (threeWayAnswers.empty()) return ThreeWayAnswer::Cancel;
  const ThreeWayAnswer answer = threeWayAnswers.front();
  threeWayAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUi::NextChoice() {
  // A queued nullopt gives the same result, so a cancel can also be placed between two choices.
  if (choices.empty()) return std::nullopt;
  auto choice = choices.front();
  choices.pop_front();
  return choice;
}

std::optional<std::string> ScriptedUi::ChooseOpenFile(const std::string&, const std::string&) {
  return NextChoice();
}

std::optional<std::string> ScriptedUi::ChooseSaveFile(const std::string&, const std::string&,
                                                      const std::string&) {
  return NextChoice();
}

std::optional<std::string> ScriptedUi::ChooseFolder(const std::string&) {
  return NextChoice();
}

}  // namespace morvane
