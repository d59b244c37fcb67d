#include "app/dlg_help.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_units.h"
#include "app/named_widget.h"

namespace morvane {

namespace {

// Wide enough for the longest key name, so that the descriptions line up.
constexpr int kTabStop = 40;

}  // namespace

CDlgHelp::CDlgHelp(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Help");
  auto* text = Named(new QPlainTextEdit(this), "shortcutsText");
  text->setReadOnly(true);
  text->setAccessibleName("Keyboard shortcuts");
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setTabStopDistance(DialogUnits(*this, kTabStop, 0).width());
  // The text box shows line breaks as the platform writes them.
  text->setPlainText(QString(kHelpText).replace("\r\n", "\n"));
  text->setMinimumSize(DialogUnits(*this, 219, 97));
  auto* close = Named(new QPushButton("Close", this), "closeButton");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(close, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace morvane
