/*
 * Both keys turn absolute times into durations for the decoder: a new mark first reports the space
 * since the mark before it, and the first mark reports none.
 */
#include "sending/keys.h"

#include "sound/signal.h"

namespace velu::sending {

void StraightKey::Press(std::int64_t atMs) {
  if (down_) return;
  if (releasedMs_) decoder_.Space(static_cast<double>(atMs - *releasedMs_));
  down_ = true;
  pressedMs_ = atMs;
}

void StraightKey::Release(std::int64_t atMs) {
  if (!down_) return;
  decoder_.Mark(static_cast<double>(atMs - pressedMs_));
  down_ = false;
  releasedMs_ = atMs;
}

void StraightKey::Idle(std::int64_t atMs) {
  if (!down_ && releasedMs_) decoder_.Silence(static_cast<double>(atMs - *releasedMs_));
}

void KeyerFeed::Add(const KeyerElement& e) {
  if (endSample_) decoder_.Space(sound::SamplesToMs(e.Start - *endSample_));
  decoder_.Element(e.Dah, sound::SamplesToMs(e.Length));
  endSample_ = e.Start + e.Length;
}

void KeyerFeed::Idle(std::int64_t atSample) {
  // An element is added with its full length, so its end can lie ahead of the clock; until then
  // there is no silence.
  if (endSample_ && atSample >= *endSample_)
    decoder_.Silence(sound::SamplesToMs(atSample - *endSample_));
}

}  // namespace velu::sending
