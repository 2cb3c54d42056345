#pragma once

#include <QWidget>

#include "sending/hand.h"

namespace velu {

// The learner's last line as a strip of marks, drawn above the ideal strip of the same text at
// the learner's speed. A mark or gap more than 25 % off its ideal is drawn in another colour and
// with a sign of its own (too long, too short), so colour is never the only sign; the widget's
// accessible description says the same in words.
class TimingStrip : public QWidget {
  Q_OBJECT
 public:
  explicit TimingStrip(QWidget* parent = nullptr);
  void SetLines(const sending::KeyedLine& keyed, const sending::KeyedLine& ideal);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  sending::KeyedLine keyed_;
  sending::KeyedLine ideal_;
};

}  // namespace velu
