/*
 * Shows a text as a link and opens its address in the desktop's browser when activated. The markup
 * holds only "#"; the address stays in m_address and is checked at the moment of opening.
 */
#include "app/link_label.h"

#include <QDesktopServices>
#include <QUrl>

namespace morvane {

bool IsWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // An address without a host, such as "http:", or with another scheme, such as "file", is
  // refused.
  return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent), m_text(text) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(this, &QLabel::linkActivated, this, [this] { Open(); });
  Show();
  hide();  // until it has an address
}

void LinkLabel::SetAddress(const QString& address) {
  m_address = address;
  setToolTip(address);
  setVisible(!address.isEmpty());
}

void LinkLabel::SetText(const QString& text) {
  m_text = text;
  Show();
}

void LinkLabel::Show() {
  // Escaped, so a "<" in the text shows as itself and does not become markup.
  setText("<a href=\"#\">" + m_text.toHtmlEscaped() + "</a>");
}

void LinkLabel::Open() const {
  if (IsWebAddress(m_address)) QDesktopServices::openUrl(QUrl(m_address));
}

}  // namespace morvane
