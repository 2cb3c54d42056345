#include "sound/stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sound/latency.h"
#include "sound/pcm.h"

namespace velu::sound {

namespace {

// A device may ask for samples ahead of real time: SDL's disk and dummy drivers sleep a whole
// number of ms per period. Beyond kHoldAheadUs such a driver is held back, at most
// 1/kMaxHoldPart of a period per request, so a device that times itself by sleeping keeps
// real time.
constexpr std::int64_t kHoldAheadUs = 1'000;
constexpr int kMaxHoldPart = 2;

// While nothing plays, the mapping is set anew when the device has been ahead by more than the
// fast bound or behind by more than the slow bound for each of the last requests (half a
// second to a second). Within these bounds the onsets keep the schedule exactly. A sleeping
// driver that stalled under load is behind for a while and then catches up by itself, and
// behind means only a longer latency, so its slow bound is wide: the done report still comes
// well within the two dits of the gap rule at 150 Bpm. A sound server's stream wanders off by
// a few ms within seconds and does not come back, so its mapping follows it closely, or the
// latency would grow by what it wandered.
struct Bounds {
  std::int64_t FastUs;
  std::int64_t SlowUs;
};
constexpr Bounds kSleeperBounds{4'000, 20'000};
constexpr Bounds kServerBounds{1'500, 1'500};

// A device that asks for samples later than its buffer lasts (a period, or the longer buffer a
// sound server holds for us), request after request, has stalled: it ran out of samples and
// the stream slipped. A server with a longer buffer may well ask a period late for a while.
constexpr int kStallCallbacks = 8;
// The part of a sound server's buffer that lasts before a late request leaves a hole: the
// sink's own block of it is already on its way out.
constexpr std::int64_t kServerBufferLasts = 3;
constexpr std::int64_t kServerBufferParts = 4;

// How long after opening the device the mapping follows each request.
constexpr std::int64_t kSettleUs = 150'000;

}  // namespace

std::uint8_t MixToByte(std::int32_t mix) {
  std::int32_t q = mix >> 8;  // floor: kMixScale is 256
  const std::int32_t r = mix - q * kMixScale;
  if (r > kMixScale / 2 || (r == kMixScale / 2 && (q & 1))) ++q;
  return static_cast<std::uint8_t>(std::clamp(q, -128, 127) + kSilence);
}

Stream::Stream(int latencyUs) { stats_.LatencyUs = latencyUs; }

void Stream::Schedule(std::vector<std::uint8_t>& samples, std::int64_t writeUs, bool prompt,
                      std::uint64_t generation) {
  samples_.swap(samples);
  writeUs_ = writeUs;
  prompt_ = prompt;
  generation_ = generation;
  startSample_ = -1;
  hasBuffer_ = true;
}

void Stream::Drop() { hasBuffer_ = false; }

bool Stream::AddSource(LiveSource* source) {
  for (LiveSource*& s : sources_) {
    if (s) continue;
    s = source;
    return true;
  }
  return false;
}

bool Stream::RemoveSource(LiveSource* source) {
  bool removed = false;
  for (LiveSource*& s : sources_) {
    if (s != source) continue;
    s = nullptr;
    removed = true;
  }
  return removed;
}

void Stream::Opened(const Device& device) {
  device_ = device;
  // The stream goes on through the time the device was closed: the first request after the
  // opening takes up the stream at the sample of its time by the last mapping, and the mapping
  // follows the new device while it settles.
  if (everAnchored_) reopened_ = true;
  anchored_ = false;
  recentCount_ = 0;
  recentNext_ = 0;
  beyondBuffer_ = 0;
  requested_ = false;
  openSample_ = pos_;
  const Bounds bounds = device.Sleeper ? kSleeperBounds : kServerBounds;
  fastUs_ = bounds.FastUs;
  slowUs_ = bounds.SlowUs;
  ++stats_.Opens;
  stats_.PeriodFrames = device.PeriodFrames;
  stats_.ServerBufferUs = device.ServerBufferUs;
}

void Stream::Closed() {
  hasBuffer_ = false;
  anchored_ = false;
}

double Stream::MappedSample(std::int64_t us) const {
  return anchorSample_ + static_cast<double>(us - anchorUs_) * kSamplesPerUs;
}

std::int64_t Stream::SampleAtUs(std::int64_t us) const {
  if (!anchored_) return -1;
  return RoundSamples(MappedSample(us));
}

std::int64_t Stream::Begin(int count, std::int64_t nowUs) {
  nowUs_ = nowUs;
  if (reopened_) {
    reopened_ = false;
    const double mapped = MappedSample(nowUs);
    pos_ = std::max<std::int64_t>(pos_, RoundSamples(mapped));
    openSample_ = pos_;
    // A sleeper has no clock of its own to follow: the mapping it had holds on, and holding it
    // back keeps it there.
    if (device_.Sleeper) {
      anchorUs_ = nowUs;
      anchorSample_ = mapped;
      anchored_ = true;
    }
  }
  const std::int64_t first = pos_;
  // A sound server that has just opened asks unevenly (it may take the first period at once
  // and the next ones tens of ms later), so the mapping follows each request until it has
  // settled. A sleeper asks as it slept, ahead of real time: following it would move the
  // mapping by all it ran ahead, and it is held back from its first request on instead.
  const auto periodUs = static_cast<std::int64_t>(count / kSamplesPerUs);
  const bool settling = !device_.Sleeper && first - openSample_ < kSettleUs * kSamplesPerUs + count;
  if (!anchored_ || settling) {
    anchorUs_ = nowUs;
    anchorSample_ = static_cast<double>(first);
    anchored_ = true;
    everAnchored_ = true;
  }
  // How far ahead of real time the device asks for samples. The bounds for a new mapping look
  // at it before any holding back: a card that keeps its own time cannot be slowed down by
  // waiting, and only a new mapping follows its drift.
  const double nowSample = MappedSample(nowUs);
  const auto ahead = static_cast<std::int64_t>(std::llrint((first - nowSample) / kSamplesPerUs));
  recentAhead_[recentNext_] = ahead;
  recentNext_ = (recentNext_ + 1) % kRecent;
  recentCount_ = std::min(recentCount_ + 1, kRecent);
  // A sound server holds its buffer of ours, at least one period: a request later than the
  // part of it that lasts has let the sink find nothing queued, and a hole sounded.
  const std::int64_t lastsUs =
      std::max(periodUs, device_.ServerBufferUs * kServerBufferLasts / kServerBufferParts);
  // A sound server that takes a quantum of its own, longer than our period, asks for several
  // periods at once: the first request of such a burst says how late the server is, the
  // others only catch up within it, so they neither end a run of late requests nor begin one.
  const bool inBurst = !device_.Sleeper && requested_ && nowUs - lastRequestUs_ < periodUs / 2;
  requested_ = true;
  lastRequestUs_ = nowUs;
  if (!inBurst) beyondBuffer_ = ahead < -lastsUs ? beyondBuffer_ + 1 : 0;
  dry_ = !device_.Sleeper && !settling && !inBurst && beyondBuffer_ == 1;
  stalled_ = !inBurst && beyondBuffer_ == kStallCallbacks;
  heldUs_ = 0;
  if (device_.Sleeper && device_.HoldBack && ahead > kHoldAheadUs)
    heldUs_ = std::min(ahead - kHoldAheadUs, periodUs / kMaxHoldPart);
  return heldUs_;
}

void Stream::Render(std::uint8_t* out, int count) {
  const std::int64_t first = pos_;
  ++stats_.Callbacks;
  stats_.WaitUs += heldUs_;
  if (stalled_) Underrun(nowUs_, true);
  if (dry_) {
    ++stats_.RunDry;
    Underrun(nowUs_, true);
  }
  const auto size = static_cast<std::int64_t>(samples_.size());
  // The buffer's last sample went out with an earlier request: it has left the device.
  if (hasBuffer_ && startSample_ >= 0 && startSample_ + size <= first) {
    hasBuffer_ = false;
    Reports.Push({StreamReport::kDone, generation_, 0});
  }
  if (!hasBuffer_ && recentCount_ == kRecent) {
    const auto [lo, hi] = std::minmax_element(recentAhead_.begin(), recentAhead_.end());
    if (*lo > fastUs_ || *hi < -slowUs_) {
      anchorSample_ += *hi * kSamplesPerUs;
      recentCount_ = 0;
      recentNext_ = 0;
      ++stats_.Reanchors;
    }
  }
  if (hasBuffer_ && startSample_ < 0) {
    // A prompt buffer starts here, at once; any other at its write time plus the latency.
    const double at = MappedSample(writeUs_);
    const int latencyUs = prompt_ ? 0 : stats_.LatencyUs;
    startSample_ = prompt_ ? first : RoundSamples(at) + RoundSamples(latencyUs * kSamplesPerUs);
    bool late = false;
    if (startSample_ < first) {
      startSample_ = first;
      // A buffer written while the device was let go starts with it; any other came too late.
      late = writeUs_ >= anchorUs_;
      if (late) {
        ++stats_.LateWrites;
        Underrun(nowUs_, false);
      }
    }
    if (tap_) tap_->Placed(startSample_, latencyUs, late);
  }
  for (int done = 0; done < count;) {
    const int n = std::min(count - done, kMixChunk);
    Mix(out + done, first + done, n);
    done += n;
  }
  if (tap_) tap_->Rendered(first, out, count);
  pos_ += count;
}

void Stream::Mix(std::uint8_t* out, std::int64_t first, int count) {
  std::fill_n(mix_.begin(), count, 0);
  if (hasBuffer_) {
    const auto size = static_cast<std::int64_t>(samples_.size());
    const std::int64_t from = std::max(first, startSample_);
    const std::int64_t to = std::min(first + count, startSample_ + size);
    for (std::int64_t i = from; i < to; ++i)
      mix_[static_cast<std::size_t>(i - first)] =
          (samples_[static_cast<std::size_t>(i - startSample_)] - kSilence) * kMixScale;
  }
  for (LiveSource* s : sources_)
    if (s) s->Render(first, mix_.data(), count);
  if (stage_) stage_->Process(first, mix_.data(), count);
  for (int i = 0; i < count; ++i) out[i] = MixToByte(mix_[static_cast<std::size_t>(i)]);
}

void Stream::Underrun(std::int64_t nowUs, bool fellBehind) {
  // One stall shows in many requests, and a longer period takes effect only when the device
  // opens again: one step per kStepQuietUs. A late write needs only the larger margin.
  ++stats_.Underruns;
  if (stepped_ && nowUs - lastStepUs_ < kStepQuietUs) return;
  stepped_ = true;
  lastStepUs_ = nowUs;
  stats_.LatencyUs = SteppedLatencyUs(stats_.LatencyUs);
  ++stats_.StepUps;
  Reports.Push({StreamReport::kSteppedUp, 0, stats_.LatencyUs, fellBehind});
}

}  // namespace velu::sound
