/*
 * Applies a run's conditions in two places: the fist shapes the samples of a character before it
 * is sent, and the other conditions work on the stream's mix, block by block. A run with nothing
 * to hear in the mix gets no stage.
 */
#include "band/live.h"

#include <algorithm>
#include <cmath>

#include "band/keyer.h"
#include "band/schedule.h"

namespace velu::band {

void LiveBand::Process(std::int64_t /*firstSample*/, std::int32_t* mix, int count) {
  constexpr float kScale = sound::kMixScale;
  for (int done = 0; done < count;) {
    // A count of 1200 is done as 512, 512 and 176.
    const int n = std::min(static_cast<int>(chunk_.size()), count - done);
    for (int i = 0; i < n; ++i) chunk_[i] = static_cast<float>(mix[done + i]) / kScale;
    band_.Process(chunk_.data(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      mix[done + i] = static_cast<std::int32_t>(std::lround(chunk_[i] * kScale));
    done += n;
  }
}

RunBand::RunBand(const Conditions& c, const sound::Elements& E, int tonePeriod)
    : set_(c), tonePeriod_(tonePeriod), fistRng_(FistRng(c.Seed)) {
  if (HeardInMix(c)) stage_.emplace(c, WantedOf(E, tonePeriod));
}

int RunBand::Key(sound::Signal& S, const sound::Elements& E, std::string_view pattern) {
  if (!set_.FistSet.On()) return sound::MakeSignal(S, E, pattern);
  // The fist's draws go on from one character to the next, so a seed repeats a run's keying when
  // the same patterns come in the same order.
  const Pcm8 keyed = RenderSchedule(
      Jitter(ScheduleOf(pattern, E), set_.FistSet, E.DitLen, fistRng_), E, tonePeriod_);
  S.SignalLen = static_cast<int>(std::min<std::size_t>(keyed.size(), sound::kSignalBufBytes));
  std::copy_n(keyed.begin(), S.SignalLen, S.SignalBuf.begin());
  return sound::SamplesToMs(S.SignalLen);
}

}  // namespace velu::band
