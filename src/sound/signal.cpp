/*
 * Joins prepared dits and dahs into one signal and works out the pauses around it from the dit's
 * length in samples, cut to whole ms.
 */
#include "sound/signal.h"

#include <algorithm>

namespace velu::sound {

int MakeSignal(Signal& S, const Elements& E, std::string_view pattern) {
  // With silence everywhere beforehand, a pause only has to move SignalLen on.
  S.SignalBuf.fill(kSilence);
  S.SignalLen = 0;
  const int n = static_cast<int>(pattern.size());
  for (int i = 1; i <= n; ++i) {
    const char c = pattern[i - 1];
    if (c != '-' && c != '.') continue;
    const bool dah = c == '-';
    const int len = dah ? E.DahLen : E.DitLen;
    if (S.SignalLen + len > kSignalBufBytes) break;
    const std::uint8_t* src = dah ? E.DahBuf.data() : E.DitBuf.data();
    std::copy(src, src + len, S.SignalBuf.begin() + S.SignalLen);
    S.SignalLen += len;
    if (i < n) S.SignalLen = std::min(S.SignalLen + E.DitLen, kSignalBufBytes);
  }
  S.SignalLen = std::min(S.SignalLen + E.DitLen, kSignalBufBytes);
  return SamplesToMs(S.SignalLen);
}

int LetterGapMs(int DitLen, int Spacing) {
  const int d = SamplesToMs(DitLen);
  // (Spacing / 10 - 1) dits in ms, exactly in integers: in binary floating point 1.2 - 1 is
  // just below 0.2, and the cut would lose a whole ms.
  const int e = static_cast<int>(static_cast<long long>(Spacing - 10) * DitLen * 100 / 11025);
  // Both parts are cut before they are multiplied: DitLen 1102 and Spacing 30 give 2 * 99 + 3 *
  // 199 = 795.
  return 2 * d + 3 * e;
}

int GapMs(int DitLen, int Spacing, std::int64_t PlayStart, int PlayMs, std::int64_t DoneTick) {
  // A late report shortens the wait by its delay; the result is negative once the whole gap has
  // passed.
  return static_cast<int>(LetterGapMs(DitLen, Spacing) + (PlayStart + PlayMs - DoneTick));
}

int WordPauseMs(int DitLen, int Spacing) {
  // In tenths of a dit: Spacing 30 gives 180, that is 18 dits.
  return static_cast<int>(static_cast<long long>((Spacing - 10) * 7 + 40) * DitLen * 100 /
                          kSampleRate);
}

}  // namespace velu::sound
