#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "services/speech.h"

namespace velu::test {

// Reads nothing aloud: records each text with its language, when it was given and when its
// reading ended; a text takes DurationMs on the clock.
class FakeSpeech : public Speech {
 public:
  struct Said {
    std::string Text, Language;
    std::int64_t AtMs = 0;
    std::int64_t EndMs = -1;  // -1 while it is read
  };
  explicit FakeSpeech(Clock& clock) : clock_(clock) {}
  void Say(const std::string& text, const std::string& language) override {
    texts_.push_back({text, language, clock_.NowMs()});
    const std::size_t i = texts_.size() - 1;
    clock_.CallAt(clock_.NowMs() + DurationMs, [this, i] {
      texts_[i].EndMs = clock_.NowMs();
      if (Done) Done();
    });
  }
  const std::vector<Said>& Texts() const { return texts_; }
  int DurationMs = 2000;

 private:
  Clock& clock_;
  std::vector<Said> texts_;
};

}  // namespace velu::test
