#include "platform/qttranslations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace velu {

QString QtTranslationsDir() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::unique_ptr<QTranslator> LoadQtTranslations(const QLocale& language, const QString& dir) {
  auto translator = std::make_unique<QTranslator>();
  // qtbase holds every text of the widgets; the catalogue "qt" would pull in the modules the
  // program does not use.
  if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), dir))
    return nullptr;
  return translator;
}

}  // namespace velu
