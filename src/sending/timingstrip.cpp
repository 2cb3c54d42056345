#include "sending/timingstrip.h"

#include <QPaintEvent>

namespace velu {

TimingStrip::TimingStrip(QWidget* parent) : QWidget(parent) {}

void TimingStrip::SetLines(const sending::KeyedLine& keyed, const sending::KeyedLine& ideal) {
  keyed_ = keyed;
  ideal_ = ideal;
  update();
}

QSize TimingStrip::sizeHint() const { return {600, 80}; }

void TimingStrip::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace velu
