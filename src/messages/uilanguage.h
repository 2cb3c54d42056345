#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velu {

class DataDir;

// The interface language, as a language code: "de" (the source texts, the default) or one for
// which a translation is shipped ("en").
constexpr const char* kSourceUiLanguage = "de";

// The locale variables of the desktop that name the language of messages, in the order they
// count: LANGUAGE (a list, "en_GB:en"), LC_ALL, LC_MESSAGES, LANG.
struct DesktopLocale {
  std::string Language;
  std::string LcAll;
  std::string LcMessages;
  std::string Lang;
};

DesktopLocale DesktopLocaleFromEnvironment();

// The value of "--ui-language CODE" or "--ui-language=CODE" among the program's arguments (the
// first one is the program). Throws VeluError when the option has no value.
std::optional<std::string> UiLanguageArgument(const std::vector<std::string>& args);

// Chooses the interface language among the available ones (the source language counts as
// available): the command line's choice, else the one kept from the menu, else the desktop's,
// else German. Throws VeluError when the command line names a language that is not available.
std::string ChooseUiLanguage(const std::optional<std::string>& argument,
                             const std::optional<std::string>& kept, const DesktopLocale& desktop,
                             const std::vector<std::string>& available);

// The language chosen in the menu, kept in the data directory: nothing when none was chosen.
std::optional<std::string> KeptUiLanguage(const DataDir& data);
void KeepUiLanguage(const DataDir& data, const std::string& code);

}  // namespace velu
