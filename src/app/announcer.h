#pragma once

#include <QString>
#include <QWidget>

namespace velu {

// The window's spoken status line: an accessible notification that paints nothing and takes no
// click. Each text comes as its name and the notification shows anew, which a screen reader
// reads whatever has the focus (a plain label's change of name or value it reads only while
// the label has the focus).
class TAnnouncer : public QWidget {
  Q_OBJECT
 public:
  explicit TAnnouncer(QWidget* parent = nullptr);
  void Show(const QString& text);
  QString Text() const { return accessibleName(); }
};

}  // namespace velu
