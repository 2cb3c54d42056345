#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace velu::sound {

// Results read aloud and the Morse sounds take turns on one line, so that no text is heard over
// a character: a text waits for the sound that plays (until its done report, and the spoken
// file queued after it), and while a text is read the next Morse sound waits for its end.
struct SpeechLine {
  std::deque<std::string> Waiting;  // UTF-8, in the order they came
  bool Speaking = false;
};

// Texts that come faster than they are read are dropped from the oldest on beyond this many.
inline constexpr std::size_t kSpeechWaitingMax = 8;

void QueueText(SpeechLine& line, std::string text);
// The text to read now: the next one waiting, when nothing sounds and no text is being read;
// the line then speaks until Said.
std::optional<std::string> NextToSay(SpeechLine& line, bool soundPlaying);
void Said(SpeechLine& line);
// The option is switched off: what waits is not read; a text being read ends as it is.
inline void Forget(SpeechLine& line) { line.Waiting.clear(); }

}  // namespace velu::sound
