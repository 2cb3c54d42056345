#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "band/choice.h"
#include "band/snrstate.h"
#include "charset/langfiles.h"
#include "course/coursefiles.h"
#include "log/logstate.h"
#include "plaintext/texts.h"
#include "runs/writing.h"
#include "sending/sendstate.h"
#include "sound/elements.h"
#include "sound/speechline.h"
#include "store/progress.h"
#include "store/statistics.h"

namespace velu {

class TMorseButton;

// Tone and tempo settings; the tone period is TonTB's position and the tone form SinCB's state.
struct ToneState {
  int Speed = DefaultTone::Speed;      // [characters per minute] 25..150
  int Ratio = DefaultTone::Ratio;      // dah/dit [tenths] 30..45
  int Spacing = DefaultTone::Spacing;  // [tenths] 10..60
  int Attack = DefaultTone::Attack;    // [ms] 1..11
  int Norm = DefaultTone::Norm;        // 0 "Paris", 1 "Codex", 2 "Real"
};

struct PlaybackState {
  int PlayMs = 0;              // nominal duration of the last character signal
  std::int64_t PlayStart = 0;  // [ms] tick count taken just before a run plays a character
  std::int64_t DoneTick = 0;   // [ms] tick count of the last done report
  int GapMs = 0;
  std::string WavName;                 // spoken file to play after the Morse signal
  std::set<std::string> RefusedNames;  // spoken-file names already refused
  bool KeyLatch = false;
  int LastKey = 0;
  std::string KeyChar;
  int KeyIndex = 0;
  // While idle: keys let go while a sound or the gap after it lasts, played in turn; the
  // earliest start of the next key; the clock callback that plays the next one.
  std::deque<TMorseButton*> KeyQueue;
  std::int64_t KeyFreeMs = 0;  // [ms]
  std::uint64_t KeyTimerId = 0;
  bool KeyTimerArmed = false;
};

struct CourseState {
  int CurLekt = 1;
  int CurUb = 1;
  int MaxLekt = 1;
  int MaxUb = 1;
  int LastBuchLekt = 0;
  int LastZiffLekt = 0;
  int LastLekt = 0;
  int ShortLektCount = 0;
  std::string LearnOrder;  // the language's order, or the exam order under "Für die Prüf."
  std::string LektChars;
  std::string NewChars;
  int CharClass = 0;
  bool KlangbilderMethod = false;
};

struct RunState {
  bool IdleMode = true;  // no run under way; also before the first run
  bool RunActive = false;
  bool UbDone = false;
  bool RepeatPass = false;
  bool KlartextMode = false;
  bool TestKeyActive = false;
  int TestKeyIndex = 0;
  int RunStep = 0;
  int RunRepeat = 0;
  int RunCount = 0;
  int GroupCount = 10;          // 5..50, 55 continuous ("==")
  bool RandomGroupLen = false;  // groups of 1 to 10 characters instead of five
  // After Weiter, the next writing run at the frontier begins with each new character.
  bool NewCharIntroPending = false;
  // Label8 says why Weiter stayed closed after a writing run.
  bool WeiterHintShown = false;
  bool ErrorReplay = false;
  int ErrorCount = 0;
  // The wrong clicks of a click run in order: the character asked and the one clicked, as
  // their keys show them (UTF-8).
  std::vector<std::pair<std::string, std::string>> WrongClicks;
  // The characters of a run in sending order, [1..RunCount]; entry 0 is unused.
  std::vector<int> RunSeq;
  // Each key's own enabled state when a click test or writing run began, [1..ButtonCount];
  // empty when no run has saved them, so an end without such a run leaves the keys alone.
  std::vector<bool> SavedEnabled;
};

// Plain-text practice: the text file in use, the text being sent and the stretch replayed.
struct TextState {
  std::string TextFileName;
  plaintext::TextFile Texts;      // TextLines, TextStarts, TextCount
  std::string SendText;           // keyboard characters and single spaces, ending in a space
  std::int64_t RunStartTick = 0;  // [ms] when the text began
  // During a replay, the memo characters that notations took before the mark beyond their sign.
  int MarkShift = 0;
  std::string ReplayText;  // the selected stretch, prosigns as signs
  int ReplaySelStart = 0;  // the learner's selection, widened to whole notations
  int ReplaySelLength = 0;
};

// The character table and the keyboard rows of the keyboard language.
struct CharsetState {
  course::CharTable Chars;  // CharList, CodeList[1..60], MerkList[1..60]
  charset::KeyRowTable KeyRows;
  std::string LangOrder;
  // The stem of the character file (UTF-8, "Eng"): the folder of the language's own spoken files.
  std::string LangStem;
  course::LessonTable Lessons;  // under the Klangbilder method
  int MemoCharset = 1;          // the memo's character set by the language
};

// The Morse keyboard: key number k (1..ButtonCount) is CharButtons[k] and KeyString[k - 1].
// The window owns the buttons; these only refer to them.
struct KeyboardState {
  std::array<TMorseButton*, course::kMaxChars + 1> CharButtons{};
  int ButtonCount = 0;
  std::string KeyString;
  std::array<TMorseButton*, 6> NewCharButtons{};           // [1..5]
  std::array<bool, course::kMaxChars + 1> CharSelected{};  // by character number
};

// The program's state, held by the main window; every test starts from a fresh one.
struct FormState {
  CharsetState Charset;
  KeyboardState Keys;
  store::StatRec Stat;
  // ProgressRec: the record in force, as the last load read it or the last save wrote it.
  store::ProgressRec Progress;
  // The records are written at shutdown only when they were read, so that a start-up that
  // failed half-way never replaces the learner's files by defaults.
  bool ProgressLoaded = false;
  bool StatLoaded = false;
  std::mt19937 Rng;  // seeded from the clock at start-up
  ToneState Tone;
  PlaybackState Play;
  CourseState Course;
  RunState Run;
  TextState Text;
  runs::WriteState Write;
  trainlog::LogState Log;
  // "Übung", "Bandbedingungen…": the conditions the export applies (Band.Applied()).
  band::BandChoice Band;
  // While the SNR test runs, the conditions of its round, in place of the choice for the runs.
  std::optional<band::Conditions> BandOverride;
  band::SnrTestState Snr;
  // "Übung", "Geben üben…": the keys and the exercise chosen there.
  sending::SendChoice Send;
  sound::Elements Elements;
  sound::SpeechLine Speech;
  int LangMethod = 1;
  bool Loaded = false;
};

}  // namespace velu
