/*
 * Keeps a record of written buffers and live sources on the clock and mixes it into sample streams
 * on request. Starting() opens an entry in written_ and arms the timer for its end, which leads
 * through Done() to Ended(); Stopping() cuts the entry short instead. Live sources fill live_ one
 * period ahead through a timer that rearms itself. Stream() mixes the record anew at each call,
 * while heard_ only grows, because a stretch must pass through the stage that was set at its time.
 * So whatever changes the stage, or the record while a stage is set, first calls HearUpTo().
 */
#include "sound/virtualwave.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "sound/stream.h"

namespace velu {

namespace {

// Duration of a buffer in whole ms, rounded up so that the report never precedes the last
// sample.
std::int64_t DurationMs(std::size_t bytes, const WaveFormat& f) {
  // At 11025 bytes per second, 11025 bytes give 1000 ms and 11026 give 1001. A rate of 0 counts as
  // 1, which keeps the division defined.
  const std::uint64_t rate = f.AvgBytesPerSec ? f.AvgBytesPerSec : 1;
  return static_cast<std::int64_t>((bytes * 1000ull + rate - 1) / rate);
}

// Two sounds of the Morse format mixed, limited to its range.
std::uint8_t MixBytes(std::uint8_t a, std::uint8_t b) {
  // The silence level is taken off both bytes before they are added and put back once, so mixing
  // with silence leaves a sample as it was.
  return static_cast<std::uint8_t>(std::clamp(a + b - 2 * kSilence, -128, 127) + kSilence);
}

}  // namespace

VirtualWaveDevice::~VirtualWaveDevice() {
  // Both timer callbacks hold this, so none may stay pending after the device is gone.
  if (IsPlaying()) clock_.Cancel(doneId_);
  if (liveArmed_) clock_.Cancel(liveId_);
}

bool VirtualWaveDevice::AddSource(sound::LiveSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) return false;
  sources_.push_back(source);
  // With the period timer running, the new source simply joins at the next RenderLive().
  if (liveArmed_) return true;
  TakeOrigin();
  // Taken up again after a while without sources, the live sound goes on at the sample of now.
  const std::int64_t now = clock_.NowMs();
  if (live_.empty()) liveStartMs_ = now;
  const auto at = static_cast<std::size_t>(MsToSamples(now - liveStartMs_));
  // The time without sources is filled with silence, so an index in live_ stays a time since
  // liveStartMs_.
  if (live_.size() < at) live_.resize(at, kSilence);
  RenderLive();
  return true;
}

void VirtualWaveDevice::RemoveSource(sound::LiveSource* source) {
  std::erase(sources_, source);
  if (sources_.empty() && liveArmed_) {
    clock_.Cancel(liveId_);
    liveArmed_ = false;
  }
}

void VirtualWaveDevice::RenderLive() {
  const std::int64_t now = clock_.NowMs();
  // The end is counted from liveStartMs_, not from the last period, so rounding does not add up: a
  // period is 110.25 samples, yet four of them end at sample 441.
  const auto to = static_cast<std::size_t>(MsToSamples(now + kLivePeriodMs - liveStartMs_));
  // Nothing is left to render when a source is removed and another added at the same clock time;
  // the test keeps the unsigned difference from wrapping.
  std::vector<std::int32_t> mix(to > live_.size() ? to - live_.size() : 0, 0);
  const auto first = static_cast<std::int64_t>(live_.size());
  for (sound::LiveSource* s : sources_) s->Render(first, mix.data(), static_cast<int>(mix.size()));
  for (const std::int32_t m : mix) live_.push_back(sound::MixToByte(m));
  liveArmed_ = true;
  liveId_ = clock_.CallAt(now + kLivePeriodMs, [this] { RenderLive(); });
}

int VirtualWaveDevice::Unavailable() {
  // The flag is used up by this one call. Open() asks here before it looks at its own state, so an
  // Open() on an open device spends it too.
  return std::exchange(failNextOpen_, false) ? kWaveNoDevice : kWaveOk;
}

int VirtualWaveDevice::Opening(const WaveFormat& format) {
  if (format.BlockAlign == 0 || format.AvgBytesPerSec == 0) return kWaveBadFormat;
  ++openCount_;
  return kWaveOk;
}

int VirtualWaveDevice::Preparing() {
  return std::exchange(failNextPrepare_, false) ? kWaveNoDevice : kWaveOk;
}

