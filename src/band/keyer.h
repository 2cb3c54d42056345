#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "band/schedule.h"
#include "sound/elements.h"
#include "sound/virtualwave.h"

namespace velu::band {

// Sends a schedule with the tone of a set of elements, the character signal's own samples.
// A mark longer or shorter than its element gets whole tone periods added or cut in the
// element's middle, so the tone keeps its phase and its ramps; the mark then ends within half
// a period of its length, and the space after it makes up the difference, so each mark starts
// on its sample. At a rate other than 1 the element is read that many samples per output
// sample (interpolated), which moves the tone's pitch by that factor and keeps the timing.
class Keyer {
 public:
  Keyer(const sound::Elements& E, int tonePeriod, double rate = 1.0);

  // Queues a schedule after what is still to be sent. Once idle the queue starts afresh in its
  // storage: with Reserve for the longest schedule sending allocates nothing.
  void Send(const Schedule& s);
  void Reserve(std::size_t segments) { queue_.reserve(segments); }
  // A keyer with nothing to send takes the elements' new tone and rate.
  void Retune(int tonePeriod, double rate);
  bool Idle() const { return left_ == 0 && next_ >= queue_.size(); }
  // Adds gain times the next count samples (as mix steps) to mix, up to the end of what is
  // queued; returns how many samples that was.
  std::size_t Render(float* mix, std::size_t count, float gain);

 private:
  void Begin();
  int SourceAt(long long j) const;  // the stretched element's sample j, as a mix step
  float At(double x) const;

  const sound::Elements& e_;
  int period_;
  double rate_;
  std::vector<Segment> queue_;
  std::size_t next_ = 0;
  // The segment being sent.
  bool mark_ = false;
  long long left_ = 0;   // output samples still to go
  long long done_ = 0;   // output samples sent of this mark
  long long carry_ = 0;  // what the last mark was longer than its schedule [samples]
  const std::uint8_t* buf_ = nullptr;
  int len_ = 0;            // the element [buffer samples]
  int middle_ = 0;         // where periods are added or cut
  long long stretch_ = 0;  // added (negative: cut) [buffer samples, whole periods]
};

// A schedule as 8-bit samples, as MakeSignal assembles a character: without a fist the same
// samples.
Pcm8 RenderSchedule(const Schedule& s, const sound::Elements& E, int tonePeriod);

}  // namespace velu::band
