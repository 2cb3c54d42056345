#pragma once

#include <QString>
#include <string>
#include <vector>

namespace velu {

// The interface languages: German, the source, and every language a translation is built in
// for (translations/velu-mtk_<code>.ts), in the order of their codes.
std::vector<std::string> AvailableUiLanguages();

// The file of the built-in translation for code, a resource path.
QString UiTranslationFile(const std::string& code);

// The language's own name for the menu: "Deutsch", "English".
QString UiLanguageName(const std::string& code);

}  // namespace velu
