#pragma once

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace velu {

// A pair of arrow buttons, up above down, each half the control's height, that report a click
// on either. Reached by Tab, its arrow keys click the halves.
class TSpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit TSpinButton(QWidget* parent = nullptr);
  QToolButton* UpButton = nullptr;
  QToolButton* DownButton = nullptr;
 signals:
  void UpClick();
  void DownClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A horizontal up-down control over a range, left arrow beside right arrow. Changing comes
// before the position moves and may refuse the move; a click that would leave the range asks
// nothing and changes nothing. Reached by Tab, its arrow keys click the arrows.
class TUpDown : public QWidget {
  Q_OBJECT
 public:
  TUpDown(int min, int max, QWidget* parent = nullptr);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int p);
  QToolButton* LeftButton = nullptr;
  QToolButton* RightButton = nullptr;
 signals:
  void Changing(bool* allowChange);
  void Changed(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Step(int delta);
  int min_, max_, position_;
};

// The status bar: sunken text panels from the left, each of its given width; the last one
// reaches to the right edge, so a longer result still shows.
class TStatusBar : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusBar(QWidget* parent = nullptr);
  QLabel* AddPanel(const QString& text, int width);
  int PanelWidth(int index) const { return widths_.at(index); }
  std::vector<QLabel*> Panels;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();
  std::vector<int> widths_;
};

// A caption that reports a click of the left mouse button, as the about box's addresses do.
class TClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace velu
