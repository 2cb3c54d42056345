#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "sound/soundstate.h"

namespace velu::sound {

void QueueText(SpeechLine& line, std::string text);
// The text to read now: the next one waiting, when nothing sounds and no text is being read;
// the line then speaks until Said.
std::optional<std::string> NextToSay(SpeechLine& line, bool soundPlaying);
void Said(SpeechLine& line);
// The option is switched off: what waits is not read; a text being read ends as it is.
inline void Forget(SpeechLine& line) { line.Waiting.clear(); }

}  // namespace velu::sound
