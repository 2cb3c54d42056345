#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sound/signal.h"

namespace velu::plaintext {

// A character of a text as it is sent: A to Z as a to z, any other byte as it stands.
inline char SentCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text as it is sent: the lines joined by one space each, A to Z as a to z, only the
// characters of the keyboard (KeyString) and single spaces; it ends with a space, which is
// never sent. Umlauts keep their case: a capital umlaut has no key and is dropped.
std::string PrepareSendText(const std::vector<std::string>& lines, std::string_view keyString);

// The spelling of the exam, where the German letters are written out: ä ae, ö oe, ü ue,
// ß ss and ch ("#") as c and h.
std::string ExamSpelling(std::string_view sendText);

// The prosigns as the memo writes them: "\" <BK>, "@" <AS>, "§" <KA>, "$" <SK>, "*" <IRR>.
// ch ("#") has no notation.
std::string ProsignNotation(std::string_view text);
// The inverse: every complete notation becomes its sign; a lone "<" or ">" stays.
std::string ProsignChars(std::string_view text);
// What the memo shows for one sent character: a prosign in its notation, any other character
// as itself.
std::string NotationOf(char c);

// The length of the complete notation that begins at pos (0-based) in text, or 0.
int NotationLengthAt(std::string_view text, std::size_t pos);

// A memo selection (0-based start, length in memo characters).
struct Selection {
  int Start = 0;
  int Length = 0;
  bool operator==(const Selection&) const = default;
};

// Widens a selection so that it holds no part of a notation: an end that falls inside a
// notation moves out to the notation's edge. A lone "<" or ">" belongs to no notation and is
// taken as it stands; the memo's ends bound the selection.
Selection WidenToNotations(std::string_view memo, Selection sel);

// The pause of a word gap [ms], after the letter gap: the writing run's gap between groups, so
// that words stand 7 dits apart at spacing 10.
inline int WordPauseMs(int DitLen, int Spacing) { return sound::WordPauseMs(DitLen, Spacing); }
// The pause between two texts of a loop [ms].
inline int LoopPauseMs(int DitLen, int Spacing) { return 10 * WordPauseMs(DitLen, Spacing); }

// The speed a text reached [characters per minute], rounded half to even; 0 when no character
// was sent or no time passed.
int ReachedSpeed(int chars, std::int64_t elapsedMs);

// One step of sending a text, from RunStep (the 1-based index of the next character of
// SendText; 0 before the lead-in).
struct TextStep {
  enum Kind { Pause, Play, End };
  Kind What = End;
  bool Begins = false;  // the text begins with this step: memo, mark and clock start anew
  char Ch = ' ';        // the character taken (a space for the lead-in)
  int Key = 0;          // its key number in KeyString, 0 for a pause
  bool operator==(const TextStep&) const = default;
};
TextStep NextTextStep(std::string_view sendText, int RunStep, std::string_view keyString);

}  // namespace velu::plaintext
