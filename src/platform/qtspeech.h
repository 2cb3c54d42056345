#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "platform/speech.h"

class QTextToSpeech;

namespace velu {

// The desktop's text-to-speech engine. It starts with the first text, so a learner who never
// has results read aloud never starts one; a text it cannot read, or whose end it never
// reports, is reported done after a while, so the sound it holds back is never held for ever.
class QtSpeech : public QObject, public Speech {
  Q_OBJECT
 public:
  QtSpeech();
  ~QtSpeech() override;
  void Say(const std::string& text, const std::string& language) override;

 private:
  void Finish(std::uint64_t serial);
  QTextToSpeech* tts_ = nullptr;
  std::string language_;
  QTimer limit_;
  std::uint64_t serial_ = 0;  // the text being read
  bool speaking_ = false;
  bool started_ = false;  // the engine has said that it reads the text
};

}  // namespace velu
