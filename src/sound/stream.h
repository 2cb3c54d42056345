#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/spscqueue.h"

namespace velu::sound {

// A sound that goes on by itself beside the scheduled buffers (the learner's key, noise, a
// second station). It adds its samples to the mix, in steps of the Morse format's 8-bit scale
// times kMixScale, silence being 0. Render runs on the audio thread: it must not allocate,
// lock or wait.
class LiveSource {
 public:
  virtual ~LiveSource() = default;
  virtual void Render(std::int64_t firstSample, std::int32_t* mix, int count) = 0;
};

// The source that adds nothing: the stream's silence between buffers, made a source.
class SilenceSource : public LiveSource {
 public:
  void Render(std::int64_t, std::int32_t*, int) override {}
};

// A stage the whole mix passes through before it becomes bytes: the band a run is heard
// under works on the wanted signal and adds its own sounds. Process runs on the audio thread
// with the mix of count samples from firstSample: it must not allocate, lock or wait.
class MixStage {
 public:
  virtual ~MixStage() = default;
  virtual void Process(std::int64_t firstSample, std::int32_t* mix, int count) = 0;
};

// Receives every sample the stream renders, at its stream position: a bench keeps the whole
// stream with it, across re-openings of the device. Runs on the audio thread.
class StreamTap {
 public:
  virtual ~StreamTap() = default;
  virtual void Rendered(std::int64_t firstSample, const std::uint8_t* samples, int count) = 0;
  // Each buffer's start as the stream fixes it, with the latency it was placed by (0: at once,
  // as a prompt one), and whether it came too late for its sample and starts at once instead.
  virtual void Placed(std::int64_t /*startSample*/, int /*latencyUs*/, bool /*late*/) {}
};

// One step of the mix's scale per step of the 8-bit output.
inline constexpr int kMixScale = 256;

// The one rule from the wide mix to the Morse format's bytes: rounded to the nearest step,
// halves to even, limited to the 8-bit range.
std::uint8_t MixToByte(std::int32_t mix);

// What the stream reports to the GUI thread.
struct StreamReport {
  enum Kind : std::uint8_t { kDone, kSteppedUp };
  Kind What = kDone;
  std::uint64_t Generation = 0;  // kDone: the buffer whose last sample has been rendered
  int LatencyUs = 0;             // kSteppedUp: the latency now
  // kSteppedUp: the device fell behind, not a write: a longer period (a sleeping driver) or a
  // longer buffer in the sound server keeps it whole.
  bool FellBehind = false;
};

// The reports from the audio thread (the one producer) to the GUI thread (the one consumer).
// A report that finds the queue full is dropped; it holds far more than the one buffer and the
// few step-ups that can be under way.
using ReportQueue = SpscQueue<StreamReport, 64>;

// The stream of samples the device plays, rendered period by period as the device asks, with
// the time [us] of each request on the program's clock. A buffer written at a clock time
// starts at the stream sample of that time by the mapping of clock to stream, plus one
// constant latency, so the rhythm of the work timer's schedule reaches the sound exactly; a
// prompt buffer starts with the first period rendered after its write. The mapping follows a
// sound server while it settles after opening (a driver that times itself by sleeping keeps
// the mapping it had across an opening) and is set anew while nothing plays, when the device
// has strayed beyond the bounds of its kind. A buffer that comes too late for its sample, a
// device that stalls and a sound server that runs dry are underruns: each steps the latency
// up, at most once per kStepQuietUs, for the rest of the session.
//
// Not thread-safe: the device calls it under one lock; the reports leave through the queue.
class Stream {
 public:
  // The least time between two steps of the latency.
  static constexpr std::int64_t kStepQuietUs = 2'000'000;

  struct Stats {
    std::int64_t Callbacks = 0;
    std::int64_t Reanchors = 0;       // times the clock-to-stream mapping was set anew
    std::int64_t LateWrites = 0;      // buffers that could not start at their sample
    std::int64_t WaitUs = 0;          // time the device was held back when it ran ahead
    std::int64_t Underruns = 0;       // late buffers, stalls and dry runs; each may step up
    std::int64_t RunDry = 0;          // requests later than the server's buffer lasts
    std::int64_t StepUps = 0;         // times the latency stepped up
    std::int64_t Opens = 0;           // times the device was opened
    int LatencyUs = 0;                // the latency now
    int PeriodFrames = 0;             // [samples] per request of the device opened last
    std::int64_t ServerBufferUs = 0;  // that a sound server holds for the device opened last
  };

