#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace velu {

// A pair of arrow buttons, up above down, that report a click on either.
class TSpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit TSpinButton(QWidget* parent = nullptr);
  QToolButton* UpButton = nullptr;
  QToolButton* DownButton = nullptr;
 signals:
  void UpClick();
  void DownClick();
};

// A horizontal up-down control over a range; Changing comes before the position moves.
class TUpDown : public QWidget {
  Q_OBJECT
 public:
  TUpDown(int min, int max, QWidget* parent = nullptr);
  int Position() const { return position_; }
  void SetPosition(int p);
  QToolButton* LeftButton = nullptr;
  QToolButton* RightButton = nullptr;
 signals:
  void Changing(bool* allowChange);
  void Changed(int position);

 private:
  void Step(int delta);
  int min_, max_, position_;
};

// The status bar with fixed-width text panels.
class TStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit TStatusBar(QWidget* parent = nullptr);
  QLabel* AddPanel(const QString& text, int width);
  std::vector<QLabel*> Panels;
};

}  // namespace velu
