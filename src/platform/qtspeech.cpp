#include "platform/qtspeech.h"

#include <QLocale>
#include <QTextToSpeech>
#include <algorithm>

namespace velu {

namespace {

// Time enough for a slow voice to read the text: 150 ms a character and 3 s more.
int LimitMs(const QString& text) { return 3000 + 150 * static_cast<int>(text.size()); }

}  // namespace

QtSpeech::QtSpeech() {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] { Finish(serial_); });
}

QtSpeech::~QtSpeech() = default;

void QtSpeech::Say(const std::string& text, const std::string& language) {
  const std::uint64_t serial = ++serial_;
  if (!tts_) {
    tts_ = new QTextToSpeech(this);
    connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State st) {
      if (!speaking_) return;
      if (st == QTextToSpeech::Speaking) started_ = true;
      // The engine reports the end of a text as its return to Ready.
      if ((st == QTextToSpeech::Ready && started_) || st == QTextToSpeech::Error) {
        const std::uint64_t serial = serial_;
        QTimer::singleShot(0, this, [this, serial] { Finish(serial); });
      }
    });
  }
  if (language != language_) {
    language_ = language;
    const QLocale wanted(QString::fromStdString(language));
    const QList<QLocale> locales = tts_->availableLocales();
    const auto same = std::find_if(locales.begin(), locales.end(), [&](const QLocale& l) {
      return l.language() == wanted.language();
    });
    if (same != locales.end()) tts_->setLocale(*same);
  }
  speaking_ = true;
  started_ = false;
  const QString said = QString::fromStdString(text);
  if (tts_->state() == QTextToSpeech::Error) {
    QTimer::singleShot(0, this, [this, serial] { Finish(serial); });
    return;
  }
  limit_.start(LimitMs(said));
  tts_->say(said);
}

void QtSpeech::Finish(std::uint64_t serial) {
  if (serial != serial_ || !speaking_) return;
  speaking_ = false;
  limit_.stop();
  if (Done) Done();
}

}  // namespace velu
