#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velu::sending {

enum class Paddle { Dit, Dah };
enum class IambicMode { SqueezeA, SqueezeB };

// One element the keyer sends: a mark of Length samples from Start, followed by a space of one
// dit before the keyer decides again.
struct KeyerElement {
  bool Dah = false;
  std::int64_t Start = 0;  // [samples]
  int Length = 0;          // [samples]
  bool operator==(const KeyerElement&) const = default;
};

// The iambic keyer on the stream's sample clock. A press on an idle keyer starts its element at
// once. At the end of each element's space the keyer looks at the paddles: the opposite element
// comes next when its paddle is closed or was remembered during the element, else the same element
// when its paddle is closed or was pressed again, else the keyer falls idle; so a squeeze
// alternates, and a tap of either paddle during an element is kept (dit and dah memory). The modes
// differ when a squeeze is released during an element: Squeeze A remembers only presses during the
// element and stops after it; Squeeze B also remembers an opposite paddle that was closed when the
// element began, and so sends the opposite element once more.
class IambicKeyer {
 public:
  // DitLen and DahLen as the elements are made, so the keyer's marks sound as the program's.
  IambicKeyer(IambicMode mode, int DitLen, int DahLen);  // [samples]

  // A paddle closed (down) or opened at sample atSample; events come in time order. The
  // keyer decides an element's end before an event at the same sample.
  void PaddleEvent(Paddle p, bool down, std::int64_t atSample);
  // Runs the keyer to sample untilSample.
  void RunTo(std::int64_t untilSample);
  // The elements started since the last call.
  std::vector<KeyerElement> Take();
  // The same without giving the storage away, for the audio thread: the elements started since
  // the last ClearStarted. The keyer holds room for kStartedRoom of them before it allocates.
  const std::vector<KeyerElement>& Started() const { return out_; }
  void ClearStarted() { out_.clear(); }
  static constexpr std::size_t kStartedRoom = 32;

  bool Busy() const { return busy_; }
  // The sample at which the keyer decides next, while busy.
  std::int64_t NextDecision() const { return slotEnd_; }
  bool Closed(Paddle p) const { return down_[Index(p)]; }

 private:
  static int Index(Paddle p) { return p == Paddle::Dah ? 1 : 0; }
  void Start(bool dah, std::int64_t atSample);

  IambicMode mode_;
  int ditLen_;
  int dahLen_;
  std::array<bool, 2> down_{};
  std::array<bool, 2> remembered_{};
  bool busy_ = false;
  bool dah_ = false;          // the element being sent
  std::int64_t slotEnd_ = 0;  // [samples] the end of its space
  std::vector<KeyerElement> out_;
};

}  // namespace velu::sending
