#include "platform/qtspeech.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <algorithm>

namespace velu {

// Runs on the speech thread: makes the engine on the first text and reports each text's end.
class SpeechEngine : public QObject {
  Q_OBJECT
 public:
  void Speak(const QString& text, const QString& language, std::uint64_t serial) {
    serial_ = serial;
    started_ = false;
    if (!tts_) {
      tts_ = new QTextToSpeech(this);
      connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State st) {
        if (st == QTextToSpeech::Speaking) started_ = true;
        // The engine reports the end of a text as its return to Ready.
        if ((st == QTextToSpeech::Ready && started_) || st == QTextToSpeech::Error)
          emit Finished(serial_);
      });
    }
    if (language != language_) {
      language_ = language;
      const QLocale wanted(language);
      const QList<QLocale> locales = tts_->availableLocales();
      const auto same = std::find_if(locales.begin(), locales.end(), [&](const QLocale& l) {
        return l.language() == wanted.language();
      });
      if (same != locales.end()) tts_->setLocale(*same);
    }
    if (tts_->state() == QTextToSpeech::Error) {
      emit Finished(serial);
      return;
    }
    tts_->say(text);
  }

 signals:
  void Finished(std::uint64_t serial);

 private:
  QTextToSpeech* tts_ = nullptr;
  QString language_;
  std::uint64_t serial_ = 0;
  bool started_ = false;
};

namespace {

// Time enough for a slow voice to read the text: 150 ms a character and 3 s more.
int LimitMs(const QString& text) { return 3000 + 150 * static_cast<int>(text.size()); }

}  // namespace

QtSpeech::QtSpeech() : thread_(new QThread), engine_(new SpeechEngine) {
  engine_->moveToThread(thread_);
  connect(thread_, &QThread::finished, engine_, &QObject::deleteLater);
  connect(engine_, &SpeechEngine::Finished, this, &QtSpeech::Finish, Qt::QueuedConnection);
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] { Finish(serial_); });
  thread_->start();
}

QtSpeech::~QtSpeech() {
  disconnect(engine_, nullptr, this, nullptr);
  thread_->quit();
  // An engine that hangs keeps its thread to the end of the program.
  if (thread_->wait(2000)) delete thread_;
}

void QtSpeech::Say(const std::string& text, const std::string& language) {
  const std::uint64_t serial = ++serial_;
  speaking_ = true;
  const QString said = QString::fromStdString(text);
  const QString lang = QString::fromStdString(language);
  limit_.start(LimitMs(said));
  QMetaObject::invokeMethod(
      engine_, [e = engine_, said, lang, serial] { e->Speak(said, lang, serial); },
      Qt::QueuedConnection);
}

void QtSpeech::Finish(std::uint64_t serial) {
  if (serial != serial_ || !speaking_) return;
  speaking_ = false;
  limit_.stop();
  if (Done) Done();
}

}  // namespace velu

#include "qtspeech.moc"
