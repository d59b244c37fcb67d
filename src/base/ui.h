#pragma once

#include <optional>
#include <string>

namespace morvane {

// The kind of a message box: its icon. Plain is a question without icon.
enum class MessageKind { Error, Warning, Information, Question, Plain };

// The answer to a question with three choices: go on one way, go on the other way (the one that
// gives something up), or leave everything as it was.
enum class ThreeWayAnswer { First, Second, Cancel };

// How core talks to the person. File dialog filters use the "Text (*.x)|*.x|...||" form.
class Ui {
 public:
  virtual ~Ui() = default;
  virtual void Message(MessageKind kind, const std::string& text,
                       const std::string& title = {}) = 0;
  // defaultAnswer is the button that Enter presses: Yes when true.
  virtual bool AskYesNo(const std::string& text, MessageKind kind = MessageKind::Question,
                        bool defaultAnswer = true) = 0;
  // The buttons carry the three texts; closing the box cancels.
  virtual ThreeWayAnswer AskThreeWay(const std::string& text, const std::string& first,
                                     const std::string& second, const std::string& cancel,
                                     MessageKind kind = MessageKind::Question) = 0;
  virtual std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                                    const std::string& initialName) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string& filter,
                                                    const std::string& initialName,
                                                    const std::string& defaultExtension) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
};

}  // namespace morvane
