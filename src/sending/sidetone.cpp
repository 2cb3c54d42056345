#include "sending/sidetone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velu::sending {

namespace {

// The ramp of a square tone is a single step, as the program's square elements have none.
int RampSamples(const SidetoneSettings& s) {
  return s.Square ? 1 : std::max<int>(1, static_cast<int>(MsToSamples(s.Attack)));
}

// Elements of no length would keep the keyer deciding at one sample for ever.
SidetoneSettings Sound(SidetoneSettings s, int maxPeriod) {
  s.TonePeriod = std::clamp(s.TonePeriod, 2, maxPeriod);
  s.DitLen = std::max(s.DitLen, 1);
  s.DahLen = std::max(s.DahLen, 1);
  return s;
}

}  // namespace

Sidetone::Sidetone(const SidetoneSettings& settings)
    : settings_(Sound(settings, static_cast<int>(kMaxPeriod))),
      rampSamples_(RampSamples(settings_)),
      keyer_(settings_.Iambic.value_or(IambicMode::SqueezeA), settings_.DitLen, settings_.DahLen) {
  for (int i = 0; i < settings_.TonePeriod; ++i) {
    const double s = std::sin(2.0 * i * std::numbers::pi / settings_.TonePeriod);
    if (settings_.Square)
      wave_[i] = 128.0 * s >= 1 ? kSquareHeight : -kSquareHeight;
    else
      wave_[i] = kSineHeight * s;
  }
}

bool Sidetone::StraightKey(bool down, std::int64_t heldMs) {
  return keys_.Push({false, Paddle::Dit, down, heldMs});
}

bool Sidetone::PaddleEvent(Paddle p, bool down) { return keys_.Push({true, p, down}); }

bool Sidetone::Send(int markSamples, int spaceSamples, bool last) {
  return sends_.Push({std::max(0, markSamples), std::max(0, spaceSamples), last,
                      sendGeneration_.load(std::memory_order_relaxed)});
}

void Sidetone::CancelSending() { sendGeneration_.fetch_add(1, std::memory_order_release); }

void Sidetone::TakeKeys(std::int64_t firstSample) {
  KeyEvent e;
  while (keys_.Pop(e)) {
    if (e.Paddle) {
      if (settings_.Iambic) keyer_.PaddleEvent(e.Which, e.Down, firstSample);
      continue;
    }
    if (settings_.Iambic || e.Down == straightDown_) continue;
    straightDown_ = e.Down;
    if (e.Down) {
      straightFrom_ = firstSample;
      Report({SidetoneReport::kKeyDown, firstSample, {}});
      continue;
    }
    // The tone began with the first period after the key went down; it ends as long after
    // as the key was held, so the periods' grid does not change its length. A release that
    // should have begun already begins now, and falls faster so that the tone still ends in
    // time; a tone whose end has passed ends with the whole ramp from here.
    std::int64_t releaseAt = firstSample;
    straightEnd_ = firstSample + rampSamples_;
    if (e.HeldMs >= 0) {
      const std::int64_t end = straightFrom_ + MsToSamples(e.HeldMs);
      releaseAt = std::max(firstSample, end - rampSamples_);
      if (end > firstSample) straightEnd_ = end;
    }
    straightOnTo_ = releaseAt;
    Report({SidetoneReport::kKeyUp, releaseAt, {}});
  }
}

void Sidetone::Render(std::int64_t firstSample, std::int32_t* mix, int count) {
  TakeKeys(firstSample);
  const std::uint32_t generation = sendGeneration_.load(std::memory_order_acquire);
  if (generation != generation_) {
    generation_ = generation;
    sending_ = false;
  }
  if (settings_.Iambic) keyer_.RunTo(firstSample + count - 1);
  const std::vector<KeyerElement>& started = keyer_.Started();
  std::size_t next = 0;
  for (int n = 0; n < count; ++n) {
    const std::int64_t i = firstSample + n;
    while (next < started.size() && started[next].Start <= i) {
      keyerFrom_ = started[next].Start;
      keyerOnTo_ = keyerFrom_ + started[next].Length - rampSamples_;
      ++next;
    }
    if (sending_ && i >= sendFrom_ + send_.MarkSamples + send_.SpaceSamples) {
      sending_ = false;
      if (send_.Last) Report({SidetoneReport::kSent, i, {}});
    }
    while (!sending_ && sends_.Pop(send_)) {
      if (send_.Generation != generation_) continue;
      sending_ = true;
      sendFrom_ = i;
    }
    const bool on =
        straightDown_ || i < straightOnTo_ || (i >= keyerFrom_ && i < keyerOnTo_) ||
        (sending_ && i >= sendFrom_ && i < sendFrom_ + send_.MarkSamples - rampSamples_);
    if (level_ > 0)
      mix[n] += static_cast<std::int32_t>(
          std::lround(wave_[phase_] * level_ / rampSamples_ * sound::kMixScale));
    int fall = 1;
    if (!on && level_ > 0 && i >= straightOnTo_ && i < straightEnd_) {
      const std::int64_t left = straightEnd_ - i;
      fall = static_cast<int>(std::max<std::int64_t>(1, (level_ + left - 1) / left));
    }
    level_ = on ? std::min(level_ + 1, rampSamples_) : std::max(level_ - fall, 0);
    if (++phase_ == settings_.TonePeriod) phase_ = 0;
  }
  for (const KeyerElement& e : started) Report({SidetoneReport::kElement, e.Start, e});
  keyer_.ClearStarted();
  renderedTo_.store(firstSample + count, std::memory_order_release);
}

}  // namespace velu::sending
