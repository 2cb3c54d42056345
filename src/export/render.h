#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"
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
  int TonePeriod = 23;  // TonTB's position [samples]
  bool Square = true;   // SinCB unchecked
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
// reads beside the audio (code-page bytes, prosigns as signs).
struct Script {
  std::vector<SentChar> Chars;
  sound::Elements Elements;
  int Spacing = 30;
  std::string Text;
  int CharCount = 0;    // characters sent, signs included
  std::string Missing;  // characters left out because no key sends them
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

// When each character begins [ms after the first], as the work timer starts them: the next
// one follows the character's signal and the gap rule's gap, and its pause before it.
std::vector<std::int64_t> StartTimesMs(const Script& script);

// The samples of a script, made piece by piece so that a long export can show its progress
// and be cancelled: the stream the virtual wave device records of a run, from the first sound
// to the end of the last.
class Renderer {
 public:
  using Sink = std::function<void(const std::uint8_t* samples, std::size_t count)>;

  explicit Renderer(const Script& script);

  std::int64_t TotalSamples() const { return total_; }
  std::int64_t DoneSamples() const { return done_; }
  double Fraction() const { return total_ ? static_cast<double>(done_) / total_ : 1.0; }
  bool Finished() const { return next_ >= starts_.size(); }

  // Renders the next characters, at least minSamples samples unless the script ends first.
  void Step(const Sink& sink, std::int64_t minSamples);

 private:
  const Script& script_;
  std::map<std::string, std::vector<std::uint8_t>> signals_;
  std::vector<std::int64_t> starts_;  // [samples]
  std::int64_t total_ = 0;
  std::int64_t done_ = 0;
  std::size_t next_ = 0;
};

// The whole stream at once.
std::vector<std::uint8_t> RenderAll(const Script& script);

// The text beside the audio, as the learner reads it: UTF-8, prosigns in their notation, lines
// of at most 72 characters where the text has no line breaks of its own, ending with a line
// break.
std::string LearnerText(const Script& script, CodePage cp);

}  // namespace velu::audioexport
