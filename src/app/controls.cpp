/*
 * Builds small composite widgets out of stock Qt buttons and labels. The arrow controls let their
 * child buttons do the work: a mouse click or an arrow key ends in the button's clicked signal,
 * which is either passed straight on or turned into a bounded step. Each widget recomputes its
 * children's geometry in resizeEvent, so no layout object is involved.
 */
#include "app/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace velu {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setArrowType(arrow);
  b->setFocusPolicy(Qt::NoFocus);
  // The halves are as small as the form makes them; the style's minimum must not push them out.
  b->setMinimumSize(1, 1);
  return b;
}

// Presses the arrow button an arrow key names; false for any other key.
bool ClickArrow(QKeyEvent* event, std::initializer_list<std::pair<int, QToolButton*>> arrows) {
  // Arrows on the number pad carry KeypadModifier and still count; a combination such as Ctrl+Up
  // is left to others.
  if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
    return false;
  for (const auto& [key, button] : arrows)
    if (event->key() == key) {
      button->click();
      return true;
    }
  return false;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  UpButton = ArrowButton(Qt::UpArrow, this);
  DownButton = ArrowButton(Qt::DownArrow, this);
  connect(UpButton, &QToolButton::clicked, this, &TSpinButton::UpClick);
  connect(DownButton, &QToolButton::clicked, this, &TSpinButton::DownClick);
  setFocusPolicy(Qt::TabFocus);
  resize(20, 25);
}

void TSpinButton::keyPressEvent(QKeyEvent* event) {
  if (!ClickArrow(event, {{Qt::Key_Up, UpButton}, {Qt::Key_Down, DownButton}}))
    QWidget::keyPressEvent(event);
}

void TSpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // With an odd height the lower half takes the spare pixel: 25 gives 12 above and 13 below.
  const int upHeight = height() / 2;
  UpButton->setGeometry(0, 0, width(), upHeight);
  DownButton->setGeometry(0, upHeight, width(), height() - upHeight);
}

// A max below min is raised to min, because std::clamp needs ordered bounds.
TUpDown::TUpDown(int min, int max, QWidget* parent)
    : QWidget(parent), min_(min), max_(std::max(min, max)), position_(min) {
  LeftButton = ArrowButton(Qt::LeftArrow, this);
  RightButton = ArrowButton(Qt::RightArrow, this);
  connect(LeftButton, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(RightButton, &QToolButton::clicked, this, [this] { Step(+1); });
  setFocusPolicy(Qt::TabFocus);
  resize(34, 18);
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
  if (!ClickArrow(event, {{Qt::Key_Left, LeftButton}, {Qt::Key_Right, RightButton}}))
    QWidget::keyPressEvent(event);
}

// Clamps silently and emits neither signal; only Step announces a move.
void TUpDown::SetPosition(int p) { position_ = std::clamp(p, min_, max_); }

void TUpDown::Step(int delta) {
  const int next = std::clamp(position_ + delta, min_, max_);
  if (next == position_) return;
  bool allow = true;
  // The slot writes through a pointer to a local variable, so it must be connected directly, not
  // queued. Position() still returns the old value here.
  emit Changing(&allow);
  if (!allow) return;
  position_ = next;
  emit Changed(position_);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int leftWidth = width() / 2;
  LeftButton->setGeometry(0, 0, leftWidth, height());
  RightButton->setGeometry(leftWidth, 0, width() - leftWidth, height());
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {}

QLabel* TStatusBar::AddPanel(const QString& text, int width) {
  auto* l = new QLabel(text, this);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setIndent(2);
  // A child added to a parent that is already visible stays hidden until shown.
  l->show();
  Panels.push_back(l);
  widths_.push_back(width);
  Arrange();
  return l;
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void TStatusBar::Arrange() {
  // Panels stand 2 pixels apart below a 2-pixel top margin, like the classic status bar.
  constexpr int gap = 2;
  constexpr int top = 2;
  int left = 0;
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const bool last = i + 1 == Panels.size();
    // In a bar 300 wide with panels of 100 and 50, the second starts at 102 and gets 198.
    const int w = last ? std::max(widths_[i], width() - left) : widths_[i];
    Panels[i]->setGeometry(left, top, w, std::max(1, height() - top));
    left += w + gap;
  }
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Qt delivers the release to the label that was pressed, even when the pointer has left it; such
  // a release is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Click();
}

}  // namespace velu
