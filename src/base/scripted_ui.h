#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"

namespace morvane {

// A Ui that records what it is told and answers from queues; No and cancel when a queue is empty.
class ScriptedUi : public Ui {
 public:
  struct Shown {
    MessageKind kind;
    std::string text;
    bool operator==(const Shown&) const = default;
  };

  void Message(MessageKind kind, const std::string& text, const std::string& title = {}) override;
  bool AskYesNo(const std::string& text, MessageKind kind = MessageKind::Question,
                bool defaultAnswer = true) override;
  ThreeWayAnswer AskThreeWay(const std::string& text, const std::string& first,
                             const std::string& second, const std::string& cancel,
                             MessageKind kind = MessageKind::Question) override;
  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& initialName) override;
  std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                            const std::string& initialName,
                                            const std::string& defaultExtension) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;

  std::vector<Shown> shown;                        // messages and questions, in order
  std::deque<bool> answers;                        // answers to AskYesNo
  std::vector<bool> questionDefaults;              // the default answer of each question asked
  std::deque<std::optional<std::string>> choices;  // answers to the three choosers
  std::optional<bool> defaultAnswer;               // when answers is empty; No unless set
  std::deque<ThreeWayAnswer> threeWayAnswers;      // answers to AskThreeWay; Cancel when empty

 private:
  std::optional<std::string> NextChoice();
};

}  // namespace morvane
