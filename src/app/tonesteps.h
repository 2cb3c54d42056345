#pragma once

#include <algorithm>
#include <string>

namespace velu::tone {

inline constexpr int kMinSpeed = 25;
inline constexpr int MaxSpeed = 150;
inline constexpr int kMinRatio = 30, kMaxRatio = 45;
inline constexpr int kMinSpacing = 10, kMaxSpacing = 60;
inline constexpr int kRealNorm = 2;

inline int SpeedDown(int Speed) { return std::max(Speed - 5, kMinSpeed); }
inline int SpeedUp(int Speed) { return std::min(Speed + 5, MaxSpeed); }
inline int RatioDown(int Ratio) { return std::max(Ratio - 5, kMinRatio); }
inline int RatioUp(int Ratio) { return std::min(Ratio + 5, kMaxRatio); }
inline int SpacingDown(int Spacing) { return std::max(Spacing - 2, kMinSpacing); }
inline int SpacingUp(int Spacing) { return std::min(Spacing + 2, kMaxSpacing); }

// "Real" (a dit length fitted to the learner's writing) is offered only in the writing
// exercise of the course.
inline int NormUp(int Norm, bool realOffered) {
  if (Norm == 0) return 1;
  if (Norm == 1 && realOffered) return kRealNorm;
  return 0;
}
inline int NormDown(int Norm, bool realOffered) {
  if (Norm == 0) return realOffered ? kRealNorm : 1;
  return Norm == 1 ? 0 : 1;
}
// Refreshing the norm from the program leaves "Real" for "Codex", as plain text needs.
inline int NormRefresh(int Norm) { return Norm == kRealNorm ? 1 : Norm; }

inline const char* NormName(int Norm) {
  return Norm == 1 ? "Codex" : Norm == kRealNorm ? "Real" : "Paris";
}

// A value in tenths as the labels show it: the digits with a point after the first (35 as 3.5).
inline std::string TenthsText(int tenths) {
  std::string digits = std::to_string(tenths).substr(0, 4);
  digits.insert(1, ".");
  return digits;
}

// The speed stands in angle brackets when the spacing or the ratio is not the standard one,
// so the learner sees that the characters come at another rate than the number says.
inline std::string SpeedText(int Speed, int Spacing, int Ratio) {
  const std::string n = std::to_string(Speed);
  return Spacing == 10 && Ratio == 30 ? n : "<" + n + ">";
}

// Under "Real" the dit fitted by a writing run follows a change of speed (in integers, then
// truncated).
inline int ScaledDitLen(int DitLen, int oldSpeed, int newSpeed) {
  return DitLen * oldSpeed / newSpeed;
}

}  // namespace velu::tone
