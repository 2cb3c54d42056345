#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "sending/keyer.h"
#include "sound/pcm.h"
#include "sound/spscqueue.h"
#include "sound/stream.h"

namespace velu::sending {

// How the sidetone sounds and how the keyer times its elements, as the tone settings have it.
struct SidetoneSettings {
  int TonePeriod = 12;               // [samples] per cycle of the tone
  bool Square = false;               // square tone instead of a sine
  int Attack = DefaultTone::Attack;  // [ms] of each ramp of the sine
  int DitLen = 662;                  // [samples]
  int DahLen = 1986;                 // [samples]
  std::optional<IambicMode> Iambic;  // none: a straight key
};

// What the sidetone tells the GUI thread, each with the stream sample it happened at.
struct SidetoneReport {
  enum Kind : std::uint8_t { kKeyDown, kKeyUp, kElement, kSent };
  Kind What = kKeyDown;
  std::int64_t AtSample = 0;  // kKeyDown, kKeyUp: the first sample of the change; kSent: the
                              // end of the last space sent
  KeyerElement Element;       // kElement: the keyer's element
};

// The learner's sidetone, and the program's own marks in the same voice, as a live source of
// the sound stream. The GUI thread hands key events over through a queue; the audio thread
// takes them at the start of each period it renders, so a key-down starts the tone with the
// next period and a key-up ends it there with the release ramp. The keyer runs on the stream's
// samples, so each element lasts exactly its length, ramps inside it, as the program's own
// elements do. The oscillator runs on through marks and spaces, so the phase never jumps; the
// envelope moves by one step per sample toward on or off, so a key let go during the attack
// falls from where it stands. Render neither allocates, locks nor waits.
class Sidetone : public sound::LiveSource {
 public:
  explicit Sidetone(const SidetoneSettings& settings);

  // GUI side. False when the queue is full and the event is lost. heldMs: on a key-up, how
  // long the key was held, when known: the tone then lasts that long, wherever the periods fall.
  bool StraightKey(bool down, std::int64_t heldMs = -1);
  bool PaddleEvent(Paddle p, bool down);
  // Queues a mark of markSamples and a space of spaceSamples after the marks queued before;
  // last: tell when its space has ended.
  bool Send(int markSamples, int spaceSamples, bool last);
  // Drops the marks queued and the one sounding, from the next period on.
  void CancelSending();
  bool TakeReport(SidetoneReport& r) { return reports_.Pop(r); }
  // The stream sample after the last one rendered; 0 before the first period.
  std::int64_t RenderedTo() const { return renderedTo_.load(std::memory_order_acquire); }

  // Audio side.
  void Render(std::int64_t firstSample, std::int32_t* mix, int count) override;

  // The peak of the tone, in steps of the Morse format: the height of the program's elements.
  static constexpr int kSineHeight = 100;
  static constexpr int kSquareHeight = 80;

 private:
  struct KeyEvent {
    bool Paddle = false;  // else the straight key
    sending::Paddle Which = sending::Paddle::Dit;
    bool Down = false;
    std::int64_t HeldMs = -1;  // [ms] of a key-up; -1 unknown
  };
  struct SendItem {
    int MarkSamples = 0;
    int SpaceSamples = 0;
    bool Last = false;
    std::uint32_t Generation = 0;
  };

  void TakeKeys(std::int64_t firstSample);
  void Report(const SidetoneReport& r) { reports_.Push(r); }

  static constexpr std::size_t kMaxPeriod = 64;

  SidetoneSettings settings_;
  int rampSamples_ = 0;
  std::array<double, kMaxPeriod> wave_{};  // one cycle of the tone, in steps of the format
  IambicKeyer keyer_;
  sound::SpscQueue<KeyEvent, 256> keys_;
  sound::SpscQueue<SendItem, 1024> sends_;
  sound::SpscQueue<SidetoneReport, 1024> reports_;
  std::atomic<std::uint32_t> sendGeneration_{0};
  std::atomic<std::int64_t> renderedTo_{0};

  // Audio thread only.
  bool straightDown_ = false;
  std::int64_t straightFrom_ = 0;  // [samples] where its tone began
  std::int64_t straightOnTo_ = 0;  // [samples] the start of its release ramp, once let go
  std::int64_t straightEnd_ = 0;   // [samples] where its release ramp has reached silence
  // [samples] the keyer's mark sounding now, to the start of its release ramp
  std::int64_t keyerFrom_ = 0, keyerOnTo_ = 0;
  bool sending_ = false;
  SendItem send_;
  std::int64_t sendFrom_ = 0;  // [samples] the start of the mark sent now
  std::uint32_t generation_ = 0;
  int phase_ = 0;  // [samples] into the tone's cycle
  int level_ = 0;  // [ramp steps] 0..rampSamples_
};

}  // namespace velu::sending
