#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "services/speech.h"

class QThread;

namespace velu {

class SpeechEngine;

// The desktop's text-to-speech engine, on a thread of its own: an engine that hangs (a speech
// server without a sound output waits for ever) never holds up the window. It starts with the
// first text, so a learner who never has results read aloud never starts one; a text it cannot
// read, or whose end it never reports, is reported done after a while, so the sound it holds
// back is never held for ever.
class QtSpeech : public QObject, public Speech {
  Q_OBJECT
 public:
  QtSpeech();
  ~QtSpeech() override;
  void Say(const std::string& text, const std::string& language) override;

 private:
  void Finish(std::uint64_t serial);
  QThread* thread_ = nullptr;
  SpeechEngine* engine_ = nullptr;  // lives on thread_
  QTimer limit_;
  std::uint64_t serial_ = 0;  // the text being read
  bool speaking_ = false;
};

}  // namespace velu
