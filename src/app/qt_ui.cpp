/*
 * Puts the core's questions and file choices to the user as modal Qt dialogs. Each public call
 * blocks until its dialog closes, then turns the outcome into a plain value: a bool, a three-way
 * answer or an optional path. The helpers above the methods translate the core's kinds, titles,
 * names and paths, and Owner() picks the parent anew for each dialog.
 */
#include "app/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/file_filter.h"

namespace morvane {

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Question:
      return QMessageBox::Question;
    case MessageKind::Plain:
      // Leaves the switch for the NoIcon return, which also catches a value outside the
      // enumeration.
      break;
  }
  return QMessageBox::NoIcon;
}

QString TitleOr(const std::string& title) {
  return title.empty() ? QString(kMessageTitle) : QString::fromStdString(title);
}

// A wildcard initial name only repeats the filter; a real name is proposed.
QString ProposedName(const std::string& initialName) {
  // "*.bmp" gives an empty proposal, while "tools.bmp" is passed on unchanged.
  return initialName.find('*') == std::string::npos ? QString::fromStdString(initialName)
                                                    : QString();
}

std::optional<std::string> Chosen(const QString& path) {
  // Qt's static choosers return an empty path on cancel, which becomes nullopt here.
  if (path.isEmpty()) return std::nullopt;
  // Qt uses forward slashes throughout; on Windows the core receives backslashes instead.
  return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace

QWidget* QtUi::Owner() const {
  // A dialog raised while another modal window is open must belong to that window, or it could end
  // up behind it. Without one, m_owner is used; being a QPointer it turns null when the owner is
  // destroyed, and the dialog then has no parent.
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : m_owner.data();
}

void QtUi::Message(MessageKind kind, const std::string& text, const std::string& title) {
  QMessageBox box(IconOf(kind), TitleOr(title), QString::fromStdString(text), QMessageBox::Ok,
                  Owner());
  box.exec();
}

bool QtUi::AskYesNo(const std::string& text, MessageKind kind, bool defaultAnswer) {
  QMessageBox box(IconOf(kind), TitleOr({}), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, Owner());
  box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
  // QMessageBox treats No as the escape button here, so closing the box returns false even when
  // defaultAnswer is true.
  return box.exec() == QMessageBox::Yes;
}

// The first choice is the default button, the second is placed as one that gives something up,
// and Escape or the close box cancel.
ThreeWayAnswer QtUi::AskThreeWay(const std::string& text, const std::string& first,
                                 const std::string& second, const std::string& cancel,
                                 MessageKind kind) {
  QMessageBox box(IconOf(kind), TitleOr({}), QString::fromStdString(text), QMessageBox::NoButton,
                  Owner());
  QPushButton* firstButton =
      box.addButton(QString::fromStdString(first), QMessageBox::AcceptRole);
  QPushButton* secondButton =
      box.addButton(QString::fromStdString(second), QMessageBox::DestructiveRole);
  // Buttons with custom texts need an explicit escape button for the close box and Escape to have
  // a defined result.
  box.setEscapeButton(box.addButton(QString::fromStdString(cancel), QMessageBox::RejectRole));
  box.setDefaultButton(firstButton);
  box.exec();
  // For custom buttons exec() returns no standard button value, so the clicked button itself is
  // compared; whatever is neither of the first two counts as Cancel.
  if (box.clickedButton() == firstButton) return ThreeWayAnswer::First;
  if (box.clickedButton() == secondButton) return ThreeWayAnswer::Second;
  return ThreeWayAnswer::Cancel;
}

std::optional<std::string> QtUi::ChooseOpenFile(const std::string& filter,
                                                const std::string& initialName) {
  // The third argument is a directory or a path; a file name in it is preselected.
  return Chosen(QFileDialog::getOpenFileName(Owner(), QString(), ProposedName(initialName),
                                             FileDialogFilter(filter)));
}

std::optional<std::string> QtUi::ChooseSaveFile(const std::string& filter,
                                                const std::string& initialName,
                                                const std::string& defaultExtension) {
  // Built by hand because the static getSaveFileName takes no default suffix.
  QFileDialog dialog(Owner(), QString(), QString(), FileDialogFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added only when the typed name has no suffix: with "bmp", "tools" becomes "tools.bmp" and
  // "tools.ico" stays.
  dialog.setDefaultSuffix(QString::fromStdString(defaultExtension));
  dialog.selectFile(ProposedName(initialName));
  // Accepting and having a file are both required before first() is called on the list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().first());
}

std::optional<std::string> QtUi::ChooseFolder(const std::string& title) {
  return Chosen(QFileDialog::getExistingDirectory(Owner(), QString::fromStdString(title)));
}

}  // namespace morvane
