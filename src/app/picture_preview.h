#pragma once

#include <QImage>
#include <QWidget>

namespace morvane {

// A picture at a fixed factor, transparent pixels as a checker: how the button will look.
class PicturePreview : public QWidget {
  Q_OBJECT

 public:
  PicturePreview(int factor, QWidget* parent = nullptr);

  void Show(const QImage& image);
  QSize sizeHint() const override { return m_image.size() * m_factor; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_factor;
  QImage m_image;
};

}  // namespace morvane
