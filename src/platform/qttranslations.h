#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace velu {

// Where the system keeps Qt's own catalogues (Debian: qt6-translations-l10n).
QString QtTranslationsDir();

// Qt's own texts in the interface language: the captions of standard buttons ("Ja", "Nein",
// "Abbrechen"), of the file dialog and of the other dialogs Qt draws. Nothing when the
// catalogue is not installed in dir; Qt's English texts then stay.
std::unique_ptr<QTranslator> LoadQtTranslations(const QLocale& language,
                                                const QString& dir = QtTranslationsDir());

}  // namespace velu
