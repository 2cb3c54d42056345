/*
 * Turns paddle closures into timed dits and dahs. PaddleEvent first runs the keyer up to the
 * event's sample and then records the closure. RunTo works off the decisions that are due, and
 * Start puts each new element into out_.
 */
#include "sending/keyer.h"

#include <utility>

namespace velu::sending {

IambicKeyer::IambicKeyer(IambicMode mode, int DitLen, int DahLen)
    : mode_(mode), ditLen_(DitLen), dahLen_(DahLen) {
  out_.reserve(kStartedRoom);
}

void IambicKeyer::Start(bool dah, std::int64_t atSample) {
  busy_ = true;
  dah_ = dah;
  const int length = dah ? dahLen_ : ditLen_;
  out_.push_back(KeyerElement{dah, atSample, length});
  // A dah of 300 samples begun at 0, with a dit of 100, ends its slot at 400; RunTo starts the
  // next element there, however late it is called.
  slotEnd_ = atSample + length + ditLen_;
  remembered_ = {};
  if (mode_ == IambicMode::SqueezeB) remembered_[dah ? 0 : 1] = down_[dah ? 0 : 1];
}

void IambicKeyer::RunTo(std::int64_t untilSample) {
  while (busy_ && slotEnd_ <= untilSample) {
    const int same = dah_ ? 1 : 0, opposite = 1 - same;
    if (down_[opposite] || remembered_[opposite]) {
      Start(!dah_, slotEnd_);
    } else if (down_[same] || remembered_[same]) {
      Start(dah_, slotEnd_);
    } else {
      busy_ = false;
    }
  }
}

void IambicKeyer::PaddleEvent(Paddle p, bool down, std::int64_t atSample) {
  RunTo(atSample);
  const int i = Index(p);
  const bool pressed = down && !down_[i];
  down_[i] = down;
  if (!pressed) return;
  if (busy_) {
    remembered_[i] = true;
  } else {
    Start(p == Paddle::Dah, atSample);
  }
}

std::vector<KeyerElement> IambicKeyer::Take() { return std::exchange(out_, {}); }

}  // namespace velu::sending
