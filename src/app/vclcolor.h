#pragma once

#include <QColor>

namespace velu {

// Colours of the product are written 0x00BBGGRR.
inline QColor VclColor(unsigned bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace velu
