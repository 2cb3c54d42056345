#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "band/band.h"
#include "files/codepage.h"
#include "files/textfile.h"
#include "runs/writing.h"
#include "sound/elements.h"

// Audio export: a lesson's groups or a text sent into a file, sample for sample as a run
// sends them through the wave device, without sounding.
namespace velu::audioexport {

// The tone and tempo settings an export is made with, as the two panels hold them.
struct ToneSettings {
  int Speed = DefaultTone::Speed;      // [characters per minute]
  int Ratio = DefaultTone::Ratio;      // dah/dit [tenths]
  int Spacing = DefaultTone::Spacing;  // [tenths]
  int Attack = DefaultTone::Attack;    // [ms]
  int Norm = DefaultTone::Norm;        // 0 "Paris", 1 "Codex", 2 "Real"
  int TonePeriod = 23;                 // TonTB's position [samples]
  bool Square = true;                  // SinCB unchecked
};

// The keyboard as far as sending needs it: key number k is KeyString[k - 1], and Patterns[k]
// its Morse pattern of "." and "-".
struct KeyPatterns {
  std::string KeyString;
  std::vector<std::string> Patterns{std::string()};  // [1..KeyString.size()]
};

// One character of the export: its pattern, and the pause (a group gap or a word pause) that
// the run waits before it on top of the character gap after the one before.
struct SentChar {
  std::string Pattern;
  int PauseBeforeMs = 0;
};

// What an export sends: the characters, the elements they sound with, and what the learner
// reads beside the audio (code-page bytes, prosigns as signs). The characters of a text are
// not listed: they are taken from Text as they are rendered, so a long text costs no more
// memory than its bytes.
struct Script {
  std::vector<SentChar> Chars;
  sound::Elements Elements;
  int Spacing = 30;
  std::string Text;
  int CharCount = 0;      // characters sent, signs included
  std::string Missing;    // characters left out because no key sends them
  bool FromText = false;  // the characters are Text's, sent with Keys and a word pause at spaces
  KeyPatterns Keys;
  int WordPauseMs = 0;
  LinesCut Cut;         // what the bounds of a text file left out of the text
  int TonePeriod = 23;  // the elements' [samples]
  // The band conditions it is copied under; all off: the samples of a run.
  band::Conditions Band;
};

// A learner's own file may be a whole book: more than the data files' readers take.
inline constexpr TextLimits kExportTextLimits{1 << 16, 1 << 20};

// The characters of a script one after another, each with the pause before it.
class CharCursor {
 public:
  explicit CharCursor(const Script& script) : script_(script) {}
  // The next character, or nullptr after the last.
  const SentChar* Next();

 private:
  const Script& script_;
  std::size_t index_ = 0;
  int runStep_ = 0;
  SentChar current_;
};

// A writing run's groups as the run sends them: the start sign "§", a group gap, the groups
// with a group gap between them, a group gap and the end sign "+". Without signs (the Timer
// box checked) the groups alone. RunSeq[1..n] are key numbers, GroupLens the groups' lengths
// (drawn anew after the 250th group, as a run does); the memo's layout makes the text.
struct GroupsInput {
  std::vector<int> RunSeq;  // [1..n]
  std::array<std::uint8_t, runs::kMaxGroups + 1> GroupLens{};
  bool RandomGroupLen = false;
  bool Signs = true;
  int GroupCount = 10;  // for the "Real" norm's dit length
};
Script GroupsScript(const GroupsInput& in, const KeyPatterns& keys, const ToneSettings& tone,
                    std::mt19937& rng);

// The groups of a writing run of a lesson: drawn as the run draws them (MakeGroups), with their
// lengths. Throws VeluError when there is nothing to draw from.
Script LessonScript(const runs::GroupInput& groups, bool RandomGroupLen, bool Signs,
                    const KeyPatterns& keys, const ToneSettings& tone, std::mt19937& rng);

// A plain text from its lines (code-page bytes) as plain-text practice sends it: prepared,
// with the exam's spelling when asked, a word pause at every space. Under "Real" the text
// sounds as under "Codex", as in plain-text practice. Characters that no key sends are left out
// and named in Missing; a text without any character to send throws VeluError.
Script TextScript(const std::vector<std::string>& lines, bool examSpelling, const KeyPatterns& keys,
                  const ToneSettings& tone);

// When each character begins [ms after the first] (see Renderer::Timing). With a fist, from
// the keying as the fist gives it.
std::vector<std::int64_t> StartTimesMs(const Script& script);

// The signals of the characters as the script's fist keys them: without a fist each pattern's
// signal is assembled once and sent as it is; with one, each character is keyed anew from the
// fist's own random numbers, so two passes over a script give the same signals.
class Keying {
 public:
  explicit Keying(const Script& script);
  // The signal of the next character sent, valid until the next call.
  const std::vector<std::uint8_t>& SignalOf(const std::string& pattern);

 private:
  const Script& script_;
  std::map<std::string, std::vector<std::uint8_t>> signals_;
  band::BandRng rng_;
  std::vector<std::uint8_t> keyed_;
};

// The samples of a script, made piece by piece so that a long export can show its progress
// and be cancelled: the stream the virtual wave device records of a run, from the first sound
// to the end of the last, heard through the script's band conditions. It holds the signal of
// each pattern and the place it has reached, never the whole stream.
class Renderer {
 public:
  using Sink = std::function<void(const std::uint8_t* samples, std::size_t count)>;

  explicit Renderer(const Script& script);

  std::int64_t TotalSamples() const { return total_; }
  double Fraction() const { return total_ ? static_cast<double>(done_) / total_ : 1.0; }
  bool Finished() const { return next_ == nullptr; }

  // Renders the next characters, at least minSamples samples unless the script ends first.
  void Step(const Sink& sink, std::int64_t minSamples);

  // When each character begins, as the work timer starts them: the next one follows the
  // character's signal and the gap rule's gap, and its pause before it.
  class Timing {
   public:
    // The start of a character [ms after the first] with its pause and signal [samples].
    std::int64_t Next(const Script& script, int pauseBeforeMs, std::size_t signalSamples);

   private:
    std::int64_t t_ = 0;
    int playMs_ = 0;
    bool first_ = true;
  };

 private:
  // Takes the next character and where its signal begins.
  void Advance();
  // Hands samples to the sink, through the band when conditions are on.
  void Emit(const Sink& sink, const std::uint8_t* samples, std::size_t count);

  const Script& script_;
  Keying keying_;
  std::optional<band::Band> band_;
  std::vector<std::uint8_t> heard_;
  CharCursor cursor_;
  Timing timing_;
  const std::vector<std::uint8_t>* next_ = nullptr;  // the next character's signal
  std::int64_t nextStart_ = 0;                       // [samples]
  std::int64_t end_ = 0;                             // where the last signal taken ends [samples]
  std::int64_t total_ = 0;
  std::int64_t done_ = 0;
};

// The whole stream at once.
std::vector<std::uint8_t> RenderAll(const Script& script);

// The text beside the audio, as the learner reads it: UTF-8, prosigns in their notation, lines
// of at most 72 characters where the text has no line breaks of its own, ending with a line
// break.
std::string LearnerText(const Script& script, CodePage cp);

}  // namespace velu::audioexport