int VirtualWaveDevice::Starting(const std::uint8_t* data, std::size_t bytes) {
  if (std::exchange(failNextWrite_, false)) return kWaveNoDevice;
  TakeOrigin();
  // What sounded before this write is mixed before the new entry joins the record.
  if (stage_) HearUpTo(NowSample());
  const std::int64_t now = clock_.NowMs();
  Written w;
  w.AtMs = now;
  w.EndMs = now + DurationMs(bytes, Format());
  w.Format = Format();
  // The record takes its own copy, since the caller may reuse the buffer after the done report.
  w.Data.assign(data, data + bytes);
  written_.push_back(std::move(w));
  doneId_ = clock_.CallAt(written_.back().EndMs, [this] { Done(); });
  return kWaveOk;
}

void VirtualWaveDevice::Ended() {
  // ClearRecord() may have emptied the list while the buffer was playing.
  if (!written_.empty()) written_.back().Finished = true;
}

void VirtualWaveDevice::Stopping(bool wasPlaying) {
  if (!wasPlaying) return;
  // The past is mixed first, while the entry still has its full data.
  if (stage_) HearUpTo(NowSample());
  clock_.Cancel(doneId_);
  // What was cut off is kept up to the moment of the reset.
  Written& w = written_.back();
  const std::int64_t playedMs = clock_.NowMs() - w.AtMs;
  // A reset after 100 ms at 11025 bytes per second keeps 1102 bytes.
  const std::size_t kept = static_cast<std::size_t>(std::max<std::int64_t>(0, playedMs) *
                                                    w.Format.AvgBytesPerSec / 1000);
  if (kept < w.Data.size()) w.Data.resize(kept);
  w.EndMs = clock_.NowMs();
}

std::string VirtualWaveDevice::ErrorText(int code) const { return WaveErrorText(code); }

Pcm8 VirtualWaveDevice::Stream() const {
  Pcm8 out;
  const bool live = !live_.empty();
  if (written_.empty() && !live) return out;
  std::int64_t originMs = written_.empty() ? liveStartMs_ : written_.front().AtMs;
  // Live sound may have begun before the first write; the earlier of the two becomes sample 0.
  if (live) originMs = std::min(originMs, liveStartMs_);
  for (const Written& w : written_) {
    const std::size_t at =
        static_cast<std::size_t>(std::max<std::int64_t>(MsToSamples(w.AtMs - originMs), 0));
    const bool morse = w.Format == kMorseFormat;
    const std::size_t len =
        morse ? w.Data.size() : static_cast<std::size_t>(MsToSamples(w.EndMs - w.AtMs));
    // A buffer never starts inside the one before it. If its write time falls there, it is moved
    // to that one's end, and later buffers may move with it.
    const std::size_t start = std::max(at, out.size());
    out.resize(start + len, kSilence);
    if (morse) std::copy(w.Data.begin(), w.Data.end(), out.begin() + start);
  }
  if (!live) return out;
  const auto at = static_cast<std::size_t>(MsToSamples(liveStartMs_ - originMs));
  if (out.size() < at + live_.size()) out.resize(at + live_.size(), kSilence);
  for (std::size_t i = 0; i < live_.size(); ++i) out[at + i] = MixBytes(out[at + i], live_[i]);
  return out;
}

void VirtualWaveDevice::ClearRecord() {
  written_.clear();
  heard_.clear();
  hasOrigin_ = false;
  live_.clear();
  // Live sources still playing go on in a record that begins now.
  liveStartMs_ = clock_.NowMs();
  // The next RenderLive() finds live_ empty and asks the sources from sample 0 again, covering the
  // time since the clear as well.
  if (liveArmed_) TakeOrigin();
}

void VirtualWaveDevice::TakeOrigin() {
  if (hasOrigin_) return;
  hasOrigin_ = true;
  originMs_ = clock_.NowMs();
}

void VirtualWaveDevice::SetStage(sound::MixStage* stage) {
  if (stage == stage_) return;
  if (stage) TakeOrigin();
  // The stretch up to now still belongs to the old stage, or to none, and must be mixed before the
  // pointer changes.
  if (hasOrigin_) HearUpTo(NowSample());
  stage_ = stage;
}