  // How the device that just opened asks for samples.
  struct Device {
    int PeriodFrames = 0;
    // A driver that times itself by sleeping (SDL's disk and dummy drivers) rather than a
    // sound server that asks by its own clock.
    bool Sleeper = false;
    bool HoldBack = true;  // hold back a sleeper that asks too early
    // [us] that a sound server buffers for us; it runs dry when a request comes later than
    // three quarters of that (at least one period): the sink's own block is part of it.
    std::int64_t ServerBufferUs = 0;
  };

  explicit Stream(int latencyUs);

  // GUI side, under the device's lock.
  // Swaps the samples in: the caller gets back those of the buffer before, so that nothing is
  // freed on the audio thread.
  void Schedule(std::vector<std::uint8_t>& samples, std::int64_t writeUs, bool prompt,
                std::uint64_t generation);
  // Drops the buffer being played; its report does not come.
  void Drop();
  bool HasBuffer() const { return hasBuffer_; }
  bool AddSource(LiveSource* source);
  // False when the source was not in the stream.
  bool RemoveSource(LiveSource* source);
  void SetTap(StreamTap* tap) { tap_ = tap; }
  // The stage the mix passes through after the live sources; nullptr: none.
  void SetStage(MixStage* stage) { stage_ = stage; }
  // The device opened with this period (its thread is not running yet).
  void Opened(const Device& device);
  // The device closed: the buffer being played is dropped.
  void Closed();
  // The stream sample at a clock time by the present mapping, or -1 while the device has not
  // asked for samples since it opened.
  std::int64_t SampleAtUs(std::int64_t us) const;
  const Stats& GetStats() const { return stats_; }

  // Audio side: a request for count samples at the clock time nowUs. Begin returns how long
  // [us] the device should hold back before Render fills out.
  std::int64_t Begin(int count, std::int64_t nowUs);
  void Render(std::uint8_t* out, int count);

  ReportQueue Reports;

 private:
  // The stream sample at a clock time by the present mapping, unrounded.
  double MappedSample(std::int64_t us) const;
  void Underrun(std::int64_t nowUs, bool fellBehind);
  void Mix(std::uint8_t* out, std::int64_t first, int count);

  Stats stats_;
  Device device_;

  // The buffer being played; its start sample is fixed by the first request that sees it.
  std::vector<std::uint8_t> samples_;
  std::int64_t writeUs_ = 0;
  std::int64_t startSample_ = -1;
  std::uint64_t generation_ = 0;
  bool prompt_ = false;
  bool hasBuffer_ = false;

  static constexpr std::size_t kMaxSources = 8;
  std::array<LiveSource*, kMaxSources> sources_{};
  StreamTap* tap_ = nullptr;
  MixStage* stage_ = nullptr;

  // The mapping from clock time to stream samples.
  bool anchored_ = false;
  bool everAnchored_ = false;
  bool reopened_ = false;
  std::int64_t anchorUs_ = 0;
  double anchorSample_ = 0;  // the stream sample being handed over at anchorUs_

  std::int64_t pos_ = 0;         // the next sample to render
  std::int64_t openSample_ = 0;  // where the device opened last
  std::int64_t nowUs_ = 0;       // of the request under way
  std::int64_t heldUs_ = 0;
  int beyondBuffer_ = 0;
  bool dry_ = false;
  bool stalled_ = false;
  bool requested_ = false;  // since the device opened
  std::int64_t lastRequestUs_ = 0;
  bool stepped_ = false;
  std::int64_t lastStepUs_ = 0;
  std::int64_t fastUs_ = 0;  // bounds of the mapping, by the kind of driver
  std::int64_t slowUs_ = 0;
  static constexpr std::size_t kRecent = 96;
  std::array<std::int64_t, kRecent> recentAhead_{};  // [us], ring of the last requests
  std::size_t recentCount_ = 0;
  std::size_t recentNext_ = 0;
  static constexpr int kMixChunk = 512;
  std::array<std::int32_t, kMixChunk> mix_{};
};

}  // namespace velu::sound
