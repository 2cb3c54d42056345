#include "app/uilanguages.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

#include "messages/uilanguage.h"

namespace velu {

namespace {
constexpr const char* kTranslationsDir = ":/i18n";
}

std::vector<std::string> AvailableUiLanguages() {
  std::vector<std::string> codes{kSourceUiLanguage};
  const QStringList files = QDir(QString::fromLatin1(kTranslationsDir))
                                .entryList({QStringLiteral("velu-mtk_*.qm")}, QDir::Files);
  for (const QString& f : files) {
    const std::string code = f.mid(9, f.size() - 9 - 3).toStdString();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  std::sort(codes.begin() + 1, codes.end());
  return codes;
}

QString UiTranslationFile(const std::string& code) {
  return QStringLiteral("%1/velu-mtk_%2.qm")
      .arg(QString::fromLatin1(kTranslationsDir), QString::fromStdString(code));
}

QString UiLanguageName(const std::string& code) {
  const QLocale locale(QString::fromStdString(code));
  QString name = locale.nativeLanguageName();
  // The language, not a country's variant of it: "English", not "American English".
  const QString plain = QLocale::languageToString(locale.language());
  if (name.contains(plain)) name = plain;
  if (name.isEmpty()) return QString::fromStdString(code);
  return name.left(1).toUpper() + name.mid(1);
}

}  // namespace velu
