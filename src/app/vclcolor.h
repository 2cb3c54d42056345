#pragma once

#include <QColor>

namespace velu {

// Colours of the product are written 0x00BBGGRR.
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kRed = 0x0000FF;
inline constexpr unsigned kBlue = 0xFF0000;
inline constexpr unsigned kYellow = 0x00FFFF;
inline constexpr unsigned kAqua = 0xFFFF00;
inline constexpr unsigned kPurple = 0x800080;
inline constexpr unsigned kTeal = 0x808000;

inline QColor VclColor(unsigned bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace velu
