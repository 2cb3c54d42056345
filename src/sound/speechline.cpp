/*
 * Hands out waiting texts one at a time: NextToSay takes the line, and until Said frees it no
 * further text comes out.
 */
#include "sound/speechline.h"

#include <utility>

namespace velu::sound {

void QueueText(SpeechLine& line, std::string text) {
  if (text.empty()) return;
  if (line.Waiting.size() >= kSpeechWaitingMax) line.Waiting.pop_front();
  line.Waiting.push_back(std::move(text));
}

std::optional<std::string> NextToSay(SpeechLine& line, bool soundPlaying) {
  // A refusal leaves the queue as it is, for a later call.
  if (line.Speaking || soundPlaying || line.Waiting.empty()) return std::nullopt;
  std::string next = std::move(line.Waiting.front());
  line.Waiting.pop_front();
  line.Speaking = true;
  return next;
}

void Said(SpeechLine& line) { line.Speaking = false; }

}  // namespace velu::sound