Pcm8 VirtualWaveDevice::Placed(std::int64_t from, std::int64_t to) const {
  Pcm8 out(static_cast<std::size_t>(std::max<std::int64_t>(0, to - from)), kSilence);
  std::int64_t end = 0;
  // Buffers outside the range are walked too, because their ends decide where later ones start.
  for (const Written& w : written_) {
    const std::int64_t at = std::max<std::int64_t>(MsToSamples(w.AtMs - originMs_), 0);
    const bool morse = w.Format == kMorseFormat;
    const auto len =
        static_cast<std::int64_t>(morse ? w.Data.size() : MsToSamples(w.EndMs - w.AtMs));
    const std::int64_t start = std::max(at, end);
    end = start + len;
    if (!morse) continue;
    // For the range 100 to 200 and a buffer at 150 with 100 samples, i runs from 150 to 199 and
    // fills out[50] to out[99] from the first 50 samples.
    for (std::int64_t i = std::max(start, from); i < std::min(end, to); ++i)
      out[static_cast<std::size_t>(i - from)] = w.Data[static_cast<std::size_t>(i - start)];
  }
  // The live sound over the buffers, as Stream() mixes it.
  const std::int64_t liveAt = MsToSamples(liveStartMs_ - originMs_);
  const auto liveEnd = liveAt + static_cast<std::int64_t>(live_.size());
  for (std::int64_t i = std::max(liveAt, from); i < std::min(liveEnd, to); ++i) {
    std::uint8_t& o = out[static_cast<std::size_t>(i - from)];
    o = MixBytes(o, live_[static_cast<std::size_t>(i - liveAt)]);
  }
  return out;
}

std::int64_t VirtualWaveDevice::RecordEnd() const {
  std::int64_t end = 0;
  for (const Written& w : written_) {
    const std::int64_t at = std::max<std::int64_t>(MsToSamples(w.AtMs - originMs_), 0);
    const bool morse = w.Format == kMorseFormat;
    // This must follow the same placing rule as Placed(), or Heard() would cut the end or add
    // silence.
    end = std::max(at, end) +
          static_cast<std::int64_t>(morse ? w.Data.size() : MsToSamples(w.EndMs - w.AtMs));
  }
  if (!live_.empty())
    end = std::max(end,
                   MsToSamples(liveStartMs_ - originMs_) + static_cast<std::int64_t>(live_.size()));
  return end;
}

void VirtualWaveDevice::HearUpTo(std::int64_t to) {
  const auto from = static_cast<std::int64_t>(heard_.size());
  // Samples already heard are never mixed again, so the stage gets each stretch once and in order.
  if (to <= from) return;
  const Pcm8 clean = Placed(from, to);
  heard_.resize(static_cast<std::size_t>(to));
  constexpr int kChunk = 512;
  std::int32_t mix[kChunk];
  for (std::size_t done = 0; done < clean.size();) {
    // 1200 samples reach the stage as 512, 512 and 176, each with its position in the record.
    const int n = static_cast<int>(std::min<std::size_t>(kChunk, clean.size() - done));
    for (int i = 0; i < n; ++i) mix[i] = (clean[done + i] - kSilence) * sound::kMixScale;
    if (stage_) stage_->Process(from + static_cast<std::int64_t>(done), mix, n);
    for (int i = 0; i < n; ++i)
      heard_[static_cast<std::size_t>(from) + done + i] = sound::MixToByte(mix[i]);
    done += static_cast<std::size_t>(n);
  }
}

Pcm8 VirtualWaveDevice::Heard() {
  if (!hasOrigin_) return {};
  if (stage_) HearUpTo(NowSample());
  // What lies beyond now is mixed without the stage and only for this result. Putting heard_ back
  // afterwards leaves that part open, so a later stage or reset still takes effect on it.
  sound::MixStage* const stage = std::exchange(stage_, nullptr);
  const Pcm8 kept = heard_;
  HearUpTo(RecordEnd());
  Pcm8 out = std::exchange(heard_, kept);
  stage_ = stage;
  return out;
}

bool VirtualWaveDevice::SaveStream(const std::string& path) {
  const Pcm8 file = MakeWavFile(Heard());
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f) return false;
  if (std::fwrite(file.data(), 1, file.size(), f.get()) != file.size()) return false;
  // The result of fclose is lost in the deleter, so the flush is where a late write error shows.
  return std::fflush(f.get()) == 0;
}

}  // namespace velu
