/*
 * Runs the update check as a chain of events, with m_state deciding what each step may do and what
 * the dialog shows. The first show starts a one-shot timer, its timeout starts the fetch, and the
 * fetch's result finishes the state. After each of these steps Draw copies caption, status, link
 * and button state from m_state into the widgets. Closing stops the timer and closes the state
 * before the dialog ends.
 */
#include "app/dlg_chk_updates.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <utility>

#include "app/dialog_units.h"
#include "app/link_label.h"
#include "app/named_widget.h"

namespace morvane {

namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

// The program's icon; the system's information icon where the program has none.
QIcon ProgramIcon(const QWidget& dialog) {
  const QWidget* owner = dialog.parentWidget();
  // Without a parent the application's icon is asked for; whichever of the two was asked, a null
  // icon leads to the style's.
  const QIcon icon = owner ? owner->windowIcon() : QApplication::windowIcon();
  return icon.isNull() ? dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation) : icon;
}

QLabel* IconLabel(QWidget& dialog) {
  auto* label = new QLabel(&dialog);
  label->setPixmap(
      ProgramIcon(dialog).pixmap(DialogUnits(dialog, 21, 20).boundedTo(QSize(32, 32))));
  label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return label;
}

}  // namespace

// m_fetch is the last member, so it is destroyed first, while m_state and the labels its callback
// reaches through this still exist.
CDlgChkUpdates::CDlgChkUpdates(std::string updateUrl, QWidget* parent)
    : QDialog(parent),
      m_updateUrl(std::move(updateUrl)),
      m_timer(new QTimer(this)),
      m_status(Named(new QLabel(this), "statusLabel")),
      m_link(Named(new LinkLabel({}, this), "updateLink")),
      m_exit(Named(new QPushButton("Exit", this), "exitButton")),
      m_fetch(*this, [this](const UpdateCheckResult& result) { OnFetched(result); }) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  m_exit->setDefault(true);
  m_exit->setFixedSize(DialogUnits(*this, 50, 14));
  m_status->setFixedWidth(DialogUnits(*this, 210, 8).width());
  connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
  m_timer->setSingleShot(true);
  m_timer->setInterval(kCheckDelay);
  connect(m_timer, &QTimer::timeout, this, &CDlgChkUpdates::OnTimer);
  auto* layout = new QGridLayout(this);
  layout->addWidget(IconLabel(*this), 0, 0, 2, 1);
  layout->addWidget(m_status, 0, 1, 1, 2);
  layout->addWidget(m_link, 1, 1);
  layout->addWidget(m_exit, 1, 2, Qt::AlignRight);
  layout->setColumnMinimumWidth(0, DialogUnits(*this, 28, 0).width());
  // Ties the dialog to its layout's size, so that it follows the link when DrawLink changes that
  // width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Draw();
}

void CDlgChkUpdates::done(int result) {
  // Stopped first, so that a check still waiting for its delay does not start once the dialog is
  // closed.
  m_timer->stop();
  m_state.Close();
  QDialog::done(result);
}

void CDlgChkUpdates::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog hidden and shown again gets another show event; once the phase has moved on from
  // Created, that leaves the timer alone.
  if (m_state.Phase() != UpdateDialogPhase::Created) return;
  m_state.Start();
  m_timer->start();
  Draw();
}

void CDlgChkUpdates::OnTimer() {
  // The state has the last word: if it refuses the timeout, nothing is fetched or redrawn.
  if (!m_state.OnTimer(kCheckTimerId)) return;
  m_fetch.Start(m_updateUrl);
  Draw();
}

void CDlgChkUpdates::OnFetched(const UpdateCheckResult& result) {
  m_state.Finish(result);
  Draw();
}

void CDlgChkUpdates::Draw() {
  setWindowTitle(ToQString(m_state.Caption()));
  m_exit->setEnabled(m_state.IsExitEnabled());
  DrawStatus();
  DrawLink();
}

void CDlgChkUpdates::DrawStatus() {
  // Begins from the dialog's own palette at each draw, so that a status without a colour returns
  // to normal text instead of keeping the previous one's.
  QPalette colours = palette();
  if (const auto colour = m_state.StatusColour()) {
    colours.setColor(QPalette::WindowText, QColor(colour->r, colour->g, colour->b));
  }
  m_status->setPalette(colours);
  m_status->setText(ToQString(m_state.StatusText()));
}

void CDlgChkUpdates::DrawLink() {
  m_link->SetAddress(ToQString(m_state.LinkAddress()));
  m_link->SetText(ToQString(m_state.LinkText()));
  if (m_state.LinkFitsText()) {
    // Measured after SetText, since the width has to fit the new text.
    m_link->setFixedWidth(m_link->sizeHint().width());
  } else {
    m_link->setFixedWidth(DialogUnits(*this, 155, 8).width());
  }
}

}  // namespace morvane
