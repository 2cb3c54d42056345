/*
 * Keeps a keyed line in two forms: as marks and spaces for measuring the hand, and as events
 * passed through the keys to the decoder. Press and Release, or Element, build the line, Idle lets
 * the decoder see the silence, and RestMs held against LinePauseMs tells the caller when to call
 * EndLine. The free functions prepare a target, compare the decoded text with it and choose what
 * follows.
 */
#include "sending/practice.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "sound/pcm.h"

namespace velu::sending {

namespace {

double SamplesMs(std::int64_t samples) { return samples * 1000.0 / kSampleRate; }

}  // namespace

HandInput::HandInput(const course::CharTable& chars, double startWpm) : decoder_(chars, startWpm) {}

void HandInput::Press(std::int64_t atMs) {
  if (down_) return;
  if (upMs_) line_.push_back({false, static_cast<double>(atMs - *upMs_)});
  straight_.Press(atMs);
  down_ = true;
  downMs_ = atMs;
}

void HandInput::Release(std::int64_t atMs) {
  if (!down_) return;
  straight_.Release(atMs);
  line_.push_back({true, static_cast<double>(atMs - downMs_)});
  down_ = false;
  upMs_ = atMs;
}

void HandInput::Element(const KeyerElement& e) {
  if (endSample_) line_.push_back({false, SamplesMs(e.Start - *endSample_)});
  feed_.Add(e);
  line_.push_back({true, SamplesMs(e.Length)});
  endSample_ = e.Start + e.Length;
}

void HandInput::Idle(std::int64_t atMs, std::int64_t atSample) {
  straight_.Idle(atMs);
  feed_.Idle(atSample);
}

double HandInput::RestMs(std::int64_t atMs, std::int64_t atSample) const {
  if (down_) return 0;
  if (upMs_) return static_cast<double>(atMs - *upMs_);
  // The keyer's mark is entered with its end, which can still lie ahead of the stream; the rest is
  // then 0, not negative.
  if (endSample_) return std::max(0.0, SamplesMs(atSample - *endSample_));
  return 0;
}

double HandInput::LinePauseMs() const {
  // With a word gap of 7 dits, a dit of 100 ms gives 2100 ms; a dit of 60 ms gives 1260 and so the
  // floor of 2000.
  return std::max(kMinLinePauseMs, 3 * decoder_.WordGapDits() * decoder_.DitMs());
}

KeyedLine HandInput::EndLine() {
  decoder_.Flush();
  // The next line begins with its first mark: the keys forget the last one.
  std::destroy_at(&straight_);
  // The keys hold a reference to the decoder and cannot be assigned anew, hence the rebuilding in
  // place. The decoder itself stays, and the caller gets the flushed character by calling Take
  // after this.
  std::construct_at(&straight_, decoder_);
  std::destroy_at(&feed_);
  std::construct_at(&feed_, decoder_);
  upMs_.reset();
  endSample_.reset();
  down_ = false;
  return std::exchange(line_, {});
}

std::vector<std::string> TargetGroups(std::string_view text, CodePage cp) {
  std::vector<std::string> groups;
  const std::string prepared = trainlog::PrepareCopy(text, cp);
  std::string group;
  for (const char c : prepared) {
    if (c != ' ') {
      group += c;
      continue;
    }
    if (!group.empty()) groups.push_back(std::exchange(group, {}));
  }
  if (!group.empty()) groups.push_back(group);
  return groups;
}

int TargetChars(const std::vector<std::string>& groups) {
  int n = 0;
  for (const std::string& g : groups) n += static_cast<int>(g.size());
  return n;
}

trainlog::CopyScore ScoreSent(const std::vector<std::string>& groups, std::string_view decoded,
                              CodePage cp) {
  return trainlog::ScoreCopy(groups, trainlog::PrepareCopy(decoded, cp));
}

bool TargetDone(const std::vector<std::string>& groups, std::string_view decoded, CodePage cp) {
  const std::string prepared = trainlog::PrepareCopy(decoded, cp);
  // Wrong characters count too: for the groups "abc" and "de" five characters other than blanks
  // complete the target.
  const auto sent =
      std::count_if(prepared.begin(), prepared.end(), [](char c) { return c != ' '; });
  return sent >= TargetChars(groups);
}

AfterLine AfterLineOf(SendExercise exercise, bool right) {
  switch (exercise) {
    case SendExercise::Frei:
      return {};
    case SendExercise::Vorgabe:
      return {.NewTarget = true};
    case SendExercise::Echo:
      return {.NewTarget = right, .SendTarget = true, .ShowBoth = !right};
  }
  return {};
}

std::vector<std::string> DecodedPatterns(const std::vector<Decoded>& items) {
  std::vector<std::string> patterns;
  for (const Decoded& d : items) patterns.push_back(d.Ch == ' ' ? std::string() : d.Pattern);
  return patterns;
}

}  // namespace velu::sending
