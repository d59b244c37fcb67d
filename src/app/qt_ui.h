#pragma once

#include <QPointer>
#include <QWidget>

#include "base/ui.h"

namespace morvane {

// The title of every message box that core gives none.
inline constexpr char kMessageTitle[] = "Morvane";

// Message boxes and file choosers owned by the active modal window, else by the given owner.
class QtUi : public Ui {
 public:
  void SetOwner(QWidget* owner) { m_owner = owner; }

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

 private:
  QWidget* Owner() const;

  QPointer<QWidget> m_owner;
};

}  // namespace morvane
