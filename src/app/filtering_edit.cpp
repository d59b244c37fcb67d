#include "app/filtering_edit.h"

#include <QBuffer>
#include <QStyle>
#include <QToolTip>
#include <QValidator>

namespace morvane {

// Lets a field hold only the text the core accepts for it, and remembers the last text refused.
class FieldValidator : public QValidator {
 public:
  FieldValidator(NewToolbarField field, QObject* parent) : QValidator(parent), m_field(field) {}

  State validate(QString& input, int& /*position*/) const override {
    const std::string text = input.toStdString();
    if (AcceptsFieldText(m_field, text)) return Acceptable;
    m_refused = text;
    return Invalid;
  }

  const std::string& Refused() const { return m_refused; }

 private:
  NewToolbarField m_field;
  mutable std::string m_refused;
};

namespace {

// Tool tips show rich text only, so the icon travels inside the text.
QString InformationIconHtml(const QWidget& widget) {
  const int side = widget.style()->pixelMetric(QStyle::PM_SmallIconSize);
  const QPixmap icon = widget.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(side);
  QByteArray png;
  QBuffer buffer(&png);
  icon.save(&buffer, "PNG");
  return QString("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
}

// Icon beside title and message, the message kept on one line.
constexpr char kBalloonHtml[] =
    "<table><tr><td>%1</td><td style=\"white-space:nowrap\"><b>%2</b><br>%3</td></tr></table>";

QString BalloonText(const QWidget& field, const std::string& message) {
  return QString(kBalloonHtml)
      .arg(InformationIconHtml(field), QString(kDataFormatTitle).toHtmlEscaped(),
           QString::fromStdString(message).toHtmlEscaped());
}

}  // namespace

FilteringEdit::FilteringEdit(NewToolbarField field, QWidget* parent)
    : QLineEdit(parent), m_field(field), m_validator(new FieldValidator(field, this)) {
  setValidator(m_validator);
  connect(this, &QLineEdit::inputRejected, this, [this] { ShowBalloon(m_validator->Refused()); });
  connect(this, &QLineEdit::textEdited, this, [] { QToolTip::hideText(); });
}

bool FilteringEdit::Confirm() {
  const std::string typed = text().toStdString();
  if (CompletesField(m_field, typed)) return true;
  setFocus();
  ShowBalloon(typed);
  return false;
}

void FilteringEdit::ShowBalloon(const std::string& refused) {
  QToolTip::showText(mapToGlobal(rect().bottomLeft()),
                     BalloonText(*this, RefusalMessage(m_field, refused)), this);
}

}  // namespace morvane
