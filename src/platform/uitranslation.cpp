#include "platform/uitranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "messages/uilanguage.h"
#include "platform/qttranslations.h"

namespace velu {

namespace {

// Looks a text up by its German source alone: the catalogue is built with one context, so a
// text reads the same in every window and in the core's messages.
class SourceTextTranslator : public QTranslator {
 public:
  QString translate(const char* /*context*/, const char* sourceText,
                    const char* disambiguation = nullptr, int n = -1) const override {
    return QTranslator::translate("velu", sourceText, disambiguation, n);
  }
  bool isEmpty() const override { return QTranslator::isEmpty(); }
};

}  // namespace

UiTranslation::UiTranslation() = default;

UiTranslation::~UiTranslation() { Remove(); }

void UiTranslation::Remove() {
  if (own_) QCoreApplication::removeTranslator(own_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  own_.reset();
  qt_.reset();
}

void UiTranslation::Install(const std::string& code, const QString& ownFile) {
  Remove();
  code_ = code;
  const QLocale locale(QString::fromStdString(code));
  if (code != kSourceUiLanguage) {
    auto own = std::make_unique<SourceTextTranslator>();
    if (own->load(ownFile)) {
      QCoreApplication::installTranslator(own.get());
      own_ = std::move(own);
    }
  }
  qt_ = LoadQtTranslations(locale);
  if (qt_) QCoreApplication::installTranslator(qt_.get());
}

}  // namespace velu
