#pragma once

#include <QRectF>
#include <QWidget>
#include <vector>

#include "sending/hand.h"

namespace velu {

// The learner's last line as a strip of marks, drawn above the ideal strip of the same text at
// the learner's speed, both on one time scale. A mark or gap more than 25 % off its ideal is
// drawn in a colour of its own and with a sign above it, a triangle pointing up when too long
// and down when too short, so colour is never the only sign; the widget's accessible
// description says the same in words.
class TimingStrip : public QWidget {
  Q_OBJECT
 public:
  // The share of its ideal an element may be off before it is marked.
  static constexpr double kMarkedFrom = 0.25;

  explicit TimingStrip(QWidget* parent = nullptr);
  void SetLines(const sending::KeyedLine& keyed, const sending::KeyedLine& ideal);

  // Where element i of the learner's strip (or of the ideal one) is drawn; a gap is the stretch
  // of time between its marks.
  QRectF ElementRect(bool keyed, int i) const;
  // Where the sign of keyed element i is drawn; empty when it is within the mark.
  QRectF SignRect(int i) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Describe();

  sending::KeyedLine keyed_;
  sending::KeyedLine ideal_;
  std::vector<double> deviations_;  // of the keyed elements, as fractions of their ideals
  std::vector<sending::ElementKind> kinds_;
};

}  // namespace velu
