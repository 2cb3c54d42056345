// The iambic keyer and the straight key on virtual time: paddles closed and opened at chosen
// samples, the elements exact to the sample, and what the decoder reads from both keys.

#include "sending/keyer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "course/coursefiles.h"
#include "files/datadir.h"
#include "sending/keys.h"
#include "sound/elements.h"

namespace velu::sending {
namespace {

// 100 characters per minute by "Paris", as the elements are made.
const int D = sound::DitLenFor(100, 0, 1, false, 0);  // [samples]
const int DAH = 3 * D;

struct Event {
  Paddle P;
  bool Down;
  std::int64_t At;  // [samples]
};

// The events go in before the single RunTo, so PaddleEvent itself has to bring the keyer up to
// each event's sample: a dit held until 6 * D + h must already have repeated three times when its
// release arrives. A list has to open every paddle it closes, or the keyer would still be busy at
// the end.
std::vector<KeyerElement> Keyed(IambicMode mode, const std::vector<Event>& events) {
  IambicKeyer k(mode, D, DAH);
  std::vector<KeyerElement> out;
  for (const Event& e : events) k.PaddleEvent(e.P, e.Down, e.At);
  k.RunTo(1000 * D);
  for (const KeyerElement& e : k.Take()) out.push_back(e);
  EXPECT_FALSE(k.Busy());
  return out;
}

KeyerElement Dit(std::int64_t at) { return {false, at, D}; }
KeyerElement Dah(std::int64_t at) { return {true, at, DAH}; }

constexpr Paddle kDit = Paddle::Dit;
constexpr Paddle kDah = Paddle::Dah;

TEST(IambicKeyer, SendsElementsExactToTheSample) {
  // The cases mix multiples of D with plain sample offsets, such as the release at h + 200 = 531
  // that has to fall inside the first dit, so another dit length ends the test here.
  ASSERT_EQ(D, 662);
  struct Case {
    const char* Name;
    std::vector<Event> Events;
    // The lists differ only where both paddles open during a squeeze: B then adds one element of
    // the other kind. Released at 9 * D, inside the dah from 8 * D to 11 * D, A stops, while B
    // sends a dit after the space, at 12 * D.
    std::vector<KeyerElement> A, B;  // what Squeeze A and Squeeze B send
  };
  const std::int64_t h = D / 2;
  const Case cases[] = {
      {"a dit tap", {{kDit, true, 100}, {kDit, false, 200}}, {Dit(100)}, {Dit(100)}},
      {"a held dit repeats until released",
       {{kDit, true, 0}, {kDit, false, 6 * D + h}},
       {Dit(0), Dit(2 * D), Dit(4 * D), Dit(6 * D)},
       {Dit(0), Dit(2 * D), Dit(4 * D), Dit(6 * D)}},
      {"a dah tapped during a dit follows it (dah memory)",
       {{kDit, true, 0}, {kDit, false, h}, {kDah, true, h + 10}, {kDah, false, h + 20}},
       {Dit(0), Dah(2 * D)},
       {Dit(0), Dah(2 * D)}},
      {"a dit tapped in the space after a dah follows it (dit memory)",
       {{kDah, true, 0}, {kDah, false, h}, {kDit, true, 3 * D + h}, {kDit, false, 3 * D + h + 5}},
       {Dah(0), Dit(4 * D)},
       {Dah(0), Dit(4 * D)}},
      {"a squeeze released during a dah",
       {{kDit, true, 0}, {kDah, true, 100}, {kDit, false, 9 * D}, {kDah, false, 9 * D}},
       {Dit(0), Dah(2 * D), Dit(6 * D), Dah(8 * D)},
       {Dit(0), Dah(2 * D), Dit(6 * D), Dah(8 * D), Dit(12 * D)}},
      {"a squeeze released during a dit",
       {{kDah, true, 0}, {kDit, true, 100}, {kDah, false, 4 * D + h}, {kDit, false, 4 * D + h}},
       {Dah(0), Dit(4 * D)},
       {Dah(0), Dit(4 * D), Dah(6 * D)}},
      {"a squeeze released in the space after a dit",
       {{kDah, true, 0}, {kDit, true, 100}, {kDah, false, 5 * D + h}, {kDit, false, 5 * D + h}},
       {Dah(0), Dit(4 * D)},
       {Dah(0), Dit(4 * D), Dah(6 * D)}},
      {"the dit paddle let go first: the dahs go on",
       {{kDit, true, 0}, {kDah, true, 100}, {kDit, false, h + 200}, {kDah, false, 6 * D + h}},
       {Dit(0), Dah(2 * D), Dah(6 * D)},
       {Dit(0), Dah(2 * D), Dah(6 * D)}},
      {"a press at the very end of a space starts the next element there",
       {{kDit, true, 0}, {kDit, false, 100}, {kDah, true, 2 * D}, {kDah, false, 2 * D + 100}},
       {Dit(0), Dah(2 * D)},
       {Dit(0), Dah(2 * D)}},
      {"a press after the keyer fell idle starts at once",
       {{kDit, true, 0}, {kDit, false, 100}, {kDah, true, 2 * D + 7}, {kDah, false, 2 * D + 100}},
       {Dit(0), Dah(2 * D + 7)},
       {Dit(0), Dah(2 * D + 7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Keyed(IambicMode::SqueezeA, c.Events), c.A);
    EXPECT_EQ(Keyed(IambicMode::SqueezeB, c.Events), c.B);
  }
}

TEST(IambicKeyer, HandsOutEachElementWhenItStarts) {
  IambicKeyer k(IambicMode::SqueezeB, D, DAH);
  k.PaddleEvent(kDah, true, 0);
  EXPECT_EQ(k.Take(), std::vector<KeyerElement>{Dah(0)});
  // The dah ends at 3 * D and its space at 4 * D = 2648. One sample earlier nothing new may
  // appear, and the dah already taken must not come back.
  k.RunTo(4 * D - 1);
  EXPECT_TRUE(k.Take().empty());
  EXPECT_EQ(k.NextDecision(), 4 * D);
  // RunTo includes the sample it is given: the decision due at 4 * D is made in this call, and the
  // held dah repeats there.
  k.RunTo(4 * D);
  EXPECT_EQ(k.Take(), std::vector<KeyerElement>{Dah(4 * D)});
  k.PaddleEvent(kDah, false, 5 * D);
  k.RunTo(8 * D);
  EXPECT_FALSE(k.Busy());
}

const course::CharTable& German() {
  static const course::CharTable table =
      course::ReadCharFile(DataDir(std::filesystem::path(VELU_SOURCE_DATA)), "Deu.txt",
                           CodePage::Cp1252, true)
          .Chars;
  return table;
}

TEST(IambicKeyer, TheDecoderReadsItsElements) {
  // "c" from a squeeze: dah first, the dit closed at once, both let go in the fourth element.
  IambicKeyer k(IambicMode::SqueezeA, D, DAH);
  Decoder d(German(), 12);
  KeyerFeed feed(d);
  const auto add = [&] {
    for (const KeyerElement& e : k.Take()) feed.Add(e);
  };
  k.PaddleEvent(kDah, true, 0);
  k.PaddleEvent(kDit, true, 10);
  add();
  // By now the keyer has to have sent dah at 0, dit at 4 * D, dah at 6 * D and dit at 10 * D.
  // Letting go halfway through that last dit makes Squeeze A stop; Squeeze B would add a dah at 12
  // * D.
  k.PaddleEvent(kDah, false, 10 * D + D / 2);
  k.PaddleEvent(kDit, false, 10 * D + D / 2);
  add();
  k.RunTo(12 * D);
  feed.Idle(14 * D);  // three dits after the last mark
  EXPECT_EQ(DecodedText(d.Take().Items), "c");
}

TEST(StraightKey, ItsPressesAndReleasesAreMarksAndSpaces) {
  Decoder d(German(), 12);
  StraightKey key(d);
  std::int64_t t = 5000;  // [ms] a first pause, however long, is no space
  // "ab" at 15 wpm (80 ms dits); a press while the key is down is the key held.
  for (const char* p : {".-", "-..."}) {
    for (const char* c = p; *c; ++c) {
      key.Press(t);
      // Were this taken as a new press, a dit would measure 40 ms instead of 80 and a dah 200
      // instead of 240.
      key.Press(t + 40);
      t += *c == '-' ? 240 : 80;
      key.Release(t);
      key.Release(t + 5);
      t += c[1] ? 80 : 240;
      // After the last mark this shows the decoder 239 ms of rest, which has to be enough to
      // finish "b" though no press follows.
      key.Idle(t - 1);
    }
  }
  EXPECT_EQ(DecodedText(d.Take().Items), "ab");
  // The last release was 240 ms before t, so the rest is now 840 ms, longer than a word gap of
  // seven dits (560 ms).
  key.Idle(t + 600);
  EXPECT_EQ(DecodedText(d.Take().Items), " ");
  EXPECT_FALSE(key.Down());
}

}  // namespace
}  // namespace velu::sending
