/*
 * Settles the interface language by falling rank: command line, kept choice, desktop locale, then
 * the source language. ChooseUiLanguage gets the first three as plain values, so it touches
 * neither files nor the environment; the functions around it read them. Locale names are cut down
 * to a bare lower-case code before they are compared with the available ones.
 */
#include "messages/uilanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/datadir.h"
#include "files/textfile.h"
#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu {

namespace {

// The file in the data directory that keeps the menu's choice: one line with the code.
constexpr const char* kKeptFile = "UiLanguage.txt";

// An unset variable reads as an empty one; a std::string must not be built from the null that
// getenv returns.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// "en_GB.UTF-8@euro" -> "en"; "C" and "POSIX" name no language.
std::string LanguageOf(const std::string& locale) {
  std::string code = locale.substr(0, locale.find_first_of("_.@"));
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "c" || code == "posix") return {};
  return code;
}

// The source language passes even when the list leaves it out, since it needs no translation.
bool Has(const std::vector<std::string>& available, const std::string& code) {
  return code == kSourceUiLanguage ||
         std::find(available.begin(), available.end(), code) != available.end();
}

}  // namespace

DesktopLocale DesktopLocaleFromEnvironment() {
  return {Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")};
}

std::optional<std::string> UiLanguageArgument(const std::vector<std::string>& args) {
  std::optional<std::string> value;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--ui-language") {
      if (i + 1 >= args.size())
        throw VeluError(Compose(VELU_TR_NOOP("Nach \"%1\" fehlt die Sprache (de oder en)."),
                                {"--ui-language"}));
      // Stepping over the value keeps it from being read as an option itself. The loop runs on, so
      // the last option given wins.
      value = args[++i];
    } else if (args[i].rfind("--ui-language=", 0) == 0) {
      // 14 is the length of "--ui-language=", so the rest is the value.
      value = args[i].substr(14);
    }
  }
  return value;
}

std::string ChooseUiLanguage(const std::optional<std::string>& argument,
                             const std::optional<std::string>& kept, const DesktopLocale& desktop,
                             const std::vector<std::string>& available) {
  if (argument) {
    const std::string code = LanguageOf(*argument);
    if (!Has(available, code))
      throw VeluError(Compose(VELU_TR_NOOP("Die Sprache \"%1\" gibt es für die Oberfläche nicht."),
                              {*argument}));
    return code;
  }
  // A kept code that is not available is passed over silently, unlike the argument, which throws.
  if (kept && Has(available, *kept)) return *kept;
  // As gettext reads them: the first of LC_ALL, LC_MESSAGES, LANG that is set is the locale,
  // and LANGUAGE lists preferred languages before it unless the locale is "C".
  const std::string locale = !desktop.LcAll.empty()        ? desktop.LcAll
                             : !desktop.LcMessages.empty() ? desktop.LcMessages
                                                           : desktop.Lang;
  std::vector<std::string> wanted;
  // An empty locale also makes LANGUAGE count for nothing, just as "C" and "POSIX" do.
  if (!LanguageOf(locale).empty()) {
    std::stringstream list(desktop.Language);
    for (std::string item; std::getline(list, item, ':');) wanted.push_back(item);
  }
  // The locale comes last. With LANGUAGE "fr:en_GB", LANG "de_DE.UTF-8" and only "en" available,
  // "fr" is skipped and "en" is chosen before "de" is tried.
  wanted.push_back(locale);
  for (const std::string& w : wanted)
    if (const std::string code = LanguageOf(w); !code.empty() && Has(available, code)) return code;
  return kSourceUiLanguage;
}

std::optional<std::string> KeptUiLanguage(const DataDir& data) {
  const std::optional<std::filesystem::path> file = data.Find(kKeptFile);
  if (!file) return std::nullopt;
  std::ifstream in(*file);
  std::string code;
  // An empty or unreadable file counts as no choice made.
  if (!std::getline(in, code)) return std::nullopt;
  // Reduces the line as a locale is reduced, so "EN" or "en_GB" still matches "en".
  code = LanguageOf(code);
  if (code.empty()) return std::nullopt;
  return code;
}

void KeepUiLanguage(const DataDir& data, const std::string& code) {
  SaveFileAtomic(data.Resolve(kKeptFile), code + "\n");
}

}  // namespace velu
